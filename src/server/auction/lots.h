// The lots and the bids that the auction house holds, and the end of a lot.
#pragma once

#include "rules/prices.h"
#include "server/router.h"

namespace quimbrell::server {

struct Lot {
    std::int64_t id;
    AccountId seller;
    std::string copy;
    Coins buy_it_now; ///< 0 for an auction
    Coins max_bid;
    AccountId winner; ///< the highest bidder or the buyer; 0 while there is none
    bool running;
    bool collected; ///< the seller has taken the price, or the copy back

    Coins price() const { return buy_it_now != 0 ? buy_it_now : max_bid; }
};

struct Listing {
    AccountId seller;
    StampUid copy;
    Coins buy_it_now;
    Coins max_bid;
    std::int64_t duration;
    /// With the seller and the copy, these two tell a repeated listing from a new one.
    std::int64_t local_id;
    std::int64_t ver;
};

void addLots(Router& router);

std::optional<Lot> findLot(const World& world, std::int64_t id);
std::int64_t runningLotsOf(const World& world, AccountId seller);

bool isListed(const World& world, const Listing& listing);
void openLot(World& world, const Listing& listing);
/// Takes a running lot off sale. If it has a winner, its seller is told.
void closeLot(World& world, const Lot& lot);

} // namespace quimbrell::server
