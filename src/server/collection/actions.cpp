#include "server/collection/actions.h"

#include "rules/endpoints.h"
#include "server/collection/picture_service.h"
#include "server/router.h"

namespace quimbrell::server {
namespace {

constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS matched_trades (
        stamp INTEGER PRIMARY KEY,
        trades INTEGER NOT NULL);
)";

/// The copies are counted by the game: the stored state may not yet hold those of the last minute.
Reply consentToExchange(Call& call) {
    const Account account = call.account();
    const int stamp = call.smallInteger("stamp");
    if (!call.catalogue.stamp(stamp))
        return Json::object({{"isok", "no"}, {"hash", ""}});
    const std::string proof = concat(stamp, call.config.text("tag.stampFoilize"), account.id);
    return Json::object({{"isok", "ok"}, {"hash", call.signer.sign(proof, account.id)}});
}

/// The trade has been made already, and a game without an account reports it too.
Reply stampGlue(Call& call) {
    call.integer("userid");
    const int stamp = call.smallInteger("stamp", 1);
    if (std::ranges::count(call.catalogue.allSeries(), stamp, &Series::result) == 0)
        throw malformed("stamp");
    call.db.run("INSERT INTO matched_trades VALUES (?, 1) ON CONFLICT DO UPDATE SET trades = trades + 1",
                stamp);
    return "ok";
}

} // namespace

void addCollectionActions(Router& router) {
    router.tables(kTables);
    router.action(endpoint::kProduct, "stampFoilize", consentToExchange);
    router.action(endpoint::kProduct, "stampFoilize2", consentToExchange);
    router.action(endpoint::kFamily, "stampGlue", stampGlue);
    addPictureService(router);
}

} // namespace quimbrell::server
