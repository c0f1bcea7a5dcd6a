// The scrolling table that every list of lots is shown in.
#pragma once

#include "shell/controls/button.h"
#include "shell/controls/list_view.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::auction {

constexpr double kTableWidth = 676;

struct Column {
    double width;
    std::string_view headKey;
};

struct TableLayout {
    std::span<const Column> columns;
    double rowHeight;
    double rowsTop; ///< in the scrolling content; the headings lie just above
    std::string_view emptyKey = "no_lots";
};

/// The cells of one row, for filling. Columns count from 0.
class TableRow {
public:
    TableRow(Shell& shell, Group& group, const TableLayout& layout)
        : group(group), shell_(shell), layout_(layout) {}

    Rect cell(std::size_t column) const;

    /// Centred in its cell, `drop` below the middle.
    void addText(std::size_t column, const std::string& text, Color ink = kInk, double drop = 0);
    void addFigure(std::size_t column, std::int64_t figure, Color ink = kInk);
    /// In the first column.
    StampView& addPicture(const std::string& uid, StampLook look = kSmallPicture);
    /// An active one keeps its touches from the table, and leaves the sound to its action.
    Button& addButton(std::size_t column, const ButtonLook& look, std::string_view labelKey,
                      Node::Task action, double drop = 0);

    Group& group;

private:
    Shell& shell_;
    const TableLayout& layout_;
};

class Table : public ListView {
public:
    Table(Shell& shell, Rect frame, const TableLayout& layout);

    /// Moves the headings and the rows. The rows must be shown again afterwards.
    void setRowsTop(double top);

    /// Replaces the rows. A list that came empty gets a note that says so; one that never came does not.
    template <class Item, class Fill>
    void show(const std::optional<std::vector<Item>>& items, Fill fill) {
        emptyNote_.setVisible(items && items->empty());
        const std::vector<Item> rows = items.value_or(std::vector<Item>());
        showRows(rows.size(), [rows, fill](TableRow& row, std::size_t index) { fill(row, rows[index]); });
    }

    /// Puts a button under the last row until it is tapped, or the rows change.
    void offerMore(Task action);

private:
    void addHead();
    void showRows(std::size_t count, std::function<void(TableRow&, std::size_t)> fill);
    void addGrid(TableRow& row, std::size_t index) const;

    Shell& shell_;
    TableLayout layout_;
    std::size_t count_ = 0;
    Group& head_;
    Group& emptyNote_;
    NodeRef<Button> more_;
};

} // namespace quimbrell::auction
