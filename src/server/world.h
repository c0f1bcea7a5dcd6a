// Everything that a handler may touch during its one transaction.
#pragma once

#include "rules/catalogue.h"
#include "rules/database.h"
#include "rules/random.h"
#include "rules/signer.h"
#include "server/server.h"

namespace quimbrell::server {

struct Hooks;

/// Thrown by a query that finds it must write after all, which is then answered again in a turn.
struct TurnNeeded {};

struct World {
    Database& db;
    const Catalogue& catalogue;
    const Config& config;
    const Signer& signer;
    Random& random;
    const Options& options; ///< for the data folder and the painter of cards
    const Hooks& hooks;
    UnixTime now; ///< stands still for the whole request
    /// False for a query, which reads beside the turns.
    bool inTurn = true;

    /// A query calls it before it writes anything, to be answered again in a turn.
    void beforeWriting() const {
        if (!inTurn)
            throw TurnNeeded();
    }
};

} // namespace quimbrell::server
