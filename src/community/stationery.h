// What the community's screens are made of: a page that scrolls under the status bar, and sheets of paper on
// it.
#pragma once

#include "shell/frame/bar.h"

namespace quimbrell::community {

constexpr double kSheetWidth = 620;
constexpr double kSheetLeft = kCenterX - kSheetWidth / 2;
constexpr double kSheetPadding = 25;
constexpr double kSheetTextWidth = kSheetWidth - 2 * kSheetPadding;

/// Places on the scrolling page, whose origin lies just under the status bar.
constexpr Point kPageTitle{kCenterX, 100 - StatusBar::kHeight};
constexpr Point kPageSwitch{kCenterX, 185 - StatusBar::kHeight};

constexpr Size kDatePlate{140, 34};
constexpr Color kWineInk{104, 30, 22};

/// The room from the status bar down to `bottom`.
constexpr Rect pageFrame(double bottom) {
    return {0, StatusBar::kHeight, kScreenWidth, bottom - StatusBar::kHeight};
}

/// A sheet of paper that lies beneath what is put on it. Its origin is its top left corner.
class Sheet : public Group {
public:
    Sheet(Stage& stage, Rect area);

    /// For a sheet that grows with what it holds.
    void setHeight(double height);
    void addDatePlate(const std::string& date, Point left, double width = kDatePlate.width);

private:
    Group& paper_;
};

/// Calls `ended` at the end of every touch that began on the node, and `action` only when the finger has
/// moved less than `slack` units either way. With a slack of 0 it must end exactly where it began.
void onStillTap(Node& node, double slack, Node::Task action, Node::Task ended = {});

/// A wrapped text of any length, from `corner` down. Returns where it ends.
double addLongText(Group& layer, std::string_view text, const TextStyle& style, Point corner);

} // namespace quimbrell::community
