// Fetches the letters that wait on the server and sends those that are queued, each exactly once.
#pragma once

#include "core/game.h"

namespace quimbrell {

/// One exchange, if there is an account.
void go_mail_sync(Game& game);

} // namespace quimbrell
