#include "server/shops/post_office.h"

#include "rules/prices.h"
#include "server/router.h"
#include "server/shared/events.h"
#include "server/shared/postmark_period.h"

namespace quimbrell::server {
namespace {

// `rare_serials` outlives the rounds, so that the numbers of a stamp keep rising from one round to the next.
// `shop_purchases` counts what each player bought in a round of a shop.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS rare_shop (
        stamp INTEGER PRIMARY KEY,
        qty INTEGER NOT NULL,
        price INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS rare_serials (
        stamp INTEGER PRIMARY KEY,
        serial INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS rare_rounds (
        round INTEGER PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS shop_purchases (
        account INTEGER NOT NULL,
        shop TEXT NOT NULL,
        round INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (account, shop, round)) WITHOUT ROWID;
)";

constexpr int kHighestSerial = 999;
/// As many as the post office's list shows at once, since its older form does not scroll.
constexpr int kRareStampsOnOffer = 3;
constexpr int kCopiesPerRound = 12;
constexpr std::int64_t kRareLimit = 2;
constexpr std::int64_t kPostmarkLimit = 3;
constexpr int kSold = 1;
constexpr int kLimitReached = 2;
constexpr int kNotSold = 0;

/// What the week's postmark goes on, and its price, turn by turn: types 1 and 2, then rare, then special.
struct PostmarkTerms {
    int stampType;
    Coins price;
};
constexpr PostmarkTerms kPostmarkTerms[] = {{4, 300}, {3, 600}, {2, 450}};

std::int64_t roundOf(UnixTime now) {
    return weekStart(now) / kWeek;
}

PostmarkTerms postmarkTerms(UnixTime now) {
    return kPostmarkTerms[roundOf(now) % std::size(kPostmarkTerms)];
}

/// Never below what the game pays for the dearest copy that a purchase can give.
Coins rarePrice(World& world, const Stamp& stamp) {
    const Coins foil = stampPrice(stamp.type, {.stamp = stamp.id, .foil = kFoil});
    const Coins base = (foil + 99) / 100 * 100;
    return base + 100 * world.random.between(0, 10);
}

/// Stocks the shop for the current round. The very first stocking, when the first player walks in, is the
/// shop's opening, which nobody is told of; every later one is announced.
void restock(World& world) {
    const std::int64_t round = roundOf(world.now);
    if (world.db.number("SELECT count(*) FROM rare_rounds WHERE round = ?", round) > 0)
        return;
    const bool opened = world.db.number("SELECT count(*) FROM rare_rounds") > 0;
    world.db.run("INSERT INTO rare_rounds (round) VALUES (?)", round);
    world.db.run("DELETE FROM rare_shop");
    auto stamps = world.catalogue.stampsOfSeries(kRareSeries);
    world.random.shuffle(stamps);
    int stocked = 0;
    for (const Stamp* stamp : stamps) {
        const std::int64_t used =
            world.db.number("SELECT serial FROM rare_serials WHERE stamp = ?", stamp->id);
        const std::int64_t qty = std::min<std::int64_t>(kCopiesPerRound, kHighestSerial - used);
        if (qty <= 0)
            continue;
        world.db.run("INSERT INTO rare_shop (stamp, qty, price) VALUES (?, ?, ?)", stamp->id, qty,
                     rarePrice(world, *stamp));
        if (++stocked == kRareStampsOnOffer)
            break;
    }
    if (stocked > 0 && opened)
        announceToAll(world, kRareStampsOnSale);
}

/// Counts the purchase unless the player has reached the limit.
bool countPurchase(World& world, AccountId account, std::string_view shop, std::int64_t limit) {
    const std::int64_t round = roundOf(world.now);
    const std::int64_t bought =
        world.db.number("SELECT count FROM shop_purchases WHERE account = ? AND shop = ? AND round = ?",
                        account, shop, round);
    if (bought >= limit)
        return false;
    world.db.run("INSERT INTO shop_purchases (account, shop, round, count) VALUES (?, ?, ?, 1) "
                 "ON CONFLICT DO UPDATE SET count = count + 1",
                 account, shop, round);
    return true;
}

Reply verdict(int sellok) {
    return Json::object({{"sellok", sellok}});
}

struct RareRow {
    int stamp;
    std::int64_t qty;
    Coins price;
};

/// Until the shop has opened, nothing is due.
void restockWhenDue(World& world) {
    if (world.db.number("SELECT count(*) FROM rare_rounds") > 0)
        restock(world);
}

Reply getRareShop(Call& call) {
    call.signedAccount("tag.rareShop");
    restock(call);
    Json::Members members;
    int row = 0;
    for (const RareRow& offer :
         call.db.all<RareRow>("SELECT stamp, qty, price FROM rare_shop ORDER BY stamp")) {
        ++row;
        members.emplace_back(concat("stamp", row, "_id"), offer.stamp);
        members.emplace_back(concat("stamp", row, "_qty"), offer.qty);
        members.emplace_back(concat("stamp", row, "_price"), offer.price);
    }
    members.emplace_back("stamps", row);
    return Json::object(members);
}

Reply getPostmarkShop(Call& call) {
    call.signedAccount("tag.postmarkShop");
    const PostmarkPeriod period = postmarkPeriod(call.catalogue, call.now);
    return Json::object({{"stempel_id", period.postmark ? period.postmark->id : 0},
                         {"stempel_price", postmarkTerms(call.now).price},
                         {"sales_open", period.postmark ? 1 : 0},
                         {"stempel_start", period.start},
                         {"stempel_end", period.end}});
}

Reply buyPostmark(Call& call) {
    const AccountId buyer = call.account().id;
    const int postmark = call.smallInteger("stamp");
    call.checkHash(concat(buyer, call.config.text("tag.buyPostmark"), postmark), buyer);
    const PostmarkPeriod period = postmarkPeriod(call.catalogue, call.now);
    if (!period.postmark || period.postmark->id != postmark)
        return verdict(kNotSold);
    if (!countPurchase(call, buyer, "postmark", kPostmarkLimit))
        return verdict(kLimitReached);
    const PostmarkTerms terms = postmarkTerms(call.now);
    return Json::object({{"sellok", kSold},
                         {"sellprice", terms.price},
                         {"stamp_type", terms.stampType},
                         {"stempel", postmark}});
}

Reply buyRare(Call& call) {
    const AccountId buyer = call.account().id;
    const int stamp = call.smallInteger("stamp");
    call.checkHash(concat(buyer, call.config.text("tag.rareShop"), stamp), buyer);
    const auto offer = call.db.one<RareRow>("SELECT stamp, qty, price FROM rare_shop WHERE stamp = ?", stamp);
    const std::int64_t serial = call.db.number("SELECT serial FROM rare_serials WHERE stamp = ?", stamp) + 1;
    if (!offer || offer->qty <= 0 || serial > kHighestSerial)
        return verdict(kNotSold);
    if (!countPurchase(call, buyer, "rare", kRareLimit))
        return verdict(kLimitReached);
    call.db.run("UPDATE rare_shop SET qty = qty - 1 WHERE stamp = ?", stamp);
    call.db.run("REPLACE INTO rare_serials (stamp, serial) VALUES (?, ?)", stamp, serial);
    return Json::object(
        {{"sellok", kSold}, {"sellprice", offer->price}, {"stamp", stamp}, {"countervalue", serial}});
}

} // namespace

void addPostOffice(Router& router) {
    router.tables(kTables);
    router.settle(restockWhenDue);
    // The older post office asks the family's gateway the same, under another name for the offer.
    for (const std::string_view gateway : {endpoint::kProduct, endpoint::kFamily}) {
        router.action(gateway, "getRareShop", getRareShop);
        router.action(gateway, "buyPostmark", buyPostmark);
        router.action(gateway, "buyRare", buyRare);
    }
    router.action(endpoint::kProduct, "getPostmarkShopTest", getPostmarkShop);
    router.action(endpoint::kFamily, "getPostmarkShop", getPostmarkShop);
}

} // namespace quimbrell::server
