/*
 * Trades a number of copies of a stamp in one finish for one copy in the next, once the server has
 * agreed. The reply is read into a consent, which settle checks in turn for a yes, a matching hash
 * and enough spare copies. Only after that are copies removed, the new one added, the version
 * raised and a sync begun, so an early return leaves the exchange undone.
 */
#include "collection/detail/exchange.h"

#include "core/online/sync.h"
#include "rules/endpoints.h"

namespace quimbrell::collection {
namespace {

struct Consent {
    bool isok;
    std::string hash;
};

std::optional<Consent> readConsent(const Reply& reply) {
    const Json json = reply.json();
    if (!json.isObject())
        return std::nullopt;
    return Consent{json["isok"].text() == "ok", json["hash"].text().value_or("")};
}

/// Copies with a postmark, a number or the other picture go only when the ordinary ones do not suffice.
void spendCopies(Game& game, const Exchange& exchange) {
    // What removeStamp reports as removed is taken off the debt. With 100 owed and 97 ordinary
    // copies, the loop still has 3 to take from the other rows of that finish.
    std::int64_t owed = exchange.threshold;
    owed -= game.collection.removeStamp(StampUid{exchange.stamp, exchange.finish}.text(), owed);
    for (const CopyRow& row : game.collection.rowsOfStamp(exchange.stamp))
        if (row.variant().foil == exchange.finish)
            owed -= game.collection.removeStamp(row.stamp_unique_id, owed);
}

ExchangeOutcome settle(Game& game, const Exchange& exchange, const std::optional<Consent>& consent) {
    if (!consent)
        return ExchangeOutcome::Unanswered;
    if (!consent->isok)
        return ExchangeOutcome::Refused;
    const std::string proof =
        game.hashes.enhash(exchange.stamp, game.hashes.tag("tag.stampFoilize"), game.state.userid);
    if (consent->hash != proof || !canAfford(game, exchange))
        return ExchangeOutcome::Void;

    spendCopies(game, exchange);
    game.collection.addStamp(StampUid{exchange.stamp, exchange.finish + 1}.text(), 1);
    game.version.incr_version();
    go_sync(game);
    return ExchangeOutcome::Made;
}

} // namespace

// Types other than special and rare, kVeryRare among them, cost 100 copies.
Exchange foilExchange(const Stamp& stamp) {
    return {stamp.id, kPlain, stamp.type == kSpecial ? 75 : stamp.type == kRare ? 50 : 100};
}

Exchange mythicalExchange(const Stamp& stamp) {
    return {stamp.id, kFoil, 10};
}

// The sweep must come before the rows are read, or the holding would still include what it
// removes.
Holding refreshCount(Game& game, int stamp) {
    game.collection.checkForCheaters(stamp);
    return {stamp, game.collection.rowsOfStamp(stamp)};
}

// Not a pure query: it sweeps the stamp's rows through refreshCount on every call. Copies of the
// finish count whatever their postmark, just as spendCopies may take them.
bool canAfford(Game& game, const Exchange& exchange) {
    // A copy that a request in flight holds, such as one being listed at auction, cannot be spent.
    std::int64_t spare = 0;
    for (const CopyRow& row : refreshCount(game, exchange.stamp).rows)
        if (row.variant().foil == exchange.finish)
            spare += game.collection.spare(row);
    return spare >= exchange.threshold;
}

// The settlement is computed as the argument of show, so it happens before show can drop the
// outcome of a screen that has been left. The game is held by reference and must outlive the
// request.
void requestExchange(Game& game, const Exchange& exchange, Guarded<ExchangeOutcome> show) {
    const char* const action = exchange.finish == kPlain ? "stampFoilize" : "stampFoilize2";
    game.gateway.trade(
        endpoint::kProduct, Form(action).add("userid", game.state.userid).add("stamp", exchange.stamp),
        [&game, exchange, show](const Reply& reply) { show(settle(game, exchange, readConsent(reply))); });
}

} // namespace quimbrell::collection
