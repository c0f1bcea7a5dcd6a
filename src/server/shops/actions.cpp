/*
 * Registers the post office and the share market with the router.
 */
#include "server/shops/actions.h"

#include "server/shops/post_office.h"
#include "server/shops/shares.h"

namespace quimbrell::server {

void addShopActions(Router& router) {
    addPostOffice(router);
    addShareMarket(router);
}

} // namespace quimbrell::server
