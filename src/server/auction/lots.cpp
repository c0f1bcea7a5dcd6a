#include "server/auction/lots.h"

#include "server/shared/events.h"

namespace quimbrell::server {
namespace {

// Lots are never deleted, so the indexes that requests walk leave out those that are done with.
// A row of `lot_bids` is a claim: to the copy if its bidder wins, else to the coins. Collecting deletes it.
// `lot_groups` counts the running lots of each variant, so that a page of the showroom reads few lots.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS lots (
        id INTEGER PRIMARY KEY,
        seller INTEGER NOT NULL,
        copy TEXT NOT NULL,
        stamp INTEGER NOT NULL,
        foil INTEGER NOT NULL,
        stampel INTEGER NOT NULL,
        buy_it_now INTEGER NOT NULL,
        max_bid INTEGER NOT NULL,
        ends INTEGER NOT NULL,
        local_id INTEGER NOT NULL,
        ver INTEGER NOT NULL,
        winner INTEGER NOT NULL DEFAULT 0,
        bids_amount INTEGER NOT NULL DEFAULT 0,
        running INTEGER NOT NULL DEFAULT 1,
        collected INTEGER NOT NULL DEFAULT 0,
        UNIQUE (local_id, seller, copy, ver));
    CREATE INDEX IF NOT EXISTS lots_by_end ON lots (ends) WHERE running;
    CREATE INDEX IF NOT EXISTS lots_by_variant ON lots (stamp, foil, stampel, buy_it_now, max_bid) WHERE running;
    CREATE INDEX IF NOT EXISTS lots_by_seller ON lots (seller) WHERE NOT collected;

    CREATE TABLE IF NOT EXISTS lot_bids (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        bidder INTEGER NOT NULL,
        lot INTEGER NOT NULL,
        amount INTEGER NOT NULL,
        UNIQUE (bidder, lot));

    CREATE TABLE IF NOT EXISTS lot_groups (
        stamp INTEGER NOT NULL,
        foil INTEGER NOT NULL,
        stampel INTEGER NOT NULL,
        type INTEGER NOT NULL,
        series INTEGER NOT NULL,
        lots INTEGER NOT NULL,
        PRIMARY KEY (stamp, foil, stampel)) WITHOUT ROWID;
)";

constexpr std::string_view kSelectLots =
    "SELECT id, seller, copy, buy_it_now, max_bid, winner, running, collected FROM lots ";

void closeExpiredLots(World& world) {
    for (const Lot& lot :
         world.db.all<Lot>(concat(kSelectLots, "WHERE running AND ends <= ? ORDER BY ends"), world.now)) {
        closeLot(world, lot);
        if (lot.winner != 0)
            announce(world, lot.winner, kAuctionWon);
    }
}

} // namespace

void addLots(Router& router) {
    router.tables(kTables);
    router.settle(closeExpiredLots);
}

std::optional<Lot> findLot(const World& world, std::int64_t id) {
    return world.db.one<Lot>(concat(kSelectLots, "WHERE id = ?"), id);
}

std::int64_t runningLotsOf(const World& world, AccountId seller) {
    return world.db.number("SELECT sum(running) FROM lots WHERE seller = ? AND NOT collected", seller);
}

bool isListed(const World& world, const Listing& listing) {
    return world.db.number(
               "SELECT count(*) FROM lots WHERE local_id = ? AND seller = ? AND copy = ? AND ver = ?",
               listing.local_id, listing.seller, listing.copy.text(), listing.ver) > 0;
}

void openLot(World& world, const Listing& listing) {
    const StampUid& copy = listing.copy;
    const Stamp& stamp = *world.catalogue.stamp(copy.stamp);
    world.db.run(
        "INSERT INTO lots (seller, copy, stamp, foil, stampel, buy_it_now, max_bid, ends, local_id, ver) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        listing.seller, copy.text(), copy.stamp, copy.foil, copy.stampel, listing.buy_it_now, listing.max_bid,
        world.now + listing.duration, listing.local_id, listing.ver);
    world.db.run("INSERT INTO lot_groups VALUES (?, ?, ?, ?, ?, 1) ON CONFLICT DO UPDATE SET lots = lots + 1",
                 copy.stamp, copy.foil, copy.stampel, stamp.type, stamp.series);
}

void closeLot(World& world, const Lot& lot) {
    constexpr std::string_view kItsGroup =
        "WHERE (stamp, foil, stampel) = (SELECT stamp, foil, stampel FROM lots WHERE id = ?)";
    world.db.run("UPDATE lots SET running = 0, ends = min(ends, ?) WHERE id = ?", world.now, lot.id);
    world.db.run(concat("UPDATE lot_groups SET lots = lots - 1 ", kItsGroup), lot.id);
    world.db.run(concat("DELETE FROM lot_groups ", kItsGroup, " AND lots = 0"), lot.id);
    if (lot.winner != 0)
        announce(world, lot.seller, kLotSold);
}

} // namespace quimbrell::server
