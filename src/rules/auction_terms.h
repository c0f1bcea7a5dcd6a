// The terms of the auction house: prices, durations, the limit on lots and the steps by which bids rise.
#pragma once

#include "rules/calendar.h"
#include "rules/prices.h"

#include <array>

namespace quimbrell {

constexpr int kMostRunningLots = 30;
constexpr Coins kHighestListingPrice = 99'999;
constexpr std::array<std::int64_t, 5> kLotDurations = {kHour, 3 * kHour, 12 * kHour, kDay, 3 * kDay};

constexpr Coins bidStep(Coins price) {
    struct Band {
        Coins upTo;
        Coins step;
    };
    for (const Band band :
         {Band{300, 10}, {500, 50}, {1000, 70}, {5000, 100}, {50'000, 500}, {100'000, 1000}})
        if (price <= band.upTo)
            return band.step;
    return 5000;
}

/// The least that the next bid may be. The first one is the starting price itself.
constexpr Coins nextBid(Coins price, bool hasBid) {
    return hasBid ? price + bidStep(price) : price;
}

} // namespace quimbrell
