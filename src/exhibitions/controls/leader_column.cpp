/*
 * Lays out each filled slot as a group of its own, with the cells at fixed distances from the left
 * and the figure flush with the right edge. The login gets whatever width the other cells leave.
 */
#include "exhibitions/controls/leader_column.h"

namespace quimbrell::exhibitions {
namespace {

constexpr double kNumberWidth = 46;
constexpr double kGap = 6;
constexpr Size kFlag{28, 28};
constexpr double kFigureWidth = 96;
constexpr ShapeStyle kBand{.fill = kWhite.withAlpha(0.45), .radius = 6};

} // namespace

void addLeaderColumn(Shell& shell, Group& layer, Point topLeft, const ColumnLook& look,
                     const ColumnRows& rows) {
    const TextStyle style = serifBold(look.textSize);
    const double nameLeft = kNumberWidth + kGap + kFlag.width + kGap;
    // In a column 400 wide the name starts at 46 + 6 + 28 + 6 = 86 and may take 400 - 86 - 96 - 6
    // = 212.
    const double nameWidth = look.width - nameLeft - kFigureWidth - kGap;
    for (std::size_t position = 0; position < rows.slots.size(); ++position) {
        const auto& slot = rows.slots[position];
        // An empty slot still takes up its height, since rows are placed by position and not by
        // how many were drawn.
        if (!slot)
            continue;
        Group& row = layer.addGroup(topLeft + Point(0, static_cast<double>(position) * look.rowHeight));
        const double middle = look.rowHeight / 2;
        if (slot->own)
            row.addRect({-kGap, 1, look.width + 2 * kGap, look.rowHeight - 2}, kBand);
        const std::string number = rows.number ? rows.number(*slot, position) : slot->row.id;
        row.addText(number, style.cutTo(kNumberWidth), {kNumberWidth, middle}, Anchor::Right);
        const Point emblemAt{kNumberWidth + kGap + kFlag.width / 2, middle};
        if (look.emblem)
            row.addImage(look.emblem, {17, 19}, emblemAt);
        else
            addFlag(row, slot->row.lang, kFlag, emblemAt);
        const std::string login =
            slot->ownRow || !rows.purify ? slot->row.login : shell.game.purify_name(slot->row.login);
        row.addText(login, style.cutTo(nameWidth), {nameLeft, middle}, Anchor::Left);
        // `figure` has no fallback, unlike `number`, so the caller must set it.
        row.addText(rows.figure(*slot), style.cutTo(kFigureWidth), {look.width, middle}, Anchor::Right);
    }
}

} // namespace quimbrell::exhibitions
