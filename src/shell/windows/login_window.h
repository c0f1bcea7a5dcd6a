// Offers to link the account to the game network or to VK.
#pragma once

#include "shell/windows/window.h"

namespace quimbrell {

/// What differs between the places that show the window.
struct LoginRules {
    std::function<bool()> gameNetworkFound;
    /// Gets the player's VK name before the account is bound, also when the window has gone. May be empty.
    std::function<void(const std::string& name)> vkNamed;
    /// Without the click sound on any of its controls.
    bool silent = false;
    /// E-mail sign-in is not offered: its button is only shown, this faint.
    double emailAlpha = 0.2;
};

class LoginWindow : public Window {
public:
    LoginWindow(Shell& shell, LoginRules rules);

private:
    void checkGC();
    void sendVK();

    LoginRules rules_;
    Text& explanation_;
};

} // namespace quimbrell
