// Signing in to VK in a web pop-up, and calling its API.
#pragma once

#include "core/game.h"

namespace quimbrell {

constexpr std::string_view kVkApiVersion = "5.25";

/// Kept in memory only, and never logged.
struct VkSession {
    std::string token;
    std::int64_t userId = 0;
};

/// Asks for the permissions in `scope`. `signedIn` runs only on success, on whatever screen is then shown.
/// Without a VK application id, an alert says so instead.
void signInWithVk(Game& game, std::string_view scope, std::function<void(const VkSession&)> signedIn);

/// `query` is already encoded.
void callVk(Game& game, std::string_view method, std::string_view query, Gateway::Listener listener);

/// Signs in, stores the VK user id, asks for the player's name and binds the account under it.
/// `named` gets that name just before, on whatever screen is then shown.
void linkVkAccount(Game& game, std::function<void(const std::string& name)> named);

} // namespace quimbrell
