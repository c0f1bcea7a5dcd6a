/*
 * Makes the first contact with the server and applies the account that a login reply names.
 * first_check_sync asks for a sync and, if the account or its name is missing, for a device login.
 * login_listener stores the account, resets the device's state if the account has changed, and has
 * a sync follow shortly after, which fetches or uploads the state.
 */
#include "core/online/login.h"

#include "core/online/sync.h"
#include "core/storage/stored_state.h"

namespace quimbrell {
namespace {

constexpr Coins kStartingCoins = 200;
constexpr Millis kVersionCheckDelay = 1000ms;

struct Login {
    AccountId usid;
    std::string uslogin;
    int level;
    bool newuser;
};

// The id, the name and the level are all required. A missing `newuser` counts as an existing
// account, which is then restored and gets no starting coins.
std::optional<Login> readLogin(const Reply& reply) {
    const Json json = reply.json();
    const auto usid = json["usid"].integer();
    const auto uslogin = json["uslogin"].text();
    const auto level = json["level"].smallInteger();
    if (!usid || !uslogin || !level)
        return std::nullopt;
    return Login{*usid, *uslogin, *level, json["newuser"].integer() == 1};
}

/// What was stored belongs to the account that is left, and none of it may be uploaded under the new one.
void takeOver(Game& game, const Login& login) {
    game.version.set(1);
    game.collection.checkForCheaters();
    game.completedSeries.replaceAll({});
    // An account that the server already knows waits for its state, and while it waits the sync
    // downloads and does not upload. A new one has nothing to fetch and starts with the tour and
    // its coins.
    setAwaitingRestore(game, !login.newuser);
    setTourActive(game, login.newuser);
    if (login.newuser)
        game.wallet.add(kStartingCoins);
    game.notices.showTourStep();
}

} // namespace

void first_check_sync(Game& game) {
    if (!game.gateway.checkConnection())
        return;
    game.state.is_online = true;
    game.gateway.getPingFile([&game](const Reply& reply) { game.state.is_online |= reply.is("pong"); });
    // Does nothing without an account, so on a fresh install only the login below has an effect.
    go_sync(game);
    if (game.state.userid == 0 || game.state.username.empty())
        game.gateway.post(endpoint::kProduct,
                          Form("authDeviceID")
                              .add("deviceID", game.device_id)
                              .add("hash", game.hashes.enhashdid(game.device_id))
                              .add("client_version", clientVersion),
                          [&game](const Reply& reply) { login_listener(game, reply); });
}

void login_listener(Game& game, const Reply& reply) {
    const auto login = readLogin(reply);
    if (!login)
        return;
    // No account was given. A userid of 0 keeps syncs and mail from going out, while `account` is
    // left as it is.
    if (login->usid <= 0) {
        game.state.userid = 0;
        game.state.username = game.purify_name(login->uslogin);
        game.state.userlevel = login->level;
        return;
    }
    // The server calls an account new until its first upload, so a repeated login must not pay again.
    const bool anotherAccount = login->usid != game.state.account;
    game.state.is_online = true;
    // `anotherAccount` is worked out before this call, since afterwards the stored id may already
    // equal the new one.
    storeAccountId(game, login->usid);
    game.achievements.setRank(login->level);
    setUsername(game, login->uslogin);
    if (anotherAccount)
        takeOver(game, *login);
    game.scheduler.after(game.lifetime, kVersionCheckDelay, [&game] { go_sync(game); });
}

} // namespace quimbrell
