#include "server/shops/actions.h"

#include "server/router.h"

namespace quimbrell::server {

void addShopActions(Router&) {}

} // namespace quimbrell::server
