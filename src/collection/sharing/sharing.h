// The ways to share a card picture of a stamp. Each one that succeeds uses up a copy, wherever the player is
// by then, and then calls `shared`; one that fails says so in an alert and uses up nothing.
#pragma once

#include "core/game.h"
#include "core/online/vk.h"

namespace quimbrell::collection {

struct CardOrder {
    int stamp;
    std::string uid;
    std::string wish;
};

void saveToPhotoLibrary(Game& game, const CardOrder& card, Guarded<> shared);
void sendToTwitter(Game& game, const CardOrder& card, Guarded<> shared);

/// Has the picture service draw the card that the next e-mail or wall post carries.
void gen_picture(Game& game, const CardOrder& card, const std::optional<VkSession>& vk, Guarded<> drawn);
void send_email(Game& game, int stamp, const std::string& address, Guarded<> shared);
void postToWall(Game& game, int stamp, const VkSession& vk, std::int64_t wallOwner, Guarded<> shared);

struct VkFriend {
    std::int64_t id;
    std::string first_name;
    std::string last_name;
    std::string photo_50;
};

void fetchFriends(Game& game, const VkSession& vk, Guarded<const std::vector<VkFriend>&> show);

} // namespace quimbrell::collection
