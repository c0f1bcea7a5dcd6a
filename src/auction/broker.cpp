/*
 * Sends bids, purchases, claims and listings to the server and books the replies into the wallet
 * and the collection. Each request first secures a flight or a hold and gives it to its reply
 * listener, so the lot, coins or copy stay reserved for as long as that listener exists. Once a
 * reply is booked, the version goes up, in most paths a sync follows, and the caller's accepted
 * callback runs last.
 */
#include "auction/broker.h"

#include "core/online/sync.h"
#include "rules/endpoints.h"

namespace quimbrell::auction {
namespace {

struct BidVerdict {
    bool accepted;
    std::string id;
};

// Gives nullopt when the reply is no JSON object, which setBid keeps apart from a refusal: only a
// readable refusal calls outbid.
std::optional<BidVerdict> readBidVerdict(const Reply& reply) {
    const Json json = reply.json();
    if (!json.isObject())
        return std::nullopt;
    return BidVerdict{json["status"].text() == "ok", json["id"].text().value_or("")};
}

// Recomputes the hash from the field's text and the tag and compares it with the reply's own. A
// reply without the field or without a hash fails.
bool isSigned(const Game& game, const Json& reply, std::string_view field, std::string_view tag) {
    const auto value = reply[field].text();
    return value && reply["hash"].text() == game.hashes.enhash(*value, game.hashes.tag(tag));
}

std::optional<std::string> readCopy(const Game& game, const Reply& reply, std::string_view tag) {
    const Json json = reply.json();
    return isSigned(game, json, "id", tag) ? json["unique_stamp_id"].text() : std::nullopt;
}

std::optional<Coins> readPayment(const Game& game, const Reply& reply, std::string_view tag) {
    const Json json = reply.json();
    const auto amount = json["money_taken"].integer();
    // An empty optional compares as less than 0, so a missing amount is refused just like a
    // negative one. Zero passes.
    return amount >= 0 && isSigned(game, json, "money_taken", tag) ? amount : std::nullopt;
}

bool bookCopy(Game& game, const Reply& reply, std::string_view tag) {
    const auto copy = readCopy(game, reply, tag);
    return copy && game.collection.addStamp(*copy, 1);
}

bool bookPayment(Game& game, const Reply& reply, std::string_view tag) {
    const auto amount = readPayment(game, reply, tag);
    if (amount)
        game.wallet.add(*amount);
    // Tests for presence, not for the amount, so a valid payment of 0 still counts as booked.
    return amount.has_value();
}

// What sets one claim apart from another, so that collect can handle them all in a single path.
struct ClaimTerms {
    std::string_view action;
    std::string_view requestTag;
    std::string_view replyTag;
    /// Takes in what the reply hands over; false when it hands over nothing.
    bool (*book)(Game&, const Reply&, std::string_view tag);
};

/// In the order of Claim.
constexpr ClaimTerms kClaims[] = {
    {"removeLot", "tag.withdraw", "tag.copyReply", bookCopy},
    {"removeLot", "tag.withdraw", "tag.copyReply", bookCopy},
    {"takeMoney", "tag.takeMoney", "tag.takeMoneyReply", bookPayment},
    {"takeLot", "tag.takeLot", "tag.copyReply", bookCopy},
    {"takeMoneyLost", "tag.takeMoneyLost", "tag.takeMoneyLost", bookPayment},
};

void saveAndUpload(Game& game) {
    // Raised before the sync starts, so that the sync works with the new version.
    game.version.incr_version();
    go_sync(game);
}

// Coins and copy both change before the one upload, so no upload shows the purchase half done.
void bookPurchase(Game& game, const Lot& lot) {
    game.wallet.add(-lot.charge());
    game.collection.addStamp(lot.unique_stamp_id, 1);
    saveAndUpload(game);
}

// The bid is approved by the id from the server's verdict, and only after the charge has been
// booked.
void bookBid(Game& game, const Lot& lot, const BidVerdict& verdict) {
    game.wallet.add(-lot.charge());
    saveAndUpload(game);
    game.gateway.post(endpoint::kProduct, Form("bidApprove").add("id", verdict.id));
}

Form bidForm(const Game& game, const Lot& lot) {
    return Form("setBid")
        .add("lot_id", lot.lot_id)
        .add("max_bid", lot.offer())
        .add("userid", game.state.userid)
        .add("hash", game.hashes.enhash(lot.offer(), game.hashes.tag("tag.bid"), lot.lot_id))
        .add("version", "2");
}

// The price goes into one of two fields and the other gets 0: a price of 50 is sent as max_bid 50
// for an auction, or as buy_it_now 50 for a buy-now lot.
Form listingForm(const Game& game, const Listing& listing, const CopyRow& row) {
    return Form("addStampLot")
        .add("release_date", formatLocal(game.now(), "%Y-%m-%d"))
        .add("stamp", row.stamp)
        .add("unique_stamp_id", row.stamp_unique_id)
        .add("duration", listing.duration)
        .add("max_bid", listing.isAuction ? listing.price : 0)
        .add("buy_it_now", listing.isAuction ? 0 : listing.price)
        .add("seller", game.state.userid)
        .add("stamp_type", row.type)
        .add("local_id", listing.local_id)
        .add("hash", row.hash)
        .add("ver", game.state.current_version);
}

} // namespace

// Finished flights are swept out first, so emplace fails only when a live request holds the lot.
// The char is never read; only the pointer's lifetime matters.
Broker::Flight Broker::beginFlight(const Lot& lot) {
    std::erase_if(lotFlights_, [](const auto& entry) { return !entry.second.alive(); });
    const Flight flight = std::make_shared<char>();
    return lotFlights_.emplace(lot.lot_id, Owner(flight)).second ? flight : nullptr;
}

Broker::Start Broker::setBid(const Lot& lot, Accepted accepted, Guarded<> outbid) {
    const Flight flight = beginFlight(lot);
    if (!flight)
        return Start::Busy;
    // A raise takes only the difference, but the player must be good for the whole bid.
    if (lot.offer() > game_.wallet.available())
        return Start::Lacking;
    // Holds the charge, not the offer. When a player raises their own bid from 100 to 120, they
    // need 120 available but only 20 is held.
    const CoinHold hold = game_.wallet.hold(lot.charge());

    // The body never uses flight or hold. They are captured to live as long as the listener;
    // without that, the lot and the coins would be free again as soon as setBid returned. The lot
    // is copied because the caller's may be gone by then.
    const auto listener = [&game = game_, lot, flight, hold, accepted, outbid](const Reply& reply) {
        if (lot.isBuyNow()) {
            if (!reply.is("ok"))
                return;
            bookPurchase(game, lot);
        } else {
            const auto verdict = readBidVerdict(reply);
            if (!verdict)
                return;
            if (!verdict->accepted)
                return outbid();
            bookBid(game, lot, *verdict);
        }
        accepted();
    };
    game_.gateway.trade(endpoint::kProduct, bidForm(game_, lot), listener);
    return Start::Sent;
}

Broker::Start Broker::collect(const Lot& lot, Claim claim, Accepted accepted) {
    const Flight flight = beginFlight(lot);
    if (!flight)
        return Start::Busy;
    // The enum value is the row index: Claim::Proceeds is 2 and picks takeMoney with bookPayment.
    // A new claim needs its row at the matching place.
    const ClaimTerms terms = kClaims[static_cast<std::size_t>(claim)];
    Form form(terms.action);
    form.add("playerID", game_.state.userid)
        .add("id", lot.lot_id)
        .add("hash", game_.hashes.enhash(lot.lot_id, game_.hashes.tag(terms.requestTag)));
    // A withdrawal and an unsold copy both send removeLot, and this field is the only difference
    // between the two requests.
    if (claim == Claim::UnsoldCopy)
        form.add("ver", game_.state.current_version);

    game_.gateway.trade(endpoint::kProduct, form,
                        [&game = game_, claim, terms, flight, accepted](const Reply& reply) {
                            if (!terms.book(game, reply, terms.replyTag))
                                return;
                            // A won copy is uploaded at once; the other claims only raise the
                            // version.
                            claim == Claim::WonCopy ? saveAndUpload(game) : game.version.incr_version();
                            accepted();
                        });
    return Start::Sent;
}

// Allows one listing at a time, whatever the stamp, since there is a single listingFlight_ and not
// one for each lot.
Broker::Start Broker::addStampLot(const Listing& listing, Accepted accepted, Guarded<> failed) {
    if (listingFlight_.alive())
        return Start::Busy;
    // Without the hold, the copy could be sold or mailed before the reply, and be on sale as well.
    const CopyHold hold = game_.collection.hold(listing.unique_stamp_id);
    if (!hold)
        return Start::Lacking;
    // The hold doubles as the flight: while the listener keeps the copy held, further listings get
    // Busy.
    listingFlight_ = Owner(hold);

    const CopyRow row = game_.collection.find(listing.unique_stamp_id).value();
    game_.gateway.trade(endpoint::kProduct, listingForm(game_, listing, row),
                        [&game = game_, hold, accepted, failed](const Reply& reply) {
                            if (!reply.is("ok"))
                                return failed();
                            // Taken out before the upload, so the uploaded collection no longer
                            // has the copy that is now on sale.
                            game.collection.removeHeld(hold);
                            saveAndUpload(game);
                            accepted();
                        });
    return Start::Sent;
}

} // namespace quimbrell::auction
