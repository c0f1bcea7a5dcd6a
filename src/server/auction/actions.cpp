/*
 * Handles the requests that list, bid on, withdraw and settle lots. A bid or a claim has its hash
 * checked before the lot is looked up, and is then refused or written to the tables lots and
 * lot_bids. The two sides of a lot are settled apart: `collected` marks the seller's side as done,
 * while a bidder's side lasts as long as the row in lot_bids. The reply that hands over a copy or
 * coins carries a hash made for that player.
 */
#include "server/auction/actions.h"

#include "rules/auction_terms.h"
#include "server/auction/lists.h"
#include "server/auction/lots.h"
#include "server/shared/events.h"

namespace quimbrell::server {
namespace {

/// A well-formed request that the state of the lot does not allow.
Reply refused() {
    return Json::object({{"status", "refused"}});
}

// --- Listing and bidding ---

/// The field `hash` is a collection row's. It covers an id and a count that may not have been uploaded yet,
/// so it cannot be checked.
Reply addStampLot(Call& call) {
    const Listing listing{.seller = call.account("seller").id,
                          .copy = call.uid("unique_stamp_id"),
                          .buy_it_now = call.integer("buy_it_now", 0, kHighestListingPrice),
                          .max_bid = call.integer("max_bid", 0, kHighestListingPrice),
                          .duration = call.integer("duration"),
                          .local_id = call.integer("local_id"),
                          .ver = call.integer("ver")};
    // Exactly one of the two prices must be set: 500 and 0 pass, while 0 and 0 or 500 and 500 are
    // malformed. A lot with a buy_it_now price is a direct sale, any other an auction.
    if ((listing.buy_it_now == 0) == (listing.max_bid == 0))
        throw malformed("max_bid");
    if (std::ranges::count(kLotDurations, listing.duration) == 0)
        throw malformed("duration");
    // This comes before the limit, so that repeating a listing already made is answered with ok
    // even when the seller has no room for another lot.
    if (isListed(call, listing))
        return "ok";
    if (runningLotsOf(call, listing.seller) >= kMostRunningLots)
        return refused();
    openLot(call, listing);
    return "ok";
}

Reply buy(World& world, Lot lot, AccountId buyer, Coins amount) {
    if (amount != lot.buy_it_now)
        return refused();
    // The local lot gets its winner too, because closeLot is handed this object and not a fresh
    // row.
    lot.winner = buyer;
    world.db.run("UPDATE lots SET winner = ? WHERE id = ?", buyer, lot.id);
    closeLot(world, lot);
    return "ok";
}

Reply bid(World& world, const Lot& lot, AccountId bidder, Coins amount) {
    // The least amount accepted depends on whether somebody has bid yet, since max_bid holds the
    // seller's opening figure until then and the leading bid afterwards.
    if (amount < nextBid(lot.max_bid, lot.winner != 0))
        return refused();
    // `lot` was read before the update, so its winner is still the previous leader. Players who
    // raise their own bid get no notice.
    if (lot.winner != 0 && lot.winner != bidder)
        announce(world, lot.winner, kOutbid);
    world.db.run("UPDATE lots SET winner = ?, max_bid = ?, bids_amount = bids_amount + 1 WHERE id = ?",
                 bidder, amount, lot.id);
    const std::int64_t id = world.db.insert("REPLACE INTO lot_bids (bidder, lot, amount) VALUES (?, ?, ?)",
                                            bidder, lot.id, amount);
    return Json::object({{"status", "ok"}, {"id", id}});
}

Reply setBid(Call& call) {
    const std::int64_t id = call.integer("lot_id");
    const Coins amount = call.integer("max_bid");
    const AccountId bidder = call.account().id;
    call.checkHash(concat(amount, call.config.text("tag.bid"), id), bidder);
    const auto lot = findLot(call, id);
    // Sellers may not bid on their own lots. That also keeps the seller and the winner of a lot
    // two different players, as the claims below expect.
    if (!lot || !lot->running || lot->seller == bidder)
        return refused();
    return lot->buy_it_now != 0 ? buy(call, *lot, bidder, amount) : bid(call, *lot, bidder, amount);
}

/// A bid is paid for before this is sent, and it is never repeated, so the bid cannot be made to depend on
/// it.
Reply bidApprove(Call& call) {
    call.integer("id");
    return "ok";
}

// --- Collecting ---

/// A player's signed request for something that a lot holds.
struct Claim {
    AccountId player;
    std::optional<Lot> lot;

