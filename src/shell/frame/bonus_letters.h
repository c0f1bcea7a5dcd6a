// Writes the daily-bonus letter, and a letter for each threshold that the balance has passed.
#pragma once

#include "core/game.h"

namespace quimbrell {

class BonusLetters {
public:
    explicit BonusLetters(Game& game) : game_(game) {}

    /// At most one a run, and none while one lay unpaid in the letters at start. True when one was written.
    bool redeemDaily();
    /// One for each threshold above the last rewarded one that `balance` exceeds.
    void redeemScores(Coins balance);

private:
    void write(const std::string& text, UnixTime date, const char* kind);

    Game& game_;
    /// From the first threshold letter of a run on, a restore no longer changes which ones count as rewarded.
    std::optional<Coins> last_redeemed_score_;
};

} // namespace quimbrell
