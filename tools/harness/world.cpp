/*
 * Runs games and their server on one virtual clock. Requests pile up in each player's network
 * until `settle` flushes them, and `carry` hands each to the world's own server, to `outside` or
 * to real HTTP. `wait` moves the clock from one due timer to the next and settles at each stop.
 */
#include "tools/harness/world.h"

#include "app/server_options.h"
#include "engine/desktop/curl_http.h"
#include "server/reply.h"

namespace quimbrell {
namespace {

/// The splash, and the blocker at the first entry of the menu.
constexpr Millis kUntilMenuIsReady = 10s;

} // namespace

World::World(WorldOptions options) : clock(options.now), options_(std::move(options)) {}

World::~World() = default;

Player& World::launch(PlayerOptions options) {
    // Also offsets the seed: with the default of 1, the first player gets seed 2 and folder
    // "player1", the second seed 3 and "player2".
    const std::size_t number = players_.size() + 1;
    if (options.dataFolder.empty())
        options.dataFolder = folder_.path() / concat("player", number);
    if (options.deviceId.empty())
        options.deviceId = concat("device-", number);

    // The game comes first, so that it is the one to refuse a data folder that is in use.
    Player& player = *players_.emplace_back(std::make_unique<Player>(*this, options, options_.seed + number));
    // The game's requests wait in its network until the `settle` below, so the server can come
    // after it. Later launches share this server.
    if (hasOwnServer() && !server_) {
        auto settings = hasEmbeddedServer()
                            ? embeddedServerOptions(options.dataFolder, options_.config, player.device.info(),
                                                    clock, options_.seed)
                            : serverOptions(options_.serverFolder, options_.config, clock, options_.seed);
        serverFolder_ = settings.dataFolder;
        server_.emplace(std::move(settings));
    }
    settle();
    return player;
}

Player& World::join(PlayerOptions options) {
    Player& player = launch(std::move(options));
    player.skipTour();
    wait(kUntilMenuIsReady);
    return player;
}

void World::wait(Millis duration) {
    const Millis end = clock.elapsed() + duration;
    // With a timer due in 3 seconds, a wait of 10 stops at 3, settles, then goes on to 10. The
    // last settle runs what is due at the end itself.
    for (settle(); clock.elapsed() < end; settle()) {
        Millis next = end;
        for (const auto& player : players_)
            next = std::min(next, player->scheduler.nextDue().value_or(end));
        // The clock must not run backwards, even if a timer is overdue.
        clock.advanceTo(std::max(next, clock.elapsed()));
    }
}

void World::settle() {
    // A reply can set off new requests, so rounds repeat until one finds nothing sent and nothing
    // back from workers. A game that met each reply with another request would keep this going.
    for (bool busy = true; busy;) {
        busy = false;
        for (const auto& player : players_) {
            player->scheduler.runDue();
            // Unlike `||`, this flushes each player's network even when `busy` is already true.
            busy |= player->network.flush();
            // What a worker checks and saves counts as handled with the reply that brought it.
            if (awaitWorkers)
                busy |= player->scheduler.awaitArrivals();
        }
    }
}

HttpReply World::carry(const HttpRequest& request) {
    if (const std::string own = ownServerUrl(); hasOwnServer() && request.url.starts_with(own)) {
        noteUndeclared(request, std::string_view(request.url).substr(own.size()));
        // One less than the size keeps the slash that ends the address, so the server gets
        // "/ping.txt" where `noteUndeclared` gets "ping.txt".
        server::Response response =
            server().handle({request.method, request.url.substr(own.size() - 1), request.body});
        return {response.status, std::move(response.body)};
    }
    if (outside)
        return outside(request);
    HttpReply reply;
    CurlHttp http;
    http.send(request, [&reply](const HttpReply& arrived) { reply = arrived; });
    http.finishAll();
    return reply;
}

void World::noteUndeclared(const HttpRequest& request, std::string_view target) {
    // The server reads the action from the body and the query alike.
    const std::size_t mark = target.find('?');
    const std::string_view path = target.substr(0, mark);
    const std::string_view query = mark == target.npos ? "" : target.substr(mark + 1);
    // A body "a=1" and a query "action=buy" become "a=1&action=buy"; the `&` is left out when
    // either is empty.
    const auto fields =
        Form::parse(concat(request.body, request.body.empty() || query.empty() ? "" : "&", query));
    const auto action = fields ? fields->find("action") : std::nullopt;
    if (request.method != "POST" || !action)
        return;
    // The router refuses by throwing. That is only noted, and the request still goes to the
    // server.
    try {
        routes_.find(true, path, action);
    } catch (const server::Refusal&) {
        undeclared_.insert(concat(path, " ", *action));
    }
}

} // namespace quimbrell
