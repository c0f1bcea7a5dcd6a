// The share market: prices that follow the trades, and a spread that keeps a quick turn from paying.
#pragma once

#include "rules/prices.h"

namespace quimbrell::server {

class Router;

/// How far one trade moves a price.
constexpr Coins shareStep(Coins price) {
    return std::max<Coins>(1, price / 20);
}

/// What a sale pays at this price. Bought at p, a share moves the price to p + step(p), where a sale pays
/// less than p.
constexpr Coins shareBid(Coins price) {
    return std::max<Coins>(0, price - 2 * shareStep(price));
}

void addShareMarket(Router& router);

} // namespace quimbrell::server
