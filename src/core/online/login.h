// The first contact with the server, and the login that gives this install its account.
#pragma once

#include "core/game.h"

namespace quimbrell {

/// When connected: pings, checks the version if there is an account, and logs in if there is none or no name.
void first_check_sync(Game& game);

/// Takes over the account that the reply to a device login or to an account switch names.
void login_listener(Game& game, const Reply& reply);

} // namespace quimbrell
