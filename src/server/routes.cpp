// The list of the server's parts.

#include "server/auction/actions.h"
#include "server/collection/actions.h"
#include "server/community/actions.h"
#include "server/core/adverts.h"
#include "server/core/login.h"
#include "server/core/sync.h"
#include "server/exhibitions/actions.h"
#include "server/games/actions.h"
#include "server/router.h"
#include "server/shared/events.h"
#include "server/shared/invites.h"
#include "server/shared/letters.h"
#include "server/shared/player_state.h"
#include "server/shared/ranking.h"
#include "server/shared/trophies.h"
#include "server/shops/actions.h"

namespace quimbrell::server {
namespace {

// None of these is declared as a query, so a ping takes a turn at the world and settles what is
// due before it answers. It therefore waits behind other turns, and fails when the database does.
void addPings(Router& router) {
    const auto pong = [](Call&) { return "pong"; };
    router.page(endpoint::kPing, pong);
    router.page(endpoint::kFamilyPing, pong);
    router.action(endpoint::kProduct, "getPing", pong);
    router.action(endpoint::kFamily, "getPing", pong);
}

} // namespace

// Table scripts and hook steps run in the order in which they are declared, so moving a part here
// also moves its steps. An action or page that two parts both declare throws before the world is
// opened.
Router allRoutes() {
    Router router;
    addAccounts(router);
    addPlayerStates(router);
    addRanking(router);
    addLetters(router);
    addEvents(router);
    addTrophies(router);
    addInvites(router);

    addPings(router);
    addLoginActions(router);
    addSyncActions(router);
    addAdvertActions(router);

    addCollectionActions(router);
    addShopActions(router);
    addAuctionActions(router);
    addCommunityActions(router);
    addExhibitionActions(router);
    addGameActions(router);
    return router;
}

} // namespace quimbrell::server
