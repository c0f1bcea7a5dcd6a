// The game server as a function from requests to responses. It knows nothing of sockets.
#pragma once

#include "rules/calendar.h"
#include "rules/config.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quimbrell::server {

/// Room for the upload of some sixty thousand collection rows.
constexpr std::size_t kLargestBody = 16 << 20;

struct Request {
    std::string method; ///< "GET" or "POST"
    std::string target; ///< the path from its leading "/", with the query
    std::string body;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::string location; ///< where a redirect leads
};

/// A greeting card that shows a copy with a player's wish.
struct Card {
    std::string uid;
    std::string wish;
    std::string lang;
};

/// A field as a handler reads it, told to `Options::onFieldRead`.
struct FieldRead {
    enum class Kind { Presence, Integer, Account, Text, Line, Uid, Json, Hash };

    std::string_view name;
    Kind kind;
    std::int64_t lowest = 0, highest = 0; ///< of an integer
    std::size_t longest = 0;              ///< of a text, in characters
    std::string_view signedText, holder;  ///< what a right hash signs, and for whom
};

struct Options {
    std::filesystem::path dataFolder;
    Config config;
    std::function<UnixTime()> now;
    std::uint64_t seed = 0;
    /// Gives the card as a JPEG file's bytes. Called on the threads that handle requests, several at once.
    std::function<std::optional<std::string>(const Card&)> paintCard;
    /// Hears of every field that a handler reads, on the thread that handles it: it lets a test learn what
    /// each action expects without a list of its own.
    std::function<void(const FieldRead&)> onFieldRead;
};

class Router;

class Server {
public:
    /// Opens or creates the world in the data folder. Throws StartupError.
    explicit Server(Options options);
    /// A server that answers only what `router` declares.
    Server(Options options, Router router);
    ~Server();

    /// Each request is one transaction, committed before this returns. May be called from any thread.
    Response handle(const Request& request);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace quimbrell::server
