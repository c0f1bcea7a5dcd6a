// The requests that move coins and copies between the player and the auction house.
#pragma once

#include "auction/lots.h"
#include "core/game.h"

namespace quimbrell::auction {

/// What a lot can hold for the player.
enum class Claim {
    Withdrawal, ///< the copy of a running buy-now lot
    UnsoldCopy,
    Proceeds,
    WonCopy,
    Refund, ///< the coins of a bid that does not lead
};

struct Listing {
    std::string unique_stamp_id;
    Coins price = 0;
    bool isAuction = false;
    std::int64_t duration = 0;
    /// Lets the server tell a repeated listing from a new one.
    int local_id = 0;
};

/// One for each game. It knows what is in flight whichever screen sent it, so that no two requests count on
/// the same coins or the same copy.
class Broker {
public:
    enum class Start {
        Sent,
        Busy,    ///< another request about the same thing is in flight
        Lacking, ///< the coins or the copy are not there
    };
    /// Runs after an accepted request has been booked, on whatever screen is shown by then.
    using Accepted = std::function<void()>;

    explicit Broker(Game& game) : game_(game) {}

    /// Offers the next bid on an auction lot, or buys a buy-now lot.
    Start setBid(const Lot& lot, Accepted accepted, Guarded<> outbid);
    Start collect(const Lot& lot, Claim claim, Accepted accepted);
    Start addStampLot(const Listing& listing, Accepted accepted, Guarded<> failed);

private:
    /// Kept by the listener of a request, so it lasts exactly as long as the request does.
    using Flight = std::shared_ptr<const void>;

    /// Null while a request about this lot is in flight.
    Flight beginFlight(const Lot& lot);

    Game& game_;
    std::map<std::int64_t, Owner> lotFlights_;
    Owner listingFlight_;
};

} // namespace quimbrell::auction
