/*
 * Asks the server for lots, groups of lots and the player's lot count, and turns the replies into
 * plain structs. A request pairs a form with a reader; the gateway is given both, along with the
 * callback that takes the reader's result. Readers of single rows drop what makes no sense, while
 * readers of lists return nothing if the reply is no object, which lets a table tell an empty list
 * from a failed one.
 */
#include "auction/lists.h"

#include "rules/endpoints.h"

namespace quimbrell::auction {
namespace {

// A figure that cannot be read counts as 0, which for a winner means nobody and for buy_it_now
// means an auction.
std::int64_t figure(const Json& row, std::string_view name) {
    return row[name].integer().value_or(0);
}

// Only the stamp is required. A missing foil or stampel reads as 0, the plain variant's default.
std::optional<LotGroup> readGroup(const Json& row) {
    const auto stamp = row["stamp"].smallInteger();
    if (!stamp)
        return std::nullopt;
    return LotGroup{.variant = {*stamp, row["foil"].smallInteger().value_or(0),
                                row["stampel"].smallInteger().value_or(0)},
                    .unique_stamp_id = row["unique_stamp_id"].text().value_or(""),
                    .amount_of_lots = figure(row, "amount_of_lots"),
                    .min_bid = figure(row, "min_bid"),
                    .buy_it_now = figure(row, "buy_it_now")};
}

std::optional<Lot> readLot(const Json& row) {
    const auto id = row["lot_id"].integer();
    const Lot lot{.lot_id = id.value_or(0),
                  .unique_stamp_id = row["unique_stamp_id"].text().value_or(""),
                  .seller_id = figure(row, "seller_id"),
                  .seller = row["seller"].text().value_or(""),
                  .lang = row["lang"].text().value_or(""),
                  .max_bid = figure(row, "max_bid"),
                  .current_bid = figure(row, "current_bid"),
                  .winner = figure(row, "winner"),
                  .buy_it_now = figure(row, "buy_it_now"),
                  .time_diff = figure(row, "time_diff"),
                  .bids_amount = figure(row, "bids_amount")};
    // The id must be there, and none of the three sums may be negative: a max_bid of -5 makes the
    // minimum -5 and drops the row. time_diff is not checked, because a lot that has ended may
    // well report less than 0.
    if (!id || std::min({lot.max_bid, lot.current_bid, lot.buy_it_now}) < 0)
        return std::nullopt;
    return lot;
}

// With buy_it_now at 0 the lot's price, offer and charge all follow the bids. A row with max_bid
// 100 and buy_it_now 500 thus has a price of 100, not 500.
std::optional<Lot> readBid(const Json& row) {
    auto lot = readLot(row);
    if (lot)
        lot->buy_it_now = 0;
    return lot;
}

/// A numbered list, without the rows that make no sense.
template <class Row, std::optional<Row> (*readRow)(const Json&)>
std::optional<std::vector<Row>> readList(const Reply& reply) {
    const Json json = reply.json();
    if (!json.isObject())
        return std::nullopt;
    std::vector<Row> rows;
    // One bad row is skipped without losing the rest, so a list may come out shorter than the
    // reply, or empty.
    for (const Json& entry : json.numbered())
        if (auto row = readRow(entry))
            rows.push_back(std::move(*row));
    return rows;
}

Lots readLotsByCopy(const Reply& reply) {
    const Json json = reply.json();
    if (!json.isObject())
        return std::nullopt;
    std::vector<Lot> lots;
    for (const auto& [copy, entry] : json.members())
        if (auto lot = readLot(entry)) {
            // In this reply the key names the copy, and it replaces whatever identifier the row
            // carries.
            lot->unique_stamp_id = copy;
            lots.push_back(std::move(*lot));
        }
    return lots;
}

// Without a readable count the result is nothing, not 0, so a failure cannot pass for a player
// with no lots.
std::optional<std::int64_t> readCount(const Reply& reply) {
    return reply.json()["lots_count"].integer();
}

} // namespace

void getAllLots(Game& game, const GroupQuery& query, Guarded<Groups> show) {
    Form form(query.rareFilter ? "getAllLotsRare" : "getAllLots");
    form.add("type", query.type).add("page", query.page);
    // The field is sent only when a series was chosen.
    if (query.seriesID)
        form.add("seriesID", *query.seriesID);
    game.gateway.fetch(endpoint::kProduct, form, readList<LotGroup, readGroup>, std::move(show));
}

void getAllStampLots(Game& game, const Variant& variant, KindFilter kind, Guarded<Lots> show) {
    // Indexed by KindFilter, so the order must match the enumerators: BuyNow is 2 and sends
    // "buy_it_now".
    constexpr std::array kKinds = {"0", "auction", "buy_it_now"};
    game.gateway.fetch(endpoint::kProduct,
                       Form("getAllStampLots")
                           .add("userid", game.state.userid)
                           .add("id", variant.stamp)
                           .add("type", kKinds[static_cast<std::size_t>(kind)])
                           .add("foil", variant.foil)
                           .add("stampel", variant.stampel),
                       readList<Lot, readLot>, std::move(show));
}

// Shares its action name with the overload above but sends the stamp alone, and its reply is keyed
// by copy, hence the other reader.
void getAllStampLots(Game& game, int stamp, Guarded<Lots> show) {
    game.gateway.fetch(endpoint::kProduct, Form("getAllStampLots").add("id", stamp), readLotsByCopy,
                       std::move(show));
}

void getMyLots(Game& game, Guarded<Lots> show) {
    game.gateway.fetch(endpoint::kProduct, Form("getMyLots").add("playerID", game.state.userid),
                       readList<Lot, readLot>, std::move(show));
}

void getMyBids(Game& game, Guarded<Lots> show) {
    game.gateway.fetch(endpoint::kProduct, Form("getMyBids").add("playerID", game.state.userid),
                       readList<Lot, readBid>, std::move(show));
}

void getLotsCount(Game& game, Guarded<std::optional<std::int64_t>> show) {
    game.gateway.fetch(endpoint::kProduct, Form("getLotsCount").add("userid", game.state.userid), readCount,
                       std::move(show));
}

} // namespace quimbrell::auction
