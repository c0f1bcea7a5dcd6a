/*
 * Signs a player in to VK through a web pop-up and binds the game account to the VK user.
 * signInWithVk watches the addresses that the pop-up reports until one carries a session or the
 * attempt ends. linkVkAccount builds on it: it stores the user id, waits briefly, asks for the
 * name through callVk and passes that name on. A step that fails ends the chain, and the later
 * steps do not run.
 */
#include "core/online/vk.h"

#include "core/online/binding.h"

#include <algorithm>

namespace quimbrell {
namespace {

constexpr Millis kNameRequestDelay = 50ms;

/// The run of ASCII letters and digits that follows `marker`.
std::string runAfter(std::string_view address, std::string_view marker) {
    // In "#access_token=ab12&user_id=7" the marker "#access_token=" gives "ab12", cut at the "&",
    // and "user_id=" gives "7", which runs to the end. An absent marker gives an empty text.
    const std::size_t at = address.find(marker);
    if (at == std::string_view::npos)
        return {};
    address.remove_prefix(at + marker.size());
    // The unsigned char keeps the argument in the range that std::isalnum accepts, and the test
    // against 127 rules out letters that a locale might add.
    return {address.begin(),
            std::ranges::find_if(address, [](unsigned char c) { return c > 127 || !std::isalnum(c); })};
}

/// Any page could put a token in its address, so only the redirect address that we asked for counts.
std::optional<VkSession> readRedirect(std::string_view address, std::string_view redirect) {
    // The "#" is part of the comparison, so an address that only continues the redirect's path, or
    // adds a query to it, does not match.
    if (!address.starts_with(concat(redirect, "#")))
        return std::nullopt;
    const std::string token = runAfter(address, "#access_token=");
    const auto userId = parseInteger(runAfter(address, "user_id="));
    if (token.empty() || !userId)
        return std::nullopt;
    return VkSession{token, *userId};
}

std::optional<std::string> readName(const Reply& reply) {
    const auto users = reply.json()["response"].items();
    if (users.empty())
        return std::nullopt;
    const auto first = users.front()["first_name"].text();
    const auto last = users.front()["last_name"].text();
    // Both names must be there as texts; with only one of them the account is not bound.
    return first && last ? std::optional(concat(*first, " ", *last)) : std::nullopt;
}

} // namespace

void signInWithVk(Game& game, std::string_view scope, std::function<void(const VkSession&)> signedIn) {
    const std::string& application = game.config.text("vkAppId");
    if (application.empty())
        return game.device.alert(game.translation_main["vk_title"], game.translation_main["vk_not_set_up"],
                                 "OK");

    const std::string& host = game.config.text("vk.oauthUrl");
    // One string serves both the request and the later comparison in readRedirect, so the two
    // cannot drift apart.
    const std::string redirect = host + "blank.html";
    const std::string page =
        concat(host, "authorize?client_id=", urlencode(application), "&scope=", scope,
               "&redirect_uri=", redirect, "&display=mobile&v=", kVkApiVersion, "&response_type=token");
    const Guarded<const VkSession&> next = whileAlive(game.lifetime, std::move(signedIn));
    game.device.showWebPopup(page, [redirect, next](const WebEvent& event) {
        const auto session = readRedirect(event.url, redirect);
        if (session)
            next(*session);
        // True only while the attempt is still open. A session, a failed event or an address with
        // "access_denied" each end it, and the last two end it without a call to signedIn.
        return !session && !event.failed && event.url.find("access_denied") == std::string::npos;
    });
}

// The method "users.get" with the query "user_ids=7&v=5.25" gives an address that ends in
// "method/users.get?user_ids=7&v=5.25".
void callVk(Game& game, std::string_view method, std::string_view query, Gateway::Listener listener) {
    game.gateway.send({.url = concat(game.config.text("vk.apiUrl"), "method/", method, "?", query)},
                      std::move(listener));
}

void linkVkAccount(Game& game, std::function<void(const std::string& name)> named) {
    signInWithVk(game, "", [&game, named](const VkSession& session) {
        // Stored before the name is known, so the id stays even if the name request brings
        // nothing.
        game.settings.setInteger("vk", session.userId);
        const std::string userId = std::to_string(session.userId);
        // The callback and the id are captured by value, because this runs after the sign-in
        // callback has returned.
        const auto bind = [&game, named, userId](const Reply& reply) {
            if (const auto name = readName(reply)) {
                named(*name);
                updateLogin(game, *name, userId, "vk");
            }
        };
        game.scheduler.after(game.lifetime, kNameRequestDelay, [&game, userId, bind] {
            callVk(game, "users.get", concat("user_ids=", userId, "&v=", kVkApiVersion), bind);
        });
    });
}

} // namespace quimbrell
