// A scrolling list of equal rows, of which only those in view exist. Ten rows cost as much as ten thousand.
#pragma once

#include "engine/display/scroll_view.h"

namespace quimbrell {

/// Headings above the rows, and anything below them, go into content() as in any scroll view.
class ListView : public ScrollView {
public:
    struct Rows {
        std::size_t count = 0;
        double height = 0;
        double top = 0;   ///< of the first row in the content
        double after = 0; ///< room kept free below the last row
    };
    /// Fills a row, whose origin is its top left corner and whose bounds are set, so it can take a tap
    /// itself. Rows come and go as the list moves, so their state must live elsewhere.
    using RowBuilder = std::function<void(Group& row, std::size_t index)>;

    ListView(Stage& stage, Rect frame);

    /// Keeps the scroll position as far as the new rows allow.
    void setRows(Rows rows, RowBuilder builder);
    /// Builds the rows in view afresh.
    void refresh();

private:
    void showRowsInView();

    Group& rowLayer_;
    Rows rows_;
    RowBuilder builder_;
    std::map<std::size_t, Group*> built_;
};

} // namespace quimbrell
