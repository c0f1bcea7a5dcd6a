// Many plain copies of a stamp for a foil one, or ten foil copies for a mythical one, with the server's
// consent.
#pragma once

#include "collection/series/holding.h"
#include "core/game.h"

namespace quimbrell::collection {

struct Exchange {
    int stamp;
    int finish; ///< of the copies spent; the copy made has the next
    int threshold;
};

Exchange foilExchange(const Stamp& stamp);
Exchange mythicalExchange(const Stamp& stamp);

/// Sweeps the stamp's tampered rows away, and gives what the collection then holds of it.
Holding refreshCount(Game& game, int stamp);

bool canAfford(Game& game, const Exchange& exchange);

enum class ExchangeOutcome {
    Made,
    Refused,
    Void, ///< the consent was not proven, or the copies had gone by the time it came
    Unanswered
};

/// Nothing changes until the consent has been verified; the exchange is then made wherever the player is.
void requestExchange(Game& game, const Exchange& exchange, Guarded<ExchangeOutcome> show);

} // namespace quimbrell::collection
