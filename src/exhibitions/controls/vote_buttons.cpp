/*
 * Shows two thumbs that pass each tap to the caller's function, and swaps them for a box of text
 * lines. The swap happens in the constructor if a vote was already cast, or later when the caller
 * passes the server's answer to showOutcome.
 */
#include "exhibitions/controls/vote_buttons.h"

namespace quimbrell::exhibitions {
namespace {

constexpr Size kThumb{64, 64};
constexpr double kThumbOffset = 48;
constexpr Size kBox{46, 48};
constexpr double kBoxX = -70;
constexpr double kLinesX = -38;
constexpr double kLinesWidth = 150;
constexpr double kLinePitch = 22;

} // namespace

VoteButtons::VoteButtons(Shell& shell, bool voted, std::function<void(bool up)> vote)
    : Panel(shell), thumbs_(addGroup()) {
    for (const bool up : {true, false})
        thumbs_
            .addImage(up ? "images/thumbs-up" : "images/thumbs-down", kThumb,
                      {up ? -kThumbOffset : kThumbOffset, 0})
            .onTap([vote, up] { vote(up); });
    if (voted)
        showBox(true, {tr("vote_ok")});
}

void VoteButtons::showOutcome(const VoteOutcome& outcome) {
    std::vector<std::string> lines;
    if (outcome.recorded)
        lines.push_back(tr("vote_ok"));
    if (outcome.over)
        lines.push_back(tr("vote_over"));
    // An answer that neither records the vote nor ends the voting leaves the thumbs in place, so
    // the player can tap again.
    if (!lines.empty())
        showBox(outcome.recorded, lines);
}

void VoteButtons::shiftThumbs(double by) {
    thumbs_.setPosition({by, 0});
}

void VoteButtons::showBox(bool ticked, const std::vector<std::string>& lines) {
    thumbs_.setVisible(false);
    // The box takes over the thumbs' position at this moment; a later shiftThumbs does not move
    // it.
    Group& box = addGroup(thumbs_.position());
    box.addImage("images/checkbox", kBox, {kBoxX, 0});
    if (ticked)
        box.addImage("images/checkbox-galko", {46, 45}, {kBoxX + 4, -4});
    // Centres the lines on the origin: one line sits at 0, two at -11 and 11.
    double y = -(static_cast<double>(lines.size()) - 1) * kLinePitch / 2;
    for (const std::string& line : lines) {
        box.addText(line, serifBold(18).cutTo(kLinesWidth), {kLinesX, y}, Anchor::Left);
        y += kLinePitch;
    }
}

} // namespace quimbrell::exhibitions
