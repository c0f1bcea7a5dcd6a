// Posts a picture on somebody's wall through VK's API, in a player's name.
#pragma once

#include <cstdint>
#include <string>

namespace quimbrell::server {

struct WallPost {
    std::string token;
    std::int64_t wallOwner;
    std::string message;
};

/// Blocks until VK has answered. True only when it accepted the post.
[[nodiscard]] bool postOnWall(const std::string& apiUrl, const WallPost& post, const std::string& jpeg);

} // namespace quimbrell::server
