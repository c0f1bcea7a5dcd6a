// The platform's service for sign-in, achievements and the leaderboard.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quimbrell {

struct NetworkPlayer {
    std::string playerID;
    std::string alias;
};

/// Every listener is performed later, as an action of its own.
class GameNetwork {
public:
    enum class Provider { GameCenter = 1, GooglePlay = 2 };

    virtual ~GameNetwork() = default;

    /// The answer says whether a player is signed in; if not, the platform shows its own sign-in.
    virtual void initialise(Provider provider, std::function<void(bool signedIn)> listener) = 0;
    virtual void signIn(std::function<void()> listener) = 0;
    virtual void loadLocalPlayer(std::function<void(std::optional<NetworkPlayer>)> listener) = 0;

    virtual void postScore(const std::string& category, std::int64_t score) = 0;
    virtual void loadRank(const std::string& category, std::function<void(std::optional<int>)> listener) = 0;
    virtual void showLeaderboard(const std::string& category) = 0;

    virtual void unlockAchievement(const std::string& identifier) = 0;
};

} // namespace quimbrell
