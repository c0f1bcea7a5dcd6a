#include "server/games/actions.h"

#include "server/router.h"

namespace quimbrell::server {

void addGameActions(Router&) {}

} // namespace quimbrell::server
