// A web server on loopback that keeps every request byte for byte and may answer with any bytes at all.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quimbrell {

class Peer {
public:
    /// Gives the bytes to send. The connection stays open only after a reply that says "keep-alive".
    using Script = std::function<std::string(const std::string& request)>;

    explicit Peer(Script script);
    ~Peer();

    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path = "/") const { return "http://" + host() + path; }
    std::vector<std::string> requests() const;

    static std::string reply(const std::string& body, const std::string& headers = "", int status = 200);
    static std::string redirect(const std::string& to) { return reply("", "Location: " + to + "\r\n", 302); }

private:
    void serve(int connection);

    Script script_;
    int socket_;
    int port_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::jthread acceptor_;
};

} // namespace quimbrell
