/*
 * Maps a path and an optional action name to the handler that answers them. The declaring methods
 * fill the tables before the server starts, and the const ones read them for each request. Query
 * marks and readers are kept apart from the handlers, under the endpoint and action joined by a
 * space, so whatever declares or looks up one must build the same key.
 */
#include "server/router.h"

namespace quimbrell::server {

void Router::action(std::string_view endpoint, std::string_view name, Handler handler) {
    if (!endpoints_[std::string(endpoint)].actions.emplace(name, std::move(handler)).second)
        throw std::logic_error(concat("the action ", name, " is declared twice"));
}

void Router::query(std::string_view endpoint, std::string_view name, Handler handler) {
    // Goes first, so that a name declared twice throws before it is marked as a query.
    action(endpoint, name, std::move(handler));
    queries_.insert(concat(endpoint, " ", name));
}

bool Router::isQuery(std::string_view endpoint, const std::optional<std::string>& action) const {
    return action && queries_.contains(concat(endpoint, " ", *action));
}

void Router::page(std::string_view path, Handler handler) {
    if (std::exchange(endpoints_[std::string(path)].page, std::move(handler)))
        throw std::logic_error(concat("the page ", path, " is declared twice"));
}

std::vector<Route> Router::routes() const {
    std::vector<Route> routes;
    for (const auto& [path, endpoint] : endpoints_) {
        for (const auto& [name, handler] : endpoint.actions)
            routes.push_back({path, name});
        if (endpoint.page)
            routes.push_back({path, std::nullopt});
    }
    return routes;
}

std::any Router::prepare(std::string_view endpoint, const std::optional<std::string>& action,
                         const ParsedFields& parsed) const {
    const auto reader = action ? readers_.find(concat(endpoint, " ", *action)) : readers_.end();
    return reader == readers_.end() ? std::any() : reader->second(parsed);
}

const Handler& Router::find(bool posted, std::string_view path,
                            const std::optional<std::string>& action) const {
    const auto endpoint = endpoints_.find(path);
    if (endpoint == endpoints_.end())
        throw Refusal(Status::NotFound, "There is nothing at this address.");
    const auto& [actions, page] = endpoint->second;
    // A path that has a page but no actions ignores the field `action`, so a POST with one still
    // gets the page.
    if (posted && action && !actions.empty()) {
        const auto found = actions.find(*action);
        if (found == actions.end())
            throw Refusal(Status::NotFound, "There is no such action.");
        return found->second;
    }
    if (page)
        return page;
    // A POST ends here when the path has actions but the request names none; a GET, when the path
    // has no page.
    throw posted ? malformed("action") : Refusal(Status::WrongMethod, "Actions are sent by POST.");
}

} // namespace quimbrell::server
