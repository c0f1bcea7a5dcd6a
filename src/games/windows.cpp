/*
 * Builds the two windows that close a game, each added to the layer the caller names and returned
 * by reference. They only display: paying the prize and ending the game are left to the `pressed`
 * task, which is handed to the button.
 */
#include "games/windows.h"

#include "shell/stamps/stamp_view.h"

namespace quimbrell::games {
namespace {

// Takes the picture of the tall window at a size of its own. The offsets below have to fit it: the
// button at 250 lies within half the height, 314.5.
constexpr WindowLook kPrizeWindow{kTallWindow.picture, {539, 629}};
constexpr double kPrizeTextY = -215;
constexpr Size kPrizeTextBox{435, 120};
constexpr double kCopyY = 5;
constexpr double kCopyScale = 0.5;
constexpr double kPrizeRuleY = 195;
constexpr double kPrizeButtonY = 250;

constexpr double kLoseTextY = -60;
constexpr double kLoseRuleY = 40;
constexpr double kLoseButtonY = 100;

} // namespace

Window& showPrizeWindow(Shell& shell, Group& layer, const std::string& text, const std::string& uid,
                        const std::string& label, Node::Task pressed) {
    Window& window = layer.add<Window>(shell, kPrizeWindow);
    window.addText(
        text,
        sans(36).embossed().wrapped(kPrizeTextBox.width).within(kPrizeTextBox.width, kPrizeTextBox.height),
        {0, kPrizeTextY});
    // With no view for the uid the window still opens, with its text, rule and button but no
    // picture.
    if (StampView* const copy = showPostMark(shell.game, window, uid)) {
        copy->setScale(kCopyScale);
        copy->setPosition({0, kCopyY});
    }
    addRule(window, {0, kPrizeRuleY}, 500);
    window.add<Button>(shell, kButton, label, Point{0, kPrizeButtonY}, std::move(pressed));
    return window;
}

Window& showLoseWindow(Shell& shell, Group& layer, const std::string& text, const std::string& label,
                       Node::Task pressed) {
    Window& window = layer.add<Window>(shell, kShortWindow);
    window.addParagraph(text, kLoseTextY, 120, serifBold(30));
    addRule(window, {0, kLoseRuleY}, 440);
    window.add<Button>(shell, kButton, label, Point{0, kLoseButtonY}, std::move(pressed));
    return window;
}

std::string prizeText(const Texts& texts, std::string_view openingKey, Coins coins) {
    return concat(texts[openingKey], " ", coins, " ", texts["coins_and_stamp"], ".");
}

} // namespace quimbrell::games
