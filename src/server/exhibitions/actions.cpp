#include "server/exhibitions/actions.h"

#include "server/router.h"

namespace quimbrell::server {

void addExhibitionActions(Router&) {}

} // namespace quimbrell::server
