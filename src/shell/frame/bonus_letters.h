// Writes the daily-bonus letter, and a letter for each threshold that the balance has passed.
#pragma once

#include "core/game.h"

namespace quimbrell {

class BonusLetters {
public:
    explicit BonusLetters(Game& game) : game_(game) {}

    void redeem_check(Coins balance);

private:
    void write(const std::string& text, UnixTime date, const char* kind);

    Game& game_;
    /// From the first threshold letter of a run on, a restore no longer changes which ones count as rewarded.
    std::optional<Coins> last_redeemed_score_;
};

} // namespace quimbrell
