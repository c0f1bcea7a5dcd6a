/*
 * Builds rows as they scroll into view and removes those that leave it. built_ maps each index to
 * its live row, so a scroll calls the builder only for rows that are not there yet.
 */
#include "shell/controls/list_view.h"

namespace quimbrell {

ListView::ListView(Stage& stage, Rect frame) : ScrollView(stage, frame), rowLayer_(content().addGroup()) {
    onScroll([this] { showRowsInView(); });
}

void ListView::setRows(Rows rows, RowBuilder builder) {
    rows_ = rows;
    builder_ = std::move(builder);
    setExtent(rows.top + static_cast<double>(rows.count) * rows.height + rows.after);
    refresh();
    // A shorter list may end above the old scroll position.
    if (offset() > maxOffset())
        scrollTo(maxOffset());
}

void ListView::refresh() {
    // built_ points into this layer, so the two must be emptied together.
    rowLayer_.clear();
    built_.clear();
    showRowsInView();
}

void ListView::showRowsInView() {
    if (rows_.count == 0)
        return;
    const auto rowAt = [this](double y) {
        // Clamping comes before the cast, since headings give negative values. With top 100 and
        // height 50, offset 0 gives row 0 and offset 230 gives row 2. An empty list has returned
        // already, as its upper bound would be -1.
        return static_cast<std::size_t>(std::clamp((y - rows_.top) / rows_.height, 0.0, rows_.count - 1.0));
    };
    const std::size_t first = rowAt(offset());
    const std::size_t last = rowAt(offset() + frameLength());

    std::erase_if(built_, [&](const auto& entry) {
        const bool outOfView = entry.first < first || entry.first > last;
        if (outOfView)
            entry.second->remove();
        return outOfView;
    });
    for (std::size_t index = first; index <= last; ++index) {
        if (built_.contains(index))
            continue;
        Group& row = rowLayer_.addGroup({0, rows_.top + static_cast<double>(index) * rows_.height});
        row.setBounds({0, 0, localBounds().width, rows_.height});
        built_[index] = &row;
        builder_(row, index);
    }
}

} // namespace quimbrell
