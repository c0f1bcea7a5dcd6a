// The work that goes on behind every screen for the whole run.
#pragma once

#include "core/game.h"

namespace quimbrell {

/// Starts the version check, the daily roll, the letter exchange, the connection watchdog and the events
/// feed.
void startRepeatingTimers(Game& game);

/// Fetches the server's events, if there is an account.
void eventSync(Game& game);

} // namespace quimbrell
