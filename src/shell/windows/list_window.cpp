/*
 * Builds a titled window around a fixed, clipped frame. Inside the frame, a movable group holds
 * the first list, and derived windows can add more lists there and slide them into sight.
 */
#include "shell/windows/list_window.h"

namespace quimbrell {
namespace {

constexpr double kShade = 0.3;
constexpr double kTitleY = -260;
constexpr Point kListCorner{-220, -232};
constexpr Rect kListFrame{0, 0, ListWindow::kListSize.width, ListWindow::kListSize.height};
constexpr double kTextLeft = 14;

} // namespace

ListWindow::ListWindow(Shell& shell, const std::string& title, Task cancelled)
    : Window(shell, kTallWindow, kShade), title_(addLine(title, kTitleY)), frame_(addGroup(kListCorner)),
      panes_(frame_.addGroup()), list_(panes_.add<ListView>(kListFrame)) {
    // Keeps touches within the frame from reaching the blocker, which closes the window.
    frame_.setClip(kListFrame).swallowTouches();
    frame_.setBounds(kListFrame);
    addRule(*this, {0, kListCorner.y - 1}, kListSize.width);
    blocker().onPress(clicking([this, cancelled = std::move(cancelled)] {
        remove();
        if (cancelled)
            cancelled();
    }));
}

void ListWindow::addTextRow(Group& row, const std::string& text, double indent) {
    // The row needs its bounds beforehand. At width 440 and indent 30, text runs from 44 to 400,
    // leaving 40 for an arrow.
    const Rect area = row.localBounds();
    const double left = kTextLeft + indent;
    row.addText(text, serifBold(24).cutTo(area.width - left - 40), {left, area.height / 2}, Anchor::Left);
    addRule(row, {area.width / 2, area.height - 1}, area.width).setAlpha(kDimmed);
}

} // namespace quimbrell
