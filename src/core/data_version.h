// The number that tells whether the device or the server has the newer copy of the player's state.
#pragma once

#include "core/achievements.h"

namespace quimbrell {

class DataVersion {
public:
    DataVersion(Scheduler& scheduler, SharedState& state, Settings& settings, Wallet& wallet,
                const Collection& collection, Achievements& achievements)
        : scheduler_(scheduler), state_(state), settings_(settings), wallet_(wallet), collection_(collection),
          achievements_(achievements) {}

    /// Follows every change of coins or copies. The score is posted once, at the end of the action.
    void incr_version();
    void set(std::int64_t version);

private:
    Scheduler& scheduler_;
    SharedState& state_;
    Settings& settings_;
    Wallet& wallet_;
    const Collection& collection_;
    Achievements& achievements_;
};

} // namespace quimbrell
