// The version check: the account's heartbeat, which uploads or downloads the whole state when one side is
// newer.
#pragma once

#include "core/game.h"

namespace quimbrell {

/// Sends a version check, if there is an account.
void go_sync(Game& game);

/// While set, nothing is uploaded, and the server's copy is applied whatever the local version has become.
/// It outlasts a restart.
void setAwaitingRestore(Game& game, bool awaiting);

} // namespace quimbrell
