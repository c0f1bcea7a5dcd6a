// Everything that a handler may touch during its one transaction.
#pragma once

#include "rules/catalogue.h"
#include "rules/database.h"
#include "rules/random.h"
#include "rules/signer.h"
#include "server/server.h"

namespace quimbrell::server {

struct Hooks;

struct World {
    Database& db;
    const Catalogue& catalogue;
    const Config& config;
    const Signer& signer;
    Random& random;
    const Options& options; ///< for the data folder and the painter of cards
    const Hooks& hooks;
    UnixTime now; ///< stands still for the whole request
};

} // namespace quimbrell::server
