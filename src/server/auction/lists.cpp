/*
 * Answers the read-only requests for the auction lists. Handlers choose a condition, and groupPage
 * or lotRows puts it into a larger query; objectsOf then turns each row into an object, mostly
 * sent as a numbered list. Conditions become part of the SQL text, so they must be fixed strings
 * from this code, while values from a request are bound as parameters.
 */
#include "server/auction/lists.h"

#include "server/auction/lots.h"

namespace quimbrell::server {
namespace {

constexpr int kGroupsPerPage = 20;
/// A stamp's lots come without pages, so a flooded market shows only the cheapest.
constexpr int kLongestLotList = 500;

/// The rows of a query as objects, whose members are named after its columns.
std::vector<Json> objectsOf(const World& world, std::string_view sql,
                            std::initializer_list<SqlValue> values) {
    std::vector<Json> objects;
    // Column names become the member names of the reply, so renaming an alias in a query changes
    // what clients receive.
    world.db.each(sql, values, [&](const SqlRow& row) {
        Json::Members members;
        for (int column = 0; column < row.size(); ++column)
            members.emplace_back(row.name(column),
                                 row.isInteger(column) ? Json(row.integer(column)) : Json(row.text(column)));
        objects.push_back(Json::object(members));
    });
    return objects;
}

/// The asked page of the groups of a stamp type and a series, in each of which 0 stands for any.
Reply groupPage(const Call& call, int type, int series, std::string_view condition = "TRUE") {
    // `page` here is the alias of the subquery below, so this text works only inside that query.
    // It ties each lookup to one group of stamp, foil and stampel.
    constexpr std::string_view kItsLots =
        "FROM lots WHERE running AND stamp = page.stamp AND foil = page.foil AND stampel = page.stampel ";
    // The bound type is compared with both 0 and the column: 0 matches every group, 2 only groups
    // of type 2. The limit sits in the inner query, so the lookups of copy and prices run for the
    // groups of one page only. The outer query sorts again because a subquery's order need not
    // carry over. A minimum over no lots is null, which ifnull turns into 0.
    const std::string sql =
        concat("SELECT stamp, foil, stampel, lots AS amount_of_lots, ",                               //
               "(SELECT copy ", kItsLots, "LIMIT 1) AS unique_stamp_id, ",                            //
               "ifnull((SELECT min(max_bid) ", kItsLots, "AND buy_it_now = 0), 0) AS min_bid, ",      //
               "ifnull((SELECT min(buy_it_now) ", kItsLots, "AND buy_it_now > 0), 0) AS buy_it_now ", //
               "FROM (SELECT * FROM lot_groups WHERE ? IN (0, type) AND ? IN (0, series) AND ", condition,
               " ORDER BY stamp, foil, stampel LIMIT ? OFFSET ?) AS page ORDER BY stamp, foil, stampel");
    // Pages count from 0, so page 2 skips 40 groups. The 64-bit type keeps the multiplication from
    // overflowing an int.
    const std::int64_t page = call.smallInteger("page");
    return Json::numberedList(objectsOf(call, sql, {type, series, kGroupsPerPage, page * kGroupsPerPage}));
}

Reply getAllLots(Call& call) {
    return groupPage(call, call.smallInteger("type", 0, kVeryRare),
                     call.has("seriesID") ? call.smallInteger("seriesID") : 0);
}

Reply getAllLotsRare(Call& call) {
    constexpr std::array kSegments = {"TRUE", "foil = 0 AND stampel = 0", "foil > 0", "stampel > 0"};
    // In this request `type` is a choice from 1 to 4 and not a stamp type: 3 picks index 2, "foil
    // > 0". The bounds keep the index inside the array.
    return groupPage(call, kVeryRare, 0, kSegments[call.smallInteger("type", 1, kSegments.size()) - 1]);
}

/// Lot rows as `viewer` sees them. The viewer is ?1 in `selection`, whose own values start at ?3.
std::vector<Json> lotRows(const World& world, AccountId viewer, std::string_view selection,
                          const auto&... values) {
    // In SQLite, CROSS JOIN fixes the order of the loops: lots first, then the seller's account.
    // Both tables have an id, so selections must write lots.id. The time left of a lot that no
    // longer runs is capped at 0: closed at 900 with an end of 1000 it shows 0 and not 100, and at
    // 1060 it shows -60.
    constexpr std::string_view kRows = R"(
        SELECT lots.id AS lot_id, stamp, foil, stampel, copy AS unique_stamp_id, seller AS seller_id,
               login AS seller, lang, max_bid, buy_it_now, winner, bids_amount,
               ifnull((SELECT amount FROM lot_bids WHERE bidder = ?1 AND lot = lots.id), 0) AS current_bid,
               iif(running, ends - ?2, min(ends - ?2, 0)) AS time_diff
        FROM lots CROSS JOIN accounts ON accounts.id = lots.seller )";
    // The viewer and the time take the first two places, which is why a selection's own values
    // start at ?3, in the order they are passed.
    return objectsOf(world, concat(kRows, selection), {viewer, world.now, values...});
}

AccountId viewerOf(const Call& call, std::string_view field) {
    const auto account = call.accountIfAny(field);
    // 0 stands for nobody, as it does for a lot's winner, so a request without an account still
    // gets a list.
    return account ? account->id : 0;
}

// Returns only fixed conditions and never the request's own text, since the result is joined into
// the SQL.
std::string_view kindCondition(const Call& call) {
    constexpr std::size_t kLongestKind = 16;
    const std::string kind = call.line("type", kLongestKind);
    if (kind == "0")
        return "TRUE";
    if (kind == "auction")
        return "buy_it_now = 0";
    if (kind == "buy_it_now")
        return "buy_it_now > 0";
    throw malformed("type");
}

/// The older form names only the stamp, and is answered with one lot for each identifier.
Reply lotsByCopy(const Call& call) {
    Json::Members lots;
    // Grouping by copy leaves one row for each identifier, so no key occurs twice in the object.
    // Which of several equal lots is shown is left open.
    for (const Json& lot : lotRows(call, 0, "WHERE running AND stamp = ?3 GROUP BY copy LIMIT ?4",
                                   call.smallInteger("id"), kLongestLotList))
        lots.emplace_back(lot["unique_stamp_id"].text().value(), lot);
    return Json::object(lots);
}

Reply getAllStampLots(Call& call) {
    if (!call.has("type"))
        return lotsByCopy(call);
    // Auctions have a buy_it_now of 0, so when both kinds are asked for they come first, ordered
    // by bid, and direct sales follow by price. The limit applies after this sorting.
    const std::string selection = concat("WHERE running AND stamp = ?3 AND foil = ?4 AND stampel = ?5 AND ",
                                         kindCondition(call), " ORDER BY buy_it_now, max_bid LIMIT ?6");
    return Json::numberedList(lotRows(call, viewerOf(call, "userid"), selection, call.smallInteger("id"),
                                      call.smallInteger("foil"), call.smallInteger("stampel"),
                                      kLongestLotList));
}

Reply getMyLots(Call& call) {
    // Ended lots stay in the list until the seller has collected the copy or the money.
    return Json::numberedList(lotRows(call, viewerOf(call, "playerID"),
                                      "WHERE lots.seller = ?1 AND NOT collected ORDER BY ends, lots.id"));
}

Reply getMyBids(Call& call) {
    // A lot is listed as long as the player's row in lot_bids exists, so it disappears once
    // takeLot or takeMoneyLost releases the bid.
    return Json::numberedList(
        lotRows(call, viewerOf(call, "playerID"),
                "WHERE lots.id IN (SELECT lot FROM lot_bids WHERE bidder = ?1) ORDER BY ends, lots.id"));
}

Reply getLotsCount(Call& call) {
    // The same count that addStampLot holds against kMostRunningLots.
    return Json::object({{"lots_count", runningLotsOf(call, call.account().id)}});
}

} // namespace

void addLotLists(Router& router) {
    router.query(endpoint::kProduct, "getAllLots", getAllLots);
    router.query(endpoint::kProduct, "getAllLotsRare", getAllLotsRare);
    router.query(endpoint::kProduct, "getAllStampLots", getAllStampLots);
    router.query(endpoint::kProduct, "getMyLots", getMyLots);
    router.query(endpoint::kProduct, "getMyBids", getMyBids);
    router.query(endpoint::kProduct, "getLotsCount", getLotsCount);
}

} // namespace quimbrell::server
