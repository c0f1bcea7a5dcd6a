// Where each part of the server declares its tables, its actions and its steps around other requests.
#pragma once

#include "rules/endpoints.h"
#include "server/call.h"

#include <map>
#include <set>

namespace quimbrell::server {

struct PlayerState;

using Handler = std::function<Reply(Call&)>;
/// Reads a request before it waits for its turn at the world, for what takes long and needs nothing of it.
using Reader = std::function<std::any(const ParsedFields&)>;
using SettleStep = std::function<void(World&)>;
using UploadStep = std::function<void(World&, AccountId, PlayerState&)>;
using FiguresStep = std::function<void(World&, AccountId, const PlayerState&)>;

struct Hooks {
    std::vector<SettleStep> settle;
    std::vector<UploadStep> amendUpload;
    std::vector<FiguresStep> keepFigures;
};

/// An action of an endpoint, or with no action the endpoint's page.
struct Route {
    std::string endpoint;
    std::optional<std::string> action;
};

class Router {
public:
    /// Statements that run at every start, so they say IF NOT EXISTS.
    void tables(std::string script) { schema_.push_back(std::move(script)); }

    /// Answers a POST to the endpoint whose field `action` is `name`.
    void action(std::string_view endpoint, std::string_view name, Handler handler);
    /// The same for an action whose request takes long to read, such as a large upload: `read` runs before
    /// the request waits for its turn, so that others need not wait for it, and the handler finds what it
    /// made in `Call::prepared`. It is handed only fields that are objects or arrays.
    template <class Read>
    void action(std::string_view endpoint, std::string_view name, Read read, Handler handler) {
        action(endpoint, name, std::move(handler));
        readers_.emplace(concat(endpoint, " ", name),
                         [read](const ParsedFields& parsed) -> std::any { return read(parsed); });
    }
    /// Answers an action that only reads the world. It runs beside other requests rather than in a turn at
    /// the world, on a connection that cannot write, and sees the world as the last commit left it, with
    /// what was due settled. One that would write after all, as a query seldom does, calls
    /// World::beforeWriting first, and is then answered in a turn instead.
    void query(std::string_view endpoint, std::string_view name, Handler handler);
    /// Answers a GET of the path, and a POST that is not for one of the path's actions.
    void page(std::string_view path, Handler handler);

    /// Ends whatever is due by `world.now`. It runs before every handler, in the same transaction, so
    /// when nothing is due it should cost an indexed query or two and write nothing.
    void settle(SettleStep step) { hooks_.settle.push_back(std::move(step)); }
    /// May change an accepted upload before it is stored. A step that changes it raises its version, as
    /// PlayerState::addCopy does, so that what was worked out to store the upload as it came is worked out
    /// afresh.
    void amendUpload(UploadStep step) { hooks_.amendUpload.push_back(std::move(step)); }
    /// Runs whenever a player's state has been stored, to note what tables and ratings need of it.
    void keepFigures(FiguresStep step) { hooks_.keepFigures.push_back(std::move(step)); }

    const std::vector<std::string>& schema() const { return schema_; }
    const Hooks& hooks() const { return hooks_; }

    /// Everything declared, by endpoint and action.
    std::vector<Route> routes() const;

    /// What the action's reader makes of the request; nothing when it has none.
    std::any prepare(std::string_view endpoint, const std::optional<std::string>& action,
                     const ParsedFields& parsed) const;

    bool isQuery(std::string_view endpoint, const std::optional<std::string>& action) const;

    /// Throws a Refusal when nothing answers the request.
    const Handler& find(bool posted, std::string_view path, const std::optional<std::string>& action) const;

private:
    struct Endpoint {
        std::map<std::string, Handler, std::less<>> actions;
        Handler page;
    };

    std::vector<std::string> schema_;
    std::map<std::string, Endpoint, std::less<>> endpoints_;
    std::map<std::string, Reader, std::less<>> readers_;
    std::set<std::string, std::less<>> queries_;
    Hooks hooks_;
};

/// The router of the whole game.
Router allRoutes();

} // namespace quimbrell::server
