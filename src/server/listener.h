// Serves a handler over HTTP on threads of its own.
#pragma once

#include "server/server.h"

#include <chrono>

namespace quimbrell::server {

class Listener {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Listens at once; port 0 takes any free one. Throws StartupError.
    /// A client gets `patience` to send its request, and more time as long as a large body keeps coming.
    Listener(const std::string& host, unsigned short port, Handler handler,
             std::chrono::milliseconds patience = std::chrono::seconds(15));
    /// Waits for the requests that are being handled.
    ~Listener();

    /// Such as "http://127.0.0.1:8080/".
    std::string baseUrl() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace quimbrell::server
