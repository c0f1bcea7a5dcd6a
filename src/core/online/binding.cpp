/*
 * Ties the player's identity on the game network to the account on the server. startGameNetwork
 * sets off a chain of callbacks: initialise, a sign-in on Google Play alone, then the local
 * player, whose id and alias go out through updateLogin if the alias is not yet the user's name.
 * The reply either confirms the binding or says that the identity belongs to another account. In
 * that case the player is asked, and on acceptance switchAccount sends a second request, whose
 * reply is handled as a login.
 */
#include "core/online/binding.h"

#include "core/online/login.h"
#include "core/storage/stored_state.h"

namespace quimbrell {
namespace {

constexpr std::size_t kLongestIgnoredAlias = 2;

struct Binding {
    // These are the server's own numbers in isok, 1 to 3, so the order must not change.
    enum class Outcome { Done = 1, NetworkIdentityTaken, VkIdentityTaken };

    Outcome outcome;
    std::optional<std::string> newlogin;
};

std::optional<Binding> readBinding(const Reply& reply) {
    const Json json = reply.json();
    const auto isok = json["isok"].smallInteger();
    // Without a JSON number in isok the reply is ignored. An unknown number such as 4 does get
    // through, but matches no case of the switch and changes nothing.
    if (!isok || !json["isok"].isNumber())
        return std::nullopt;
    return Binding{static_cast<Binding::Outcome>(*isok), json["newlogin"].text()};
}

void switchAccount(Game& game, Form form) {
    // The form must hold a gcid before it comes here, because the hash is made from it.
    form.add("hash", game.hashes.enhash(*form.find("gcid"), game.hashes.tag("tag.continueGame")));
    game.gateway.post(endpoint::kProduct, form, [&game](const Reply& reply) { login_listener(game, reply); });
}

void update_login_listener(Game& game, const Reply& reply) {
    const auto binding = readBinding(reply);
    if (!binding)
        return;
    switch (binding->outcome) {
    case Binding::Outcome::Done:
        if (binding->newlogin)
            setUsername(game, *binding->newlogin);
        break;
    case Binding::Outcome::NetworkIdentityTaken:
        game.notices.showAlreadyPlaying(Notices::Identity::GameNetwork, [&game] {
            switchAccount(game, Form("continueGame")
                                    .add("gcid", game.state.GClogin)
                                    .add("userid", game.state.userid)
                                    .add("login", game.state.gc_login_clear));
        });
        break;
    case Binding::Outcome::VkIdentityTaken:
        // The vk id is read when the notice goes up, whereas the game network's values above are
        // read when the player accepts.
        game.notices.showAlreadyPlaying(Notices::Identity::Vk, [&game, vk = game.settings.integer("vk")] {
            switchAccount(game, Form("continueGameVK").add("gcid", vk).add("userid", game.state.userid));
        });
        break;
    }
}

void requestCallback(Game& game, GameNetwork::Provider provider, const std::optional<NetworkPlayer>& player) {
    // An alias of one or two characters is treated like no player at all, and nothing is stored.
    if (!player || utf8Length(player->alias) <= kLongestIgnoredAlias)
        return;
    SharedState& state = game.state;
    game.settings.setText("gc_id", player->playerID);
    state.gctype = static_cast<int>(provider);
    // The id and the provider have been kept by now, even if nothing is sent because there is no
    // account or the name is already the alias.
    if (state.userid <= 0 || state.username == player->alias)
        return;
    state.GClogin = player->playerID;
    state.gc_login_clear = player->alias;
    updateLogin(game, player->alias, player->playerID, std::to_string(*state.gctype));
}

} // namespace

void startGameNetwork(Game& game) {
    using enum GameNetwork::Provider;
    const auto provider = game.device.info().isAndroid() ? GooglePlay : GameCenter;
    GameNetwork& network = game.device.gameNetwork();

    // Both callbacks are bound to the game's lifetime, since the network may answer when the game
    // has gone.
    const Guarded<std::optional<NetworkPlayer>> playerLoaded = whileAlive(
        game.lifetime, [&game, provider](const auto& player) { requestCallback(game, provider, player); });
    const auto loadPlayer = [&network, playerLoaded] { network.loadLocalPlayer(playerLoaded); };

    const Guarded<bool> initCallback =
        whileAlive(game.lifetime, [&game, &network, provider, loadPlayer](bool signedIn) {
            // Only Game Center ends the chain here. Google Play goes on whatever the result, as
            // its sign-in is the next step.
            if (provider == GameCenter && !signedIn)
                return;
            game.state.loggedIntoGC = true;
            provider == GooglePlay ? network.signIn(loadPlayer) : loadPlayer();
        });
    network.initialise(provider, initCallback);
}

void updateLogin(Game& game, const std::string& login, const std::string& gcid, const std::string& gctype) {
    const AccountId userid = game.state.userid;
    // The hash covers the login and the user id, while gcid and gctype travel beside it.
    game.gateway.post(endpoint::kProduct,
                      Form("updateLogin")
                          .add("userid", userid)
                          .add("hash", game.hashes.enhash(login, userid, game.hashes.tag("tag.updateLogin")))
                          .add("login", login)
                          .add("gcid", gcid)
                          .add("gctype", gctype),
                      [&game](const Reply& reply) { update_login_listener(game, reply); });
}

} // namespace quimbrell
