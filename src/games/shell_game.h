// The rules of the shell game: how many cards, how they are shuffled and where they lie.
#pragma once

#include "engine/display/geometry.h"
#include "engine/runtime/clock.h"

#include <span>

namespace quimbrell::games {

struct ShellGameRules {
    int cards;
    int passes;
    Millis step;
};

/// By difficulty, from 1.
ShellGameRules shellGameRules(int difficulty);

/// The places of the cards, in content units, before they are lifted by kCardLift.
std::span<const Point> cardPlaces(int cards);
constexpr double kCardLift = 50;

constexpr Millis kCardMove = 500ms;
/// Each pass starts this long after its turn comes, and the cards react when the last one ends.
constexpr Millis kPassDelay = 1ms;

/// When pass `pass` (from 1) starts, counted from the start tap.
Millis passStart(const ShellGameRules& rules, int pass);
/// When the cards begin to react.
Millis shuffleEnd(const ShellGameRules& rules);

} // namespace quimbrell::games
