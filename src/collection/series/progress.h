// How far the player has come with a series, and what a complete one has to offer.
#pragma once

#include "core/game.h"

namespace quimbrell::collection {

struct SeriesProgress {
    enum class State { Collecting, Running, BonusWaiting, Closed };

    State state = State::Collecting;
    int owned = 0; ///< distinct stamps
    int percent = 0;
    // While the series pays:
    std::int64_t daysLeft = 0;
    UnixTime nextBonus = 0;
};

/// This is where a series is found to be complete: its achievement is unlocked and its bonus period begun.
/// A record that has been tampered with is closed.
SeriesProgress reviewSeries(Game& game, const Series& series);

/// Hours, minutes and seconds, such as "02:59:07"; empty when no time is left.
std::string showCorrectTime(std::int64_t seconds);

} // namespace quimbrell::collection
