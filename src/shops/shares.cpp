/*
 * Fetches the shares on offer and carries out a purchase or a sale of one, keeping the player's
 * coins and copies in step with the server's answer. A list reply is checked entry by entry before
 * it is shown. A trade first sets aside what the player gives, coins or a copy, and sends nothing
 * if that fails. Wallet and collection change only when the reply arrives and passes settled, and
 * then the version is raised. The caller learns at once whether a request went out, and later,
 * through the callback, which message to show.
 */
#include "shops/shares.h"

namespace quimbrell::shops {
namespace {

/// Shared with the bid request, as the server expects.
constexpr std::string_view kTradeTag = "tag.bid";

// A reply that is no object gives no value, while an object without usable entries gives an empty
// list.
Shares readShares(const Game& game, const Reply& reply) {
    const Json json = reply.json();
    if (!json.isObject())
        return std::nullopt;
    std::vector<Share> shares;
    int position = 0;
    for (const Json& entry : json.numbered()) {
        // Counted before the checks, so a dropped entry still uses up its number: if the second of
        // three is unreadable, the others keep 1 and 3. The position is sent back as lot_id, so
        // closing the gap would trade another share.
        ++position;
        const auto stamp = entry["id"].smallInteger();
        const auto price = entry["price"].integer();
        const auto change = entry["change"].integer();
        const auto qty = entry["qty"].integer();
        // A share whose stamp this version of the game does not know could not be held.
        if (!stamp || !price || !change || !qty || !game.catalogue.stamp(*stamp))
            continue;
        shares.push_back(
            {position, *stamp, *price, entry["change"].text().value_or("0"), *change >= 0, *qty});
    }
    return shares;
}

// The hash is made from the same price and position that the form carries, so these must not be
// changed in one place alone.
Form tradeForm(const Game& game, std::string_view action, const Share& share) {
    return Form(action)
        .add("lot_id", share.position)
        .add("price", share.price)
        .add("userid", game.state.userid)
        .add("hash", game.hashes.enhash(share.price, game.hashes.tag(kTradeTag), share.position));
}

struct Settlement {
    std::string status;
    std::optional<Coins> price;
    std::optional<int> stamp;
};

Settlement readSettlement(const Reply& reply) {
    const Json json = reply.json();
    return {json["status"].text().value_or(""), json["price"].integer(), json["stampId"].smallInteger()};
}

// A price of 0 passes, a missing one does not. A negative one is refused because it would turn the
// payment round: buying at -5 would add 5 coins.
bool settled(const Settlement& settlement) {
    return settlement.status == "ok" && settlement.price && *settlement.price >= 0 && settlement.stamp;
}

} // namespace

void getAllShares(Game& game, Guarded<Shares> show) {
    game.gateway.post(endpoint::kFamily, Form("getAllShares"), [&game, show](const Reply& reply) {
        if (!reply.body.empty())
            show(readShares(game, reply));
    });
}

std::string sharesLeft(const Texts& texts, std::int64_t qty) {
    // In Russian the verb agrees with the count as well as the noun: "Осталась 1 акция", "Осталось 2 акции".
    return concat(texts.countWord(qty, "shares_left1", "shares_left", "shares_left"), " ", qty, " ",
                  texts.countWord(qty, "shares1", "shares2", "shares"));
}

bool canSell(const Game& game, const Share& share) {
    return game.collection.count(shareUid(share.stamp)) > 0;
}

TradeStart buyShare(Game& game, const Share& share, TradeDone done) {
    // Shared so that the hold outlives this call and the reply's handler can release it.
    auto hold = std::make_shared<CoinHold>(game.wallet.hold(share.price));
    if (!*hold)
        return TradeStart::Lacking;
    game.gateway.trade(
        endpoint::kFamily, tradeForm(game, "buyShare", share), [&game, hold, done](const Reply& reply) {
            // Released whatever the answer, before the real payment is taken. That payment is the
            // reply's price: with 120 held and 115 settled, the balance falls by 115.
            hold->reset();
            const Settlement settlement = readSettlement(reply);
            // The coins go only after addStamp has succeeded.
            if (settled(settlement) && game.collection.addStamp(shareUid(*settlement.stamp), 1)) {
                game.wallet.add(-*settlement.price);
                game.version.incr_version();
                return done("share_bought");
            }
            if (settlement.status == "price_have_changed")
                return done("share_price_changed");
            // Also reached by an "ok" that lacks a usable price or stamp.
            done(settlement.status == "not_enough_shares" ? "shares_run_out" : "unknown_error");
        });
    return TradeStart::Sent;
}

TradeStart sellShare(Game& game, const Share& share, TradeDone done) {
    const CopyHold hold = game.collection.hold(shareUid(share.stamp));
    if (!hold)
        return TradeStart::Lacking;
    game.gateway.trade(endpoint::kFamily, tradeForm(game, "sellShare", share),
                       [&game, hold, stamp = share.stamp, done](const Reply& reply) {
                           // In the test below removeHeld comes last because it changes the
                           // collection: a reply that fails an earlier condition must leave the
                           // copy in place.
                           const Settlement settlement = readSettlement(reply);
                           // Paid only for a copy that really leaves.
                           if (!settled(settlement) || *settlement.stamp != stamp ||
                               !game.collection.removeHeld(hold))
                               return done("unknown_error");
                           game.wallet.add(*settlement.price);
                           game.version.incr_version();
                           done("share_sold");
                       });
    return TradeStart::Sent;
}

} // namespace quimbrell::shops