    // False once the lot is collected, which is what stops a seller from claiming twice.
    bool isBySeller() const { return lot && lot->seller == player && !lot->collected; }
    // Does not look at `collected`, as the seller may have settled first. The winner's second
    // claim is stopped by releaseBid instead.
    bool isByWinner() const { return lot && lot->winner == player; }
};

// Each claim passes its own tag name, so the hash is tied to the kind of claim as well as to the
// lot and the player. An unknown lot leaves `lot` empty, and the callers must test for that before
// using it.
Claim readClaim(const Call& call, std::string_view tag) {
    const AccountId player = call.account("playerID").id;
    const std::int64_t id = call.integer("id");
    call.checkHash(concat(id, call.config.text(tag)), player);
    return {player, findLot(call, id)};
}

Reply handOverCopy(const World& world, const Claim& claim) {
    const std::string hash =
        world.signer.sign(concat(claim.lot->id, world.config.text("tag.copyReply")), claim.player);
    return Json::object({{"id", claim.lot->id}, {"unique_stamp_id", claim.lot->copy}, {"hash", hash}});
}

Reply payOut(const World& world, const Claim& claim, Coins amount, std::string_view tag) {
    const std::string hash = world.signer.sign(concat(amount, world.config.text(tag)), claim.player);
    return Json::object({{"money_taken", amount}, {"hash", hash}});
}

void markCollected(World& world, const Lot& lot) {
    world.db.run("UPDATE lots SET collected = 1 WHERE id = ?", lot.id);
}

/// Gives up the player's bid on the lot, and says how much it held.
std::optional<Coins> releaseBid(World& world, const Claim& claim) {
    // Deleting and reading the amount in one statement means that a bid can be released only once;
    // a second attempt finds no row and yields nothing.
    return world.db.one<Coins>("DELETE FROM lot_bids WHERE bidder = ? AND lot = ? RETURNING amount",
                               claim.player, claim.lot->id);
}

Reply removeLot(Call& call) {
    const Claim claim = readClaim(call, "tag.withdraw");
    // An unsold lot can be taken back after it has ended, or while it runs if it is a direct sale.
    // A running auction stays, even without bids.
    if (!claim.isBySeller() || claim.lot->winner != 0 || (claim.lot->running && claim.lot->buy_it_now == 0))
        return refused();
    if (claim.lot->running)
        closeLot(call, *claim.lot);
    markCollected(call, *claim.lot);
    return handOverCopy(call, claim);
}

Reply takeMoney(Call& call) {
    const Claim claim = readClaim(call, "tag.takeMoney");
    // The mirror of removeLot's test: the seller gets either the copy of an unsold lot or the
    // money of a sold one.
    if (!claim.isBySeller() || claim.lot->running || claim.lot->winner == 0)
        return refused();
    markCollected(call, *claim.lot);
    return payOut(call, claim, claim.lot->price(), "tag.takeMoneyReply");
}

Reply takeLot(Call& call) {
    const Claim claim = readClaim(call, "tag.takeLot");
    // releaseBid must stay last, because it deletes the row: tested earlier, it would use up the
    // bid even when the claim is then refused.
    if (!claim.isByWinner() || claim.lot->running || !releaseBid(call, claim))
        return refused();
    return handOverCopy(call, claim);
}

Reply takeMoneyLost(Call& call) {
    const Claim claim = readClaim(call, "tag.takeMoneyLost");
    // The lot may still be running, so a player who was outbid need not wait for its end. The
    // leading bidder is excluded, as that bid may yet pay for the lot.
    if (!claim.lot || claim.isByWinner())
        return refused();
    const auto held = releaseBid(call, claim);
    return held ? payOut(call, claim, *held, "tag.takeMoneyLost") : refused();
}

} // namespace

void addAuctionActions(Router& router) {
    addLots(router);
    addLotLists(router);
    router.action(endpoint::kProduct, "addStampLot", addStampLot);
    router.action(endpoint::kProduct, "setBid", setBid);
    router.action(endpoint::kProduct, "bidApprove", bidApprove);
    router.action(endpoint::kProduct, "removeLot", removeLot);
    router.action(endpoint::kProduct, "takeMoney", takeMoney);
    router.action(endpoint::kProduct, "takeLot", takeLot);
    router.action(endpoint::kProduct, "takeMoneyLost", takeMoneyLost);
}

} // namespace quimbrell::server
