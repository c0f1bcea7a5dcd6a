/*
 * Draws a scrolling table with an optional head, striped rows and a button for more. Column widths
 * from the layout place everything, in the head as in the rows. showRows gives the list a function
 * that builds a row from its index, first the grid and then the caller's content. offerMore
 * belongs after showRows, which stores the count that places the button and removes an earlier
 * one.
 */
#include "auction/controls/table.h"

namespace quimbrell::auction {
namespace {

constexpr Size kHead{kTableWidth, 46};
constexpr double kHeadAboveRows = 52;
constexpr TextStyle kHeading = serifBold(19).colored(kLightGold);
constexpr Size kPictureBox{140, 140};
constexpr double kCellPadding = 6;
constexpr Color kBand = kWhite.withAlpha(0.3);
constexpr Color kOtherBand = kWhite.withAlpha(0.12);
constexpr Color kGridInk = kFadedInk.withAlpha(0.35);
// Reserved below the last row whether or not the button is there.
constexpr double kRoomForMore = 100;
constexpr Point kGavel{kTableWidth / 2, 200};
constexpr Point kEmptyText{kTableWidth / 2, 290};

} // namespace

// The left edge is the sum of the widths before it: with columns of 150, 200 and 100, column 2
// starts at 350. The column must exist in the layout.
Rect TableRow::cell(std::size_t column) const {
    double left = 0;
    for (const Column& before : layout_.columns.first(column))
        left += before.width;
    return {left, 0, layout_.columns[column].width, layout_.rowHeight};
}

void TableRow::addText(std::size_t column, const std::string& text, Color ink, double drop) {
    const Rect room = cell(column).grown(-kCellPadding);
    // The text is wrapped and cut to the padded cell around its centre, and only then moved down
    // by the drop, so a large drop can carry it past the cell.
    group.addText(text, serifBold(20).colored(ink).wrapped(room.width).cutTo(room.width, room.height),
                  room.center() + Point(0, drop));
}

void TableRow::addFigure(std::size_t column, std::int64_t figure, Color ink) {
    const Rect room = cell(column).grown(-kCellPadding);
    // Not wrapped, unlike text, so a figure stays on one line.
    group.addText(toText(figure), serifBold(25).colored(ink).cutTo(room.width), room.center());
}

StampView& TableRow::addPicture(const std::string& uid, StampLook look) {
    // Pictures go into column 0 whatever the layout.
    return addCopy(shell_.game, group, uid, cell(0).center(), kPictureBox, look);
}

Button& TableRow::addButton(std::size_t column, const ButtonLook& look, std::string_view labelKey,
                            Node::Task action, double drop) {
    return group
        .add<Button>(shell_, look, shell_.game.translation_main[labelKey],
                     cell(column).center() + Point(0, drop), std::move(action))
        .silent()
        .keepingTouches();
}

Table::Table(Shell& shell, Rect frame, const TableLayout& layout)
    : ListView(shell.stage, frame), shell_(shell), layout_(layout), head_(content().addGroup()),
      emptyNote_(head_.addGroup()) {
    // The first column decides for the whole table: with no key there, the head is left out even
    // if later columns have one. The layout needs at least one column.
    if (!layout.columns.front().headKey.empty())
        addHead();
    emptyNote_.addImage("images/auction-gavel", {}, kGavel);
    emptyNote_.addText(shell.game.translation_main[layout.emptyKey],
                       italic(25).colored(kFadedInk).within(600), kEmptyText);
    emptyNote_.setVisible(false);
    setRowsTop(layout.rowsTop);
}

void Table::addHead() {
    head_.addImage("images/auction-table-head", kHead, {0, 0}, Anchor::TopLeft);
    double left = 0;
    for (const auto& [width, key] : layout_.columns) {
        if (!key.empty())
            head_.addText(shell_.game.translation_main[key], kHeading.within(width - kCellPadding),
                          {left + width / 2, kHead.height / 2 - 2});
        // Advances for untitled columns too, or the titles after them would sit over the wrong
        // cells.
        left += width;
    }
}

void Table::setRowsTop(double top) {
    layout_.rowsTop = top;
    // Rows starting at 300 put the head at 248. The note for an empty table is a child of the
    // head, so it moves along.
    head_.setPosition({0, top - kHeadAboveRows});
}

void Table::showRows(std::size_t count, std::function<void(TableRow&, std::size_t)> fill) {
    count_ = count;
    more_.remove();
    setRows({count, layout_.rowHeight, layout_.rowsTop, kRoomForMore},
            [this, fill = std::move(fill)](Group& group, std::size_t index) {
                // The row object lives only for this call, so fill must not keep a reference to
                // it.
                TableRow row(shell_, group, layout_);
                // Comes before fill, so that the band lies beneath the row's content.
                addGrid(row, index);
                fill(row, index);
            });
}

void Table::addGrid(TableRow& row, std::size_t index) const {
    const double height = layout_.rowHeight;
    row.group.addRect({0, 0, kTableWidth, height}, {.fill = index % 2 == 0 ? kBand : kOtherBand});
    // Starts at 1 because each line marks a column's left edge, and the table's own edge gets
    // none.
    for (std::size_t column = 1; column < layout_.columns.size(); ++column)
        row.group.addRect({row.cell(column).left, kCellPadding, 1, height - 2 * kCellPadding},
                          {.fill = kGridInk});
    addRule(row.group, {kTableWidth / 2, height - 1});
}

void Table::offerMore(Task action) {
    // With rows from 100, three of them 150 high, the rows end at 550 and the button is centred at
    // 600, in the middle of the reserved room.
    const double rowsEnd = layout_.rowsTop + static_cast<double>(count_) * layout_.rowHeight;
    more_ = content().add<Button>(shell_, kButton, shell_.game.translation_main["more"],
                                  Point(kTableWidth / 2, rowsEnd + kRoomForMore / 2),
                                  [this, action = std::move(action)] {
                                      more_.remove();
                                      action();
                                  });
}

} // namespace quimbrell::auction
