#include "shell/frame/screen.h"

namespace quimbrell {
namespace {

constexpr double kBackgroundHeight = 1365;
constexpr Size kTie{25, 107};
constexpr double kTieX = 23;
constexpr double kFooterHeight = 120;
constexpr double kFooterButtonsAboveBottom = 64;
constexpr double kFooterPitch = 195;
constexpr double kFooterPairOffset = 120;

/// The hub's games push no entry of their own, and over them the bar has no buttons. The back key still
/// leaves them.
constexpr std::string_view kGamesWithoutButtons[] = {"ugadayka", "safe", "millionaire", "wheel"};

} // namespace

Screen::Screen(Shell& shell, const ScreenFrame& frame)
    : Panel(shell), name(shell.scenes.current()), params(shell.scenes.currentParams()),
      background(addGroup()), content(addGroup()), controls(addGroup()), bar_(renderBar(frame)),
      modal(addGroup()) {
    background.addImage(frame.background, {kScreenWidth, std::max(kBackgroundHeight, area().height)}, {0, 0},
                        Anchor::TopLeft);
    showZavyazki(frame.ties);
    if (!frame.titleKey.empty())
        addTitle(background, tr(frame.titleKey));
}

StatusBar& Screen::renderBar(const ScreenFrame& frame) {
    // The bar chooses its buttons by the top of the stack, so the entry comes first.
    game.navigation.enter({frame.stackName.empty() ? name : frame.stackName, params}, frame.stack);
    return add<StatusBar>(shell, frame.barButtons && std::ranges::count(kGamesWithoutButtons, name) == 0);
}

double Screen::tieY(int slot) const {
    return 125 + slot * (41 * aspect() + 25);
}

void Screen::showZavyazki(Ties ties) {
    // The ties bind the pages of the book, so they lie over whatever a window or the tour lays on a page.
    // Each screen shows only its own.
    shell.ties.clear();
    for (const int slot : {1, 5, 9})
        if (ties == Ties::Three || (ties == Ties::Outer && slot != 5))
            shell.ties.addImage("images/pereplet", kTie, {kTieX, tieY(slot)});
}

double Screen::footerTop() const {
    return area().height - kFooterHeight;
}

std::array<Button*, 3> Screen::addFooter(const FooterButton& left, const FooterButton& middle,
                                         const FooterButton& right) {
    addRule(controls, {kCenterX, footerTop()});
    return {addFooterButton(left, -kFooterPitch), addFooterButton(middle, 0),
            addFooterButton(right, kFooterPitch)};
}

std::array<Button*, 2> Screen::addFooter(const FooterButton& left, const FooterButton& right) {
    addRule(controls, {kCenterX, footerTop()});
    return {addFooterButton(left, -kFooterPairOffset), addFooterButton(right, kFooterPairOffset)};
}

Button* Screen::addFooterButton(const FooterButton& button, double offset) {
    const Point at{kCenterX + offset, area().height - kFooterButtonsAboveBottom};
    return &controls.add<Button>(shell, kButton, button.label, at, button.action);
}

} // namespace quimbrell
