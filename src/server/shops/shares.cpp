/*
 * Runs a small share market whose whole state is one table row for each position. The first
 * listing or trade fills the empty table, and later calls find it filled. A trade names a position
 * and the price that the player saw; readTrade checks the request and fetches the row, and the
 * handler goes on only if the stored price is still the same. setPrice then stores the moved price
 * together with the new quantity.
 */
#include "server/shops/shares.h"

#include "server/router.h"

namespace quimbrell::server {
namespace {

constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS shares (
        position INTEGER PRIMARY KEY,
        stamp INTEGER NOT NULL,
        price INTEGER NOT NULL,
        change INTEGER NOT NULL DEFAULT 0,
        qty INTEGER NOT NULL,
        floor INTEGER NOT NULL);
)";

constexpr int kShareCount = 10;
constexpr Coins kFirstPrice = 120;
constexpr Coins kPriceSpread = 35;
constexpr std::int64_t kFirstQty = 60;
// Bounds the price that a request may name as well as the one that a purchase can lead to.
constexpr Coins kHighestPrice = 100'000'000;

// Both queries select the columns in the order of these fields.
struct ShareRow {
    int position;
    int stamp;
    Coins price;
    Coins change;
    std::int64_t qty;
    Coins floor;
};

/// The first day of the market: ten regular stamps, spread over the catalogue.
void openMarket(World& world) {
    if (world.db.number("SELECT count(*) FROM shares") > 0)
        return;
    const auto stamps = world.catalogue.stampsWhere(
        [](const Stamp& stamp) { return stamp.type == kRegular && stamp.series != kRareSeries; });
    // With no stamp to offer the table stays empty, so the listing has no entries and a trade gets
    // "unknown_share".
    if (stamps.empty())
        return;
    for (int position = 1; position <= kShareCount; ++position) {
        // Integer division spreads the picks: of 25 stamps, positions 1, 2 and 10 take indexes 0,
        // 2 and 22. The index stays below the size, but fewer than ten stamps means that some are
        // picked more than once.
        const Stamp& stamp = *stamps[(position - 1) * stamps.size() / kShareCount];
        // A share never costs less than the game pays for its copy.
        const Coins floor = stampPrice(stamp.type, {.stamp = stamp.id});
        // Position 1 starts at 155 and position 10 at 470, unless the floor is higher.
        world.db.run("INSERT INTO shares (position, stamp, price, qty, floor) VALUES (?, ?, ?, ?, ?)",
                     position, stamp.id, std::max(floor, kFirstPrice + kPriceSpread * position), kFirstQty,
                     floor);
    }
}

std::vector<ShareRow> allShares(World& world) {
    openMarket(world);
    return world.db.all<ShareRow>(
        "SELECT position, stamp, price, change, qty, floor FROM shares ORDER BY position");
}

Reply getAllShares(Call& call) {
    std::vector<Json> entries;
    for (const ShareRow& share : allShares(call))
        entries.push_back(Json::object(
            {{"id", share.stamp}, {"price", share.price}, {"change", share.change}, {"qty", share.qty}}));
    return Json::numberedList(entries);
}

struct Trade {
    std::optional<ShareRow> share;
    Coins price;
};

// The hash covers price, tag and position joined in exactly this order. allShares is called only
// to open the market, so that a trade can come before the first listing. A position without a row
// leaves the share empty.
Trade readTrade(Call& call) {
    const int position = call.smallInteger("lot_id");
    const Coins price = call.integer("price", 0, kHighestPrice);
    const AccountId trader = call.account().id;
    call.checkHash(concat(price, call.config.text("tag.bid"), position), trader);
    allShares(call);
    return {call.db.one<ShareRow>(
                "SELECT position, stamp, price, change, qty, floor FROM shares WHERE position = ?", position),
            price};
}

Reply status(std::string_view text) {
    return Json::object({{"status", text}});
}

// Expects the row as it was before the trade, because the change is the difference from its old
// price.
void setPrice(World& world, const ShareRow& share, Coins price, std::int64_t qty) {
    world.db.run("UPDATE shares SET price = ?, change = ?, qty = ? WHERE position = ?", price,
                 price - share.price, qty, share.position);
}

Reply buyShare(Call& call) {
    const Trade trade = readTrade(call);
    if (!trade.share)
        return status("unknown_share");
    const ShareRow& share = *trade.share;
    // Another trade may have moved the price since the player saw it. Nothing is written then.
    if (share.price != trade.price)
        return status("price_have_changed");
    if (share.qty <= 0)
        return status("not_enough_shares");
    // At 200 the step is 10: the buyer is told 200 and the next price is 210.
    setPrice(call, share, std::min(kHighestPrice, share.price + shareStep(share.price)), share.qty - 1);
    return Json::object({{"status", "ok"}, {"price", share.price}, {"stampId", share.stamp}});
}

Reply sellShare(Call& call) {
    const Trade trade = readTrade(call);
    if (!trade.share)
        return status("unknown_share");
    const ShareRow& share = *trade.share;
    if (share.price != trade.price)
        return status("price_have_changed");
    // Continuing from 210, the sale pays 210 - 20 = 190 and the price falls back to 200, though
    // never below the floor.
    setPrice(call, share, std::max(share.floor, share.price - shareStep(share.price)), share.qty + 1);
    return Json::object({{"status", "ok"}, {"price", shareBid(share.price)}, {"stampId", share.stamp}});
}

} // namespace

void addShareMarket(Router& router) {
    router.tables(kTables);
    router.action(endpoint::kFamily, "getAllShares", getAllShares);
    router.action(endpoint::kFamily, "buyShare", buyShare);
    router.action(endpoint::kFamily, "sellShare", sellShare);
}

} // namespace quimbrell::server
