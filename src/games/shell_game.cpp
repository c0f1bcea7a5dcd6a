/*
 * Holds the three levels of the shell game as tables and works out the timing of a shuffle from
 * them, so that the passes and the moment the cards react follow from the same figures.
 */
#include "games/shell_game.h"

#include <algorithm>
#include <array>

namespace quimbrell::games {
namespace {

constexpr ShellGameRules kRules[] = {{3, 5, 500ms}, {5, 10, 450ms}, {7, 25, 400ms}};

constexpr std::array<Point, 3> kThree{{{160, 614.5}, {370, 614.5}, {580, 614.5}}};
constexpr std::array<Point, 5> kFive{{{250, 404.5}, {490, 404.5}, {370, 614.5}, {250, 824.5}, {490, 824.5}}};
constexpr std::array<Point, 7> kSeven{
    {{250, 404.5}, {490, 404.5}, {160, 614.5}, {370, 614.5}, {580, 614.5}, {250, 824.5}, {490, 824.5}}};

} // namespace

ShellGameRules shellGameRules(int difficulty) {
    // Levels below 1 use the first row and levels above 3 the last.
    return kRules[std::clamp(difficulty, 1, 3) - 1];
}

std::span<const Point> cardPlaces(int cards) {
    if (cards == 7)
        return kSeven;
    if (cards == 5)
        return kFive;
    return kThree;
}

Millis passStart(const ShellGameRules& rules, int pass) {
    return (pass - 1) * rules.step + kPassDelay;
}

Millis shuffleEnd(const ShellGameRules& rules) {
    // At level 2, with ten passes 450 ms apart, the last pass starts at 4051 ms and the shuffle
    // ends at 4551 ms.
    return passStart(rules, rules.passes) + kCardMove;
}

} // namespace quimbrell::games
