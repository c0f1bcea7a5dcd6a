/*
 * Serves scripted answers on a loopback port that the system picks. One thread accepts connections
 * and starts a further thread for each, which gathers bytes until a request is whole, records it
 * and sends what the script gives. The list of requests is the state they share, under a mutex.
 * Shutting down runs from the outside in: the listening socket is woken first, then each
 * connection, and a descriptor is closed only after the thread that uses it has been joined.
 */
#include "tests/desktop/peer.h"

#include <arpa/inet.h>
#include <unistd.h>
#include <utility>

namespace quimbrell {
namespace {

// A request without Content-Length is whole at the blank line: find then gives npos, which is
// greater than any position. With "Content-Length: 3" the text must reach three bytes beyond the
// four of the blank line. The header name is matched in this exact case.
bool isWhole(const std::string& request) {
    const std::string lengthHeader = "Content-Length: ";
    const auto headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return false;
    const auto length = request.find(lengthHeader);
    return length > headEnd ||
           request.size() >= headEnd + 4 + std::stoul(request.substr(length + lengthHeader.size(), 20));
}

} // namespace

Peer::Peer(Script script)
    : script_(std::move(script)), socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, which asks the system for a free one; getsockname then writes the
    // chosen number back into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, generic, size) || listen(socket_, SOMAXCONN) || getsockname(socket_, generic, &size))
        throw std::runtime_error("No port is free on loopback");
    port_ = ntohs(address.sin_port);

    // Started last, because the thread uses the socket at once.
    acceptor_ = std::jthread([this] {
        std::vector<std::pair<int, std::jthread>> connections;
        for (int next; (next = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            connections.emplace_back(next, [this, next] { serve(next); });
        // Shutdown makes a waiting recv return, so the join can finish. Closing comes last, so
        // that the number cannot be reused while the thread still holds it.
        for (auto& [connection, thread] : connections) {
            shutdown(connection, SHUT_RDWR);
            thread.join();
            close(connection);
        }
    });
}

Peer::~Peer() {
    // Wakes the blocked accept4, which ends the accept loop; joining before this would hang.
    shutdown(socket_, SHUT_RDWR);
    acceptor_.join();
    close(socket_);
}

std::vector<std::string> Peer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

// Extra headers must each bring their own line ending, because they are pasted in before the blank
// line.
std::string Peer::reply(const std::string& body, const std::string& headers, int status) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Reply\r\nConnection: keep-alive\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           headers + "\r\n" + body;
}

void Peer::serve(int connection) {
    std::string request;
    char buffer[16384];
    for (ssize_t size; (size = recv(connection, buffer, sizeof buffer, 0)) > 0;) {
        if (!isWhole(request.append(buffer, size)))
            continue;
        {
            // The request is recorded before the answer goes out, so a test that has its reply
            // will find it in the list. The lock is gone before the script runs.
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const std::string answer = script_(std::exchange(request, ""));
        // MSG_NOSIGNAL turns a client that has already left into an error return instead of a
        // SIGPIPE that would end the process.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        if (answer.find("keep-alive") == std::string::npos)
            break;
    }
    shutdown(connection, SHUT_RDWR);
}

} // namespace quimbrell
