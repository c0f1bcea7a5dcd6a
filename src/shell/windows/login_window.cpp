/*
 * Shows the ways to link an account, with a foot button for playing on without one. The game
 * network is checked on the spot, and failure turns the explanation red, while VK answers through
 * a callback.
 */
#include "shell/windows/login_window.h"

#include "core/online/vk.h"

namespace quimbrell {
namespace {

constexpr Size kServiceButton{159, 160};
constexpr double kServicesY = 22;
constexpr double kServicePitch = 180;
constexpr double kRuleWidth = 560;

} // namespace

LoginWindow::LoginWindow(Shell& shell, LoginRules rules)
    : Window(shell, kWideWindow, kNoticeShade), rules_(std::move(rules)),
      explanation_(addParagraph(tr("how_to_register"), -112, 90, serif(23).wrapped(490))) {
    addLine(tr("registration"), -195, serifBold(30));
    addRule(*this, {0, -166}, kRuleWidth);
    addImage("images/reg-btn-email", kServiceButton, {-kServicePitch, kServicesY})
        .setAlpha(rules_.emailAlpha);
    // Passes the action through unchanged when silent, and otherwise wraps it with the click
    // sound.
    const auto sounding = [this](Task action) {
        return rules_.silent ? action : clicking(std::move(action));
    };
    addImage("images/reg-btn-gamecenter", kServiceButton, {0, kServicesY}).onTap(sounding([this] {
        checkGC();
    }));
    addImage("images/reg-btn-vk", kServiceButton, {kServicePitch, kServicesY}).onTap(sounding([this] {
        sendVK();
    }));
    addRule(*this, {0, 118}, kRuleWidth);
    addFootButton(tr("demo_play"), {}, kWideButton);
    if (rules_.silent)
        silent();
}

void LoginWindow::checkGC() {
    // This rule must be set, as it is called without a test; vkNamed may be empty.
    if (rules_.gameNetworkFound())
        return remove();
    explanation_.setText(tr("gc_is_not_found"));
    explanation_.setColor(kRedInk);
}

void LoginWindow::sendVK() {
    // Copies the listener and holds the window by reference node instead of capturing this,
    // because the answer may come after the window has gone.
    linkVkAccount(game, [named = rules_.vkNamed, window = NodeRef<Node>(*this)](const std::string& name) {
        if (named)
            named(name);
        window.remove();
    });
}

} // namespace quimbrell
