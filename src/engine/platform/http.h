// Asynchronous HTTP, as the game sees it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quimbrell {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    /// Sent exactly as given; nothing is added but Host and Content-Length.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpReply {
    int status = 0; ///< 0 when no whole reply arrived
    std::string body;

    bool ok() const { return status >= 200 && status < 300; }
};

struct ConnectionStatus {
    bool connected = false;
    bool mobile = false;
};

class Http {
public:
    using Listener = std::function<void(const HttpReply&)>;

    virtual ~Http() = default;

    /// Sends the request at most once. The listener is called once, later, on the calling thread.
    virtual void send(HttpRequest request, Listener listener) = 0;

    /// Whether the host of this address can be expected to answer. Loopback always can.
    virtual ConnectionStatus statusFor(const std::string& url) const = 0;
};

} // namespace quimbrell
