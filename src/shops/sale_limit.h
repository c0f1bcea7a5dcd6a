// How much the game buys back in a day. No display here.
#pragma once

#include "rules/prices.h"

#include <span>

namespace quimbrell::shops {

constexpr Coins kDailySellLimit = 10'000;
/// A single copy worth more than the whole day's allowance may still be sold, while the day has room left.
constexpr Coins kSingleCopyCap = 10'000'000;

/// The most that today's total may reach with this sale.
constexpr Coins sellLimit(std::span<const Coins> ticked, Coins today) {
    const bool oneBigCopy = ticked.size() == 1 && ticked.front() > kDailySellLimit && today < kDailySellLimit;
    return oneBigCopy ? kSingleCopyCap : kDailySellLimit;
}

/// Whether the game pays for this sale in full; otherwise it pays nothing.
constexpr bool paysInFull(std::span<const Coins> ticked, Coins today) {
    Coins sum = 0;
    for (const Coins price : ticked)
        sum += price;
    return today + sum <= sellLimit(ticked, today);
}

} // namespace quimbrell::shops
