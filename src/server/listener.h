// Serves a handler over HTTP on threads of its own.
#pragma once

#include "server/server.h"

#include <chrono>

namespace quimbrell::server {

/// The slack that a client gets to send its request, and to make up for any pause while it sends.
constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(15);
/// Half of the usual allowance of open files.
constexpr std::size_t kMostUnfinishedRequests = 512;
/// Sixteen of the largest bodies: a small server spares that much, and a crowd of stalled uploads cannot
/// take more.
constexpr std::size_t kMostHeldBodies = 16 * kLargestBody;

/// What the clients of one listener may take of it.
struct ListenerLimits {
    std::chrono::milliseconds patience = kPatience;
    /// Requests that are still arriving. At the limit, the one that has made the least progress goes.
    std::size_t unfinishedRequests = kMostUnfinishedRequests;
    /// Room for the bodies of all requests that are arriving or being answered, together.
    std::size_t heldBodies = kMostHeldBodies;
};

class Listener {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Listens at once; port 0 takes any free one. Throws StartupError.
    /// A client gets `patience` to send its request, and more time with every byte that comes, but never more
    /// than `patience` in hand: a longer pause ends the request, however much of it came before.
    Listener(const std::string& host, unsigned short port, Handler handler, ListenerLimits limits = {});
    /// Waits for the requests that are being handled.
    ~Listener();

    /// Such as "http://127.0.0.1:8080/".
    std::string baseUrl() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace quimbrell::server
