// The game network's sign-in where the machine has none of its own: the player gives the name that the
// network will know them by.
#pragma once

#include "shell/shell.h"

namespace quimbrell {

/// Above every screen and window, as the network's own page would be. `answer` hears the name given, or
/// nothing when the player would rather not sign in.
void showNetworkSignIn(Shell& shell, std::function<void(std::optional<std::string> alias)> answer);

} // namespace quimbrell
