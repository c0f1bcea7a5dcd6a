#include "server/listener.h"

#include "rules/startup_error.h"
#include "rules/text.h"
#include "server/body_room.h"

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
constexpr std::size_t kReadSize = 16 << 10;
/// The slowest line that is waited for carries 8 kB a second.
constexpr auto kTimePerByte = 125us;
constexpr auto kLinger = 1s;
constexpr auto kAcceptPause = 50ms;
/// What a body that finds no room in the server's memory fails with.
const error_code kNoRoom = asio::error::no_buffer_space;

/// A request body that asks for room as it arrives, rather than making room at once for all that a client
/// announces, so that memory is held only by bytes that came.
struct HeldBody {
    struct value_type {
        std::string text;
        RoomClaim* claim = nullptr;
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : body_(body) {}

        void init(const boost::optional<std::uint64_t>& length, error_code& error) {
            announced_ = length.value_or(kLargestBody);
            error = {};
        }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, error_code& error) {
            const std::size_t size = body_.text.size();
            const std::size_t extra = asio::buffer_size(buffers);
            if (size + extra > body_.text.capacity() && !grow(size + extra)) {
                error = kNoRoom;
                return 0;
            }
            body_.text.resize(size + extra);
            asio::buffer_copy(asio::buffer(body_.text.data() + size, extra), buffers);
            error = {};
            return extra;
        }

        void finish(error_code& error) { error = {}; }

    private:
        /// Doubles, but never past what was announced. A new string, unlike `reserve`, takes exactly the room
        /// that was claimed.
        bool grow(std::size_t needed) {
            const std::size_t larger =
                std::max<std::size_t>(needed, std::min<std::uint64_t>(2 * body_.text.capacity(), announced_));
            if (!body_.claim->grow(larger - std::min(larger, body_.claim->held())))
                return false;
            std::string grown;
            grown.reserve(larger);
            grown.append(body_.text);
            body_.text.swap(grown);
            return true;
        }

        value_type& body_;
        std::uint64_t announced_ = kLargestBody;
    };
};

class Connection;

/// What all connections share. One thread does all the reading and writing, and never waits for a client.
struct Service {
    Listener::Handler handler;
    ListenerLimits limits;
    /// Before the connections' thread and queue, which give their room back as they go.
    BodyRoom room{limits.heldBodies};
    asio::io_context io{1};
    asio::thread_pool workers{kWorkers};
    /// The connections whose request has not fully arrived.
    std::list<std::shared_ptr<Connection>> unfinished;
};

/// One request and its response.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Service& service, tcp::socket socket)
        : service_(service), socket_(std::move(socket)), timer_(service.io), claim_(service.room) {
        parser_.body_limit(kLargestBody);
        parser_.get().body().claim = &claim_;
        buffer_.reserve(kReadSize);
    }

    void start() {
        place_ = service_.unfinished.insert(service_.unfinished.end(), shared_from_this());
        giveUpAt(arrived_ + service_.limits.patience);
        read();
    }

    /// The moment until which the bytes that came pay for the connection at the slowest rate waited for.
    /// A stalled client falls behind it; one above that rate moves ahead of the clock.
    Clock::time_point paidUntil() const {
        return arrived_ + kTimePerByte * static_cast<std::int64_t>(received_);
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
        // A body that cannot fit is refused as soon as its length is known, before the client sends it.
        if (error == kNoRoom || announcedSize() > claim_.held() + claim_.left())
            return refuse(503, "The server has no room for the request just now.");
        if (error)
            return refuse(400, "The request is not well-formed HTTP.");
        received_ += bytes;
        // Time earned by a burst is not kept beyond the patience, so that a trickle after it is soon ended.
        giveUpAt(std::min(timer_.expiry() + kTimePerByte * static_cast<std::int64_t>(bytes),
                          Clock::now() + service_.limits.patience));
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
                        std::move(message.body().text)};
        // The connection is handed back, so that only the thread of the sockets ever destroys one.
        asio::post(service_.workers, [self = shared_from_this(), request = std::move(request),
                                      busy = asio::make_work_guard(service_.io)]() mutable {
            // The request is freed as soon as it is answered, before its room is given back.
            Response response = self->answer(Request(std::move(request)));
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
        // A refused body is dropped at once; either way, what the request held is free for others now.
        std::string().swap(parser_.get().body().text);
        claim_.release();
        giveUpAt(Clock::now() + service_.limits.patience + kTimePerByte * std::ssize(response.body));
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
    const Clock::time_point arrived_ = Clock::now();
    std::size_t received_ = 0;
    /// Before the parser, whose body holds it.
    RoomClaim claim_;
    boost::beast::flat_buffer buffer_{4 * kReadSize};
    http::request_parser<HeldBody> parser_;
    http::response<http::string_body> response_;
    std::optional<std::list<std::shared_ptr<Connection>>::iterator> place_;
    bool givenUp_ = false;
};

} // namespace

struct Listener::State {
    State(Handler handler, ListenerLimits limits) : service{std::move(handler), limits} {}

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
            if (service.unfinished.size() >= service.limits.unfinishedRequests)
                dropFurthestBehind();
            std::make_shared<Connection>(service, std::move(socket))->start();
            accept();
        });
    }

    /// Rather than the oldest, so that a flood of stalled clients cannot push out an upload that keeps
    /// coming.
    void dropFurthestBehind() {
        const auto behind = *std::ranges::min_element(
            service.unfinished, {}, [](const auto& connection) { return connection->paidUntil(); });
        behind->giveUp();
    }

    void close() {
        acceptor.close();
        while (!service.unfinished.empty())
            service.unfinished.front()->giveUp();
    }

    Service service;
    tcp::acceptor acceptor{service.io};
    asio::steady_timer pause{service.io};
    tcp::endpoint address;
    std::thread thread;
};

Listener::Listener(const std::string& host, unsigned short port, Handler handler, ListenerLimits limits)
    : state_(std::make_unique<State>(std::move(handler), limits)) {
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
