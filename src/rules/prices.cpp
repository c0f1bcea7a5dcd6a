/*
 * Prices stamp copies by type, finish and postmark, and turns a player's coins and collection into
 * a score, a wealth figure and a packet price. calcTax gives the wealth that packetPrice takes,
 * and packetPrice gets its base from taxRate. Everything is whole-number arithmetic, so the
 * rounding is part of the rules.
 */
#include "rules/prices.h"

#include "rules/catalogue.h"

#include <algorithm>

namespace quimbrell {
namespace {

struct PriceList {
    Coins plain;
    Coins foil;
    Coins mythical;
    Coins postmarked;
};

PriceList pricesOf(int type) {
    switch (type) {
    case kRegular:
        return {10, 1100, 11000, 50};
    case kSpecial:
        return {20, 1700, 17000, 75};
    case kVeryRare:
        return {1000, 10000, 100000, 1000};
    default:
        return {50, 2850, 28500, 100};
    }
}

std::int64_t scoreValue(int type, const StampUid& copy) {
    constexpr int kHighestScoredType = 5;
    if (type < kRegular || type > kHighestScoredType)
        return 0;
    // Types above kVeryRare that still score share its prices; without the cap they would fall to
    // the default row.
    const PriceList prices = pricesOf(std::min(type, kVeryRare));
    return copy.foil == kFoil ? prices.foil : prices.plain;
}

// The finish decides before the postmark here, the reverse of stampPrice: a postmarked foil copy
// of a regular stamp counts 1100, where stampPrice gives 50.
Coins duplicateValue(int type, const StampUid& copy) {
    const PriceList prices = pricesOf(type);
    if (copy.foil != kFoil && copy.foil != kMythical)
        return copy.stampel > 0 ? prices.postmarked : prices.plain;
    if (copy.stampel == 0)
        return 0;
    return copy.foil == kFoil ? prices.foil : prices.mythical;
}

constexpr Coins kWealthStep = 500'000;
constexpr Coins kLowestPacketPrice = 100;

} // namespace

Coins stampPrice(int type, const StampUid& copy) {
    const PriceList prices = pricesOf(type);
    if (copy.stampel > 0)
        return prices.postmarked;
    return copy.foil == kFoil ? prices.foil : copy.foil == kMythical ? prices.mythical : prices.plain;
}

std::int64_t playerScore(Coins balance, std::span<const CopyRow> collection, std::int64_t achievements) {
    std::int64_t score = balance * 3 / 10 + 200 * achievements;
    for (const CopyRow& row : collection)
        score += row.count * scoreValue(row.type, row.variant());
    return score;
}

Coins calcTax(Coins balance, std::span<const CopyRow> collection) {
    Coins wealth = std::max<Coins>(balance - kWealthStep, 0);
    // The first copy in each row is free, so three plain regular copies add 2 * 10 = 20.
    for (const CopyRow& row : collection)
        wealth += std::max<std::int64_t>(row.count - 1, 0) * duplicateValue(row.type, row.variant());
    return wealth;
}

Coins taxRate(Coins wealth) {
    const Coins taxed = std::max<Coins>(wealth - 2 * kWealthStep, 0);
    // Rounds up to whole steps: a wealth of 1,000,000 gives 100, 1,000,001 already gives 200, and
    // 1,500,001 gives 300.
    return kLowestPacketPrice + 100 * ((taxed + kWealthStep - 1) / kWealthStep);
}

Coins packetPrice(Coins wealth) {
    const Coins base = taxRate(wealth);
    // A base of 300 becomes 150, but a base of 100 would become 50 and is held at 100.
    return std::max(base - base * kPacketReductionPercent / 100, kLowestPacketPrice);
}

} // namespace quimbrell
