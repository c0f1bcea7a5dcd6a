/*
 * Lays out a copy's picture, four lines of facts and a checkbox at fixed places in a row.
 */
#include "shell/stamps/copy_list_row.h"

#include "shell/stamps/stamp_view.h"

namespace quimbrell {
namespace {

constexpr Point kPicture{96, 80};
constexpr Size kPictureBox{140, 140};
constexpr double kTextLeft = 190;
constexpr double kTextWidth = 390;
constexpr Point kCheckbox{624, 80};
// Lines start at 190 and are cut at 580, short of the checkbox centred at 624.
constexpr TextStyle kName = serifBold(25).cutTo(kTextWidth);
constexpr TextStyle kFact = serif(21).cutTo(kTextWidth);

} // namespace

CopyListRow::CopyListRow(Shell& shell, const std::string& uid, const std::string& quantity, bool ticked,
                         Checkbox::Listener toggled)
    : Panel(shell), checkbox_(add<Checkbox>(shell, kCheckbox, ticked, std::move(toggled))) {
    // The view returned for the picture also carries the names and rarity that the lines below
    // print.
    const StampView& copy = addCopy(game, *this, uid, kPicture, kPictureBox, kSmallPicture);
    addText(copy.stampname, kName, {kTextLeft, 32}, Anchor::Left);
    addText(concat(tr("series"), ": ", copy.stampseriesname), kFact, {kTextLeft, 67}, Anchor::Left);
    addText(concat(tr("stamp_type"), " ", rarityText(game.translation_main, copy.stamptype)), kFact,
            {kTextLeft, 96}, Anchor::Left);
    addText(quantity, kFact, {kTextLeft, 125}, Anchor::Left);
    // The rule lies just inside the bottom edge, 15 short of either side.
    addRule(*this, {kSize.width / 2, kSize.height - 1}, kSize.width - 30);
}

} // namespace quimbrell
