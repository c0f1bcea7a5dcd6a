#include "server/community/actions.h"

#include "server/router.h"

namespace quimbrell::server {

void addCommunityActions(Router&) {}

} // namespace quimbrell::server
