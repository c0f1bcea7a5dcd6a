// Real games and the real server in one process, without a window, on one virtual clock.
#pragma once

#include "rules/temporary_folder.h"
#include "server/router.h"
#include "server/server.h"
#include "tools/harness/player.h"

namespace quimbrell {

struct WorldOptions {
    /// With a `serverBaseUrl`, requests go over real HTTP to that server instead of the world's own.
    Config config = Config::load();
    /// Monday, 15 June 2026, 12:00 UTC.
    UnixTime now = 1'781'524'800;
    std::uint64_t seed = 1;
    /// Given with a `serverBaseUrl`, the world's own server answers at that address after all, as a server
    /// apart from the games, and keeps its world in this folder: for a stage that quimbrell-server takes
    /// over. Without a `serverBaseUrl`, the first game embeds the world's own server, in that game's folder.
    std::filesystem::path serverFolder;
};

class World {
public:
    /// The world's own server answers at this address, where nothing else could.
    static constexpr const char* kServerUrl = "http://server.invalid/";

    explicit World(WorldOptions options = {});
    ~World();

    /// A new install at the moment of launch, with its first requests answered.
    Player& launch(PlayerOptions options = {});
    /// A new install that has logged in, ended the tour, and stands on the menu ready for touches. That takes
    /// ten seconds of everybody's time.
    Player& join(PlayerOptions options = {});

    /// Runs every timer on the way, and answers each request before time moves on.
    void wait(Millis duration);
    /// Moves the calendar at once, without running any timer.
    void jump(std::chrono::seconds by) { clock.jump(by); }
    /// Answers all requests and runs what is due now, with what workers check and save for those replies.
    void settle();

    /// It starts with the first launch, as the embedded server of that game.
    server::Server& server() { return server_.value(); }
    const std::filesystem::path& serverFolder() const { return serverFolder_; }
    const std::vector<std::unique_ptr<Player>>& players() const { return players_; }
    /// The actions that players sent to the world's own server and that it declares nowhere, each as
    /// "path action".
    const std::set<std::string>& undeclaredActions() const { return undeclared_; }

    VirtualClock clock;
    /// Answers requests to other hosts. Without it they go over real HTTP.
    SimulatedNetwork::Carrier outside;
    /// When false, settle does not wait for workers, and runs only what they have handed back by then, as a
    /// real loop would: for timing frames.
    bool awaitWorkers = true;

private:
    friend class Player;

    HttpReply carry(const HttpRequest& request);
    void noteUndeclared(const HttpRequest& request, std::string_view path);
    bool hasEmbeddedServer() const { return options_.config.text("serverBaseUrl").empty(); }
    bool hasOwnServer() const { return hasEmbeddedServer() || !options_.serverFolder.empty(); }
    std::string ownServerUrl() const {
        return hasEmbeddedServer() ? kServerUrl : options_.config.text("serverBaseUrl");
    }

    WorldOptions options_;
    TemporaryFolder folder_;
    std::filesystem::path serverFolder_;
    std::optional<server::Server> server_;
    std::vector<std::unique_ptr<Player>> players_;
    const server::Router routes_ = server::allRoutes();
    std::set<std::string> undeclared_;
};

} // namespace quimbrell
