// What a handler answers with, and how it refuses.
#pragma once

#include "rules/json.h"
#include "server/server.h"

#include <stdexcept>

namespace quimbrell::server {

enum class Status {
    Malformed = 400,
    Forbidden = 403,
    NotFound = 404,
    WrongMethod = 405,
    TooLarge = 413,
    Busy = 503,
};

/// Ends a request and undoes all it changed. The reason is sent to the client, so it quotes no field's value.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    Status status;
};

constexpr const char* kJsonType = "application/json";

struct Reply {
    Reply(Response response) : response(std::move(response)) {}
    Reply(std::string text) : response{.body = std::move(text)} {}
    Reply(const char* text) : response{.body = text} {}
    Reply(const Json& json) : response{.body = json.dump(), .contentType = kJsonType} {}

    /// For slow work, such as painting or asking another host: it runs after the commit, while other requests
    /// go on. It may keep the world's catalogue, config and options, but neither the call nor its database.
    static Reply afterCommit(std::function<Response()> work) {
        Reply reply{Response{}};
        reply.slowWork = std::move(work);
        return reply;
    }

    Response response;
    std::function<Response()> slowWork;
};

inline Response redirectTo(std::string location) {
    return {.status = 302, .location = std::move(location)};
}

} // namespace quimbrell::server
