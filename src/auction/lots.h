// Lots and groups of lots as the server lists them, and what follows from their figures.
#pragma once

#include "core/texts.h"
#include "rules/auction_terms.h"
#include "rules/signer.h"

namespace quimbrell::auction {

/// What lots are grouped by. The postmark's place, the serial number and the picture play no part in it.
struct Variant {
    int stamp = 0;
    int foil = 0;
    int stampel = 0;
};

struct LotGroup {
    Variant variant;
    std::string unique_stamp_id; ///< one copy of the group
    std::int64_t amount_of_lots = 0;
    Coins min_bid = 0;
    Coins buy_it_now = 0;
};

enum class BidState { Leading, Outbid, Won, Lost };

struct Lot {
    std::int64_t lot_id = 0;
    std::string unique_stamp_id;
    AccountId seller_id = 0;
    std::string seller;
    std::string lang;
    Coins max_bid = 0;     ///< the starting price until the first bid, then the highest bid
    Coins current_bid = 0; ///< what the player has paid towards this lot already
    AccountId winner = 0;
    Coins buy_it_now = 0;
    std::int64_t time_diff = 0; ///< seconds left
    std::int64_t bids_amount = 0;

    bool isBuyNow() const { return buy_it_now != 0; }
    bool isRunning() const { return time_diff > 0; }
    bool hasWinner() const { return winner != 0; }
    Coins price() const { return isBuyNow() ? buy_it_now : max_bid; }

    /// The amount that a bid or a purchase names.
    Coins offer() const { return isBuyNow() ? buy_it_now : nextBid(max_bid, hasWinner()); }
    /// The part of the offer that is still to be paid.
    Coins charge() const { return isBuyNow() ? buy_it_now : std::max<Coins>(offer() - current_bid, 0); }

    BidState stateFor(AccountId bidder) const;
};

/// The time that a lot has left, in its two largest units.
std::string showCorrectTime(const Texts& texts, std::int64_t seconds);

/// One of kLotDurations in words: "3 hours", and for short "3h".
std::string durationText(const Texts& texts, std::int64_t seconds);
std::string durationLabel(const Texts& texts, std::int64_t seconds);

} // namespace quimbrell::auction
