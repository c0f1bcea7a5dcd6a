#include "server/listener.h"

#include "rules/startup_error.h"
#include "rules/text.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <list>
#include <thread>

namespace quimbrell::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// More than the server lets slow outside work occupy, so some are always left for the rest.
constexpr std::size_t kWorkers = 24;
/// Half of the usual allowance of open files.
constexpr std::size_t kMostUnfinishedRequests = 512;
constexpr std::size_t kReadSize = 16 << 10;
/// The slowest line that is waited for carries 8 kB a second.
constexpr auto kTimePerByte = 125us;
constexpr auto kLinger = 1s;
constexpr auto kAcceptPause = 50ms;

class Connection;

/// What all connections share. One thread does all the reading and writing, and never waits for a client.
struct Service {
    Listener::Handler handler;
    Clock::duration patience;
    asio::io_context io{1};
    asio::thread_pool workers{kWorkers};
    /// The connections whose request has not fully arrived, oldest first.
    std::list<std::shared_ptr<Connection>> unfinished;
};

/// One request and its response.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Service& service, tcp::socket socket)
        : service_(service), socket_(std::move(socket)), timer_(service.io) {
        parser_.body_limit(kLargestBody);
        buffer_.reserve(kReadSize);
    }

    void start() {
        place_ = service_.unfinished.insert(service_.unfinished.end(), shared_from_this());
        giveUpAt(Clock::now() + service_.patience);
        read();
    }

    /// Ends whatever the connection is waiting for.
    void giveUp() {
        givenUp_ = true;
        leaveQueue();
        error_code ignored;
        socket_.cancel(ignored);
    }

private:
    void giveUpAt(Clock::time_point deadline) {
        timer_.expires_at(deadline);
        timer_.async_wait([weak = weak_from_this(), deadline](error_code error) {
            if (const auto self = weak.lock(); !error && self && self->timer_.expiry() == deadline)
                self->giveUp();
        });
    }

    void leaveQueue() {
        if (place_)
            service_.unfinished.erase(*std::exchange(place_, std::nullopt));
    }

    void read() {
        http::async_read_some(
            socket_, buffer_, parser_,
            [self = shared_from_this()](error_code error, std::size_t bytes) { self->onRead(error, bytes); });
    }

    void onRead(error_code error, std::size_t bytes) {
        if (!error && parser_.is_done())
            return handle();
        if (givenUp_)
            return refuse(408, "The request took too long to arrive.");
        if (error == http::error::body_limit || announcedSize() > kLargestBody)
            return refuse(413, "The request is too large.");
        if (error)
            return refuse(400, "The request is not well-formed HTTP.");
        giveUpAt(timer_.expiry() + kTimePerByte * static_cast<std::int64_t>(bytes));
        inviteBody();
        read();
    }

    std::uint64_t announcedSize() const {
        return parser_.is_header_done() ? parser_.content_length().value_or(0) : 0;
    }

    /// Some clients ask before they send a large body.
    void inviteBody() {
        if (!parser_.is_header_done() || parser_.get().erase(http::field::expect) == 0)
            return;
        error_code ignored;
        asio::write(socket_, asio::buffer(std::string_view("HTTP/1.1 100 Continue\r\n\r\n")), ignored);
    }

    void handle() {
        leaveQueue();
        timer_.expires_at(Clock::time_point::max());
        auto& message = parser_.get();
        Request request{std::string(message.method_string()), std::string(message.target()),
                        std::move(message.body())};
        // The connection is handed back, so that only the thread of the sockets ever destroys one.
        asio::post(service_.workers, [self = shared_from_this(), request = std::move(request),
                                      busy = asio::make_work_guard(service_.io)]() mutable {
            Response response = self->answer(request);
            asio::post(busy.get_executor(),
                       [self = std::move(self), response = std::move(response)]() mutable {
                           self->respond(std::move(response));
                       });
        });
    }

    Response answer(const Request& request) const {
        try {
            return service_.handler(request);
        } catch (const std::exception&) {
            return {500, "The server failed."};
        }
    }

    void refuse(int status, std::string reason) {
        leaveQueue();
        respond({status, std::move(reason)});
    }

    void respond(Response response) {
        giveUpAt(Clock::now() + service_.patience + kTimePerByte * std::ssize(response.body));
        response_.result(static_cast<unsigned>(response.status));
        response_.keep_alive(false);
        response_.set(http::field::content_type, response.contentType);
        if (!response.location.empty() && !hasControlCharacters(response.location))
            response_.set(http::field::location, response.location);
        response_.content_length(response.body.size());
        response_.body() = std::move(response.body);
        http::async_write(socket_, response_, [self = shared_from_this()](error_code error, std::size_t) {
            self->socket_.shutdown(tcp::socket::shutdown_send, error);
            if (error || self->parser_.is_done() || self->givenUp_)
                return;
            self->giveUpAt(Clock::now() + kLinger);
            self->discardRest();
        });
    }

    /// Closing on unread input would reset the connection before the client has read the refusal.
    void discardRest() {
        socket_.async_read_some(buffer_.prepare(kReadSize),
                                [self = shared_from_this()](error_code error, std::size_t) {
                                    if (!error && !self->givenUp_)
                                        self->discardRest();
                                });
    }

    Service& service_;
    tcp::socket socket_;
    asio::steady_timer timer_;
    boost::beast::flat_buffer buffer_{4 * kReadSize};
    http::request_parser<http::string_body> parser_;
    http::response<http::string_body> response_;
    std::optional<std::list<std::shared_ptr<Connection>>::iterator> place_;
    bool givenUp_ = false;
};

} // namespace

struct Listener::State {
    State(Handler handler, Clock::duration patience) : service{std::move(handler), patience} {}

    void listen(const std::string& host, unsigned short port) {
        address = *tcp::resolver(service.io).resolve(host, std::to_string(port)).begin();
        acceptor = tcp::acceptor(service.io, address);
        address = acceptor.local_endpoint();
    }

    void accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (!acceptor.is_open())
                return;
            if (error) {
                // Most likely no file can be opened just now; asking again at once would spin.
                pause.expires_after(kAcceptPause);
                return pause.async_wait([this](error_code) { accept(); });
            }
            if (service.unfinished.size() >= kMostUnfinishedRequests)
                dropOldest();
            std::make_shared<Connection>(service, std::move(socket))->start();
            accept();
        });
    }

    void dropOldest() {
        const auto oldest = service.unfinished.front();
        oldest->giveUp();
    }

    void close() {
        acceptor.close();
        while (!service.unfinished.empty())
            dropOldest();
    }

    Service service;
    tcp::acceptor acceptor{service.io};
    asio::steady_timer pause{service.io};
    tcp::endpoint address;
    std::thread thread;
};

Listener::Listener(const std::string& host, unsigned short port, Handler handler,
                   std::chrono::milliseconds patience)
    : state_(std::make_unique<State>(std::move(handler), patience)) {
    try {
        state_->listen(host, port);
    } catch (const boost::system::system_error& error) {
        throw StartupError(
            concat("The server cannot listen on ", host, ":", port, ": ", error.code().message()));
    }
    state_->accept();
    state_->thread = std::thread([this] { state_->service.io.run(); });
}

Listener::~Listener() {
    asio::post(state_->service.io, [this] { state_->close(); });
    state_->thread.join();
}

std::string Listener::baseUrl() const {
    const auto host = state_->address.address();
    return concat("http://", host.is_v6() ? concat("[", host.to_string(), "]") : host.to_string(), ":",
                  state_->address.port(), "/");
}

} // namespace quimbrell::server
