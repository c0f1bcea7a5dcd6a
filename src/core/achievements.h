// Achievements, the score and the rank, as the platform's game network keeps them.
#pragma once

#include "core/actions.h"
#include "core/storage/collection.h"
#include "core/storage/wallet.h"
#include "engine/platform/device.h"

namespace quimbrell {

class Achievements {
public:
    Achievements(Database& db, Actions& actions, SharedState& state, Settings& settings, Device& device,
                 const Config& config)
        : db_(db), actions_(actions), state_(state), settings_(settings), device_(device), config_(config) {}

    /// Records and unlocks it once, and only while the player is signed in.
    void unlock(const std::string& name);

    /// Posts the score and asks for the rank that it gives.
    void postScore(std::int64_t score);
    void setRank(int rank);
    void showLeaderboard();

private:
    std::string leaderboard() const;

    Database& db_;
    Actions& actions_;
    SharedState& state_;
    Settings& settings_;
    Device& device_;
    const Config& config_;
    Lifetime lifetime_;
};

} // namespace quimbrell
