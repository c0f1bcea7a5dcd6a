// What copies are worth: to the game's buyer, to the leaderboard, and as wealth that raises the packet price.
#pragma once

#include "rules/copy_row.h"

#include <span>

namespace quimbrell {

using Coins = std::int64_t;

/// What the game pays for a copy of a stamp of this type.
Coins stampPrice(int type, const StampUid& copy);

std::int64_t playerScore(Coins balance, std::span<const CopyRow> collection, std::int64_t achievements);

/// The wealth figure: coins above half a million, and the value of all duplicates.
Coins calcTax(Coins balance, std::span<const CopyRow> collection);

/// The mixed packet's price before the reduction.
Coins taxRate(Coins wealth);

constexpr int kPacketReductionPercent = 50;

Coins packetPrice(Coins wealth);

} // namespace quimbrell
