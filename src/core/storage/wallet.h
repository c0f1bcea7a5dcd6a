// The player's coins, and the day's total of coins earned by selling to the game.
#pragma once

#include "core/storage/settings.h"
#include "engine/runtime/clock.h"

namespace quimbrell {

/// Coins promised to a request in flight. They are free again when the last copy of the hold is gone,
/// so it is enough to capture it in the reply's listener.
using CoinHold = std::shared_ptr<const Coins>;

/// Nothing here raises the data version; the caller does that after its change.
class Wallet {
public:
    Wallet(Settings& settings, SharedState& state, const Clock& clock)
        : settings_(settings), state_(state), clock_(clock) {}

    /// A balance whose hash fails is stored, and read, as 0.
    Coins get_balance();
    /// Never stores less than 0.
    void set_balance(Coins balance);
    /// Adds coins, or takes them when `amount` is negative.
    void add(Coins amount) { set_balance(get_balance() + amount); }

    /// The balance less what is held: what a new purchase may count on.
    Coins available();
    /// Null when that much is not available.
    [[nodiscard]] CoinHold hold(Coins amount);

    /// The stored total when its hash holds, else the last one known.
    Coins today_shopsell();
    void set_today_shopsell(Coins total);
    /// Starts a new total when the local date has moved on.
    void check_selled();

private:
    Settings& settings_;
    SharedState& state_;
    const Clock& clock_;
    std::vector<std::weak_ptr<const Coins>> holds_;
};

} // namespace quimbrell
