// The terms of the exhibitions that the game and the server share: how a jackpot is split.
#pragma once

#include "rules/prices.h"

#include <array>

namespace quimbrell {

/// Places 1 to 3 take half, three tenths and a fifth of the jackpot, each rounded by itself with halves up,
/// so the three may add up to one coin more than the jackpot.
constexpr std::array<Coins, 3> prizeShares(Coins jackpot) {
    const auto share = [jackpot](Coins tenths) { return (jackpot * tenths + 5) / 10; };
    return {share(5), share(3), share(2)};
}

/// The prize of a place, 0 below the third.
constexpr Coins prizeOf(int place, Coins jackpot) {
    return place >= 1 && place <= 3 ? prizeShares(jackpot)[place - 1] : 0;
}

} // namespace quimbrell
