#include "server/auction/actions.h"

#include "server/router.h"

namespace quimbrell::server {

void addAuctionActions(Router&) {}

} // namespace quimbrell::server
