/*
 * Starts the game's five repeating timers and does the work of two of them, the connection
 * watchdog and the events feed. The timers are tied to the game's lifetime and stop having an
 * effect once it ends. A feed reply passes through readFeed, which sorts out what cannot be used,
 * before the events store takes it.
 */
#include "core/online/background.h"

#include "core/online/letter_exchange.h"
#include "core/online/sync.h"

#include <algorithm>

namespace quimbrell {
namespace {

// Compared with the scene on top of the navigation stack, so a renamed scene must be renamed here
// too or it loses its warning.
constexpr std::string_view connectionRequiredPages[] = {"auction_player_bids",
                                                        "auction_player_showroom",
                                                        "auction_sell_series",
                                                        "auction_showroom",
                                                        "auction_stamp_info",
                                                        "auction_stamp_showroom",
                                                        "lottery",
                                                        "news",
                                                        "postamt"};

void check_connect(Game& game) {
    const bool needed = std::ranges::count(connectionRequiredPages, game.navigation.top()) > 0;
    // Stays true until the player dismisses the notice. Otherwise the timer would put up another
    // one every ten seconds.
    bool& showing = game.state.showingDialogWindowConnectionInterrupted;
    if (game.gateway.checkConnection() || !needed || showing)
        return;
    showing = true;
    game.notices.showNoConnection([&showing] { showing = false; });
}

std::optional<std::vector<MenuEvent>> readFeed(const Reply& reply) {
    constexpr std::size_t kLongestIgnoredReply = 10;
    const Json json = reply.json();
    // An empty list such as [] is only 2 bytes long and counts as no feed, so storeFeed is not
    // called and the stored events stay as they are, old ones included.
    if (reply.body.size() <= kLongestIgnoredReply || json.isNull())
        return std::nullopt;
    std::vector<MenuEvent> feed;
    // An entry without a whole number as its server_id is left out, because that id is what tells
    // events apart later. A missing text becomes empty and a missing group 0.
    for (const Json& entry : json.entries())
        if (const auto id = entry["server_id"].integer())
            feed.push_back({.text = entry["text"].text().value_or(""),
                            .group = static_cast<EventGroup>(entry["group"].smallInteger().value_or(0)),
                            .server_id = *id});
    return feed;
}

} // namespace

void startRepeatingTimers(Game& game) {
    const auto every = [&game](Millis period, void (*work)(Game&)) {
        // The function pointer is copied, since the parameter is gone by the time the timer fires.
        game.scheduler.every(game.lifetime, period, [&game, work] { work(game); });
    };
    every(60s, go_sync);
    every(5s, [](Game& game) { game.wallet.check_selled(); });
    every(60s, go_mail_sync);
    every(10s, check_connect);
    every(180s, eventSync);
}

void eventSync(Game& game) {
    if (game.state.userid <= 0)
        return;
    game.gateway.post(endpoint::kProduct, Form("getActualEvents").add("userid", game.state.userid),
                      [&game](const Reply& reply) {
                          if (const auto feed = readFeed(reply))
                              game.events.storeFeed(*feed);
                      });
}

} // namespace quimbrell
