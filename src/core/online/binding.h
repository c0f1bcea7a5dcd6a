// Binds the account to the player's identity on the game network or on VK, or goes on with the account bound
// to it.
#pragma once

#include "core/game.h"

namespace quimbrell {

/// Signs in, and binds the account when the network knows the player by another name.
void startGameNetwork(Game& game);

/// `gctype` is "1" for Game Center, "2" for Google Play games or "vk".
void updateLogin(Game& game, const std::string& login, const std::string& gcid, const std::string& gctype);

} // namespace quimbrell
