/*
 * Runs HTTP requests through libcurl's multi interface. send wraps each request in a Transfer,
 * which owns the easy handle and gathers the reply, and gives it to Transfers. libcurl calls back
 * to say which sockets and what time-out it wants watched; Qt's notifiers and timer then lead to
 * advance, which lets libcurl work and hands finished transfers to their listeners. finishAll and
 * finishWithin reach the same advance through poll, without the event loop.
 */
#include "engine/desktop/curl_http.h"

#include "engine/desktop/network_status.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <curl/curl.h>

#include <map>
#include <poll.h>
#include <strings.h>

namespace quimbrell {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kLongestPollMillis = 100;

/// One request and as much of its reply as has arrived.
class Transfer {
public:
    Transfer(HttpRequest request, Http::Listener listener, std::size_t replyLimit)
        : request_(std::move(request)), listener_(std::move(listener)), replyLimit_(replyLimit) {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        set(CURLOPT_NOSIGNAL, 1L);
        // There is no time-out, so this is what ends the wait for a peer that has vanished.
        set(CURLOPT_TCP_KEEPALIVE, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // The asterisk matches every host, so a proxy named in the environment is not asked for an
        // address on this computer.
        if (isLoopback(request_.url))
            set(CURLOPT_NOPROXY, "*");
        setMethod();
        setHeaders();
    }
    // libcurl holds the address of this object and a pointer into its request's body, so a
    // Transfer must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // libcurl does not copy the header list, so the list is freed only after the handle that uses
    // it.
    ~Transfer() {
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    CURL* handle() const { return handle_; }

    // Called once, since it moves the body out. An HTTP error such as 404 still arrives with its
    // status and body, because libcurl counts it as a success; a broken or oversized transfer
    // gives an empty HttpReply.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        listener_(result == CURLE_OK ? HttpReply{static_cast<int>(status), std::move(body_)} : HttpReply{});
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(handle_, option, value); }
    void addHeader(const std::string& line) { headers_ = curl_slist_append(headers_, line.c_str()); }

    // For methods other than GET, redirects are not followed, so a 302 reaches the listener as the
    // reply. The body is passed with its length, so it may contain zero bytes, and is read
    // straight from request_.
    void setMethod() {
        if (request_.method == "GET") {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, kMaxRedirects);
            // GET is libcurl's default, so neither the method nor a body is set.
            return;
        }
        set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
        // libcurl sends a request again when a reused connection drops, which could place a bid twice.
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
    }

    void setHeaders() {
        for (const auto& [name, value] : request_.headers) {
            // To libcurl "Name:" means leaving the header out, and "Name;" means sending it with
            // no value. An empty value therefore needs the semicolon.
            addHeader(value.empty() ? name + ";" : name + ": " + value);
            // The header alone would not make libcurl inflate the reply.
            if (strcasecmp(name.c_str(), "Accept-Encoding") == 0)
                set(CURLOPT_ACCEPT_ENCODING, value.c_str());
        }
        // A name without a value is not sent, and keeps libcurl from adding its own.
        for (const char* unasked : {"Accept:", "Content-Type:", "Expect:"})
            addHeader(unasked);
        set(CURLOPT_HTTPHEADER, headers_);
    }

    // libcurl passes the byte count in the third parameter, as the second is always 1. Taking
    // fewer bytes than offered makes it break off the transfer: with a limit of 10 and 8 bytes
    // held, a piece of 2 is kept and a piece of 3 ends the request.
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self.body_.size() + size > self.replyLimit_)
            return 0;
        self.body_.append(data, size);
        return size;
    }

    HttpRequest request_;
    Http::Listener listener_;
    std::size_t replyLimit_;
    std::string body_;
    // Made here, so that it exists before the constructor's body sets the first option.
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
};

} // namespace

/// The transfers under way, and the sockets and the timer that libcurl wants watched for them.
class CurlHttp::Transfers {
public:
    Transfers() {
        // Comes before any easy handle is made, because a Transfer is built only in send, when
        // this object already exists.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // A coarse timer may fire early, and libcurl would not ask for it again.
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setSingleShot(true);
        timer_.callOnTimeout([this] { advance(CURL_SOCKET_TIMEOUT); });
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &Transfers::watchSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &Transfers::setTimer);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    }
    // Each easy handle has to leave the multi handle before either is cleaned up. The members are
    // still alive here, so libcurl may call watchSocket while it closes its connections.
    ~Transfers() {
        for (const auto& [handle, transfer] : running_)
            curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    bool empty() const { return running_.empty(); }

    // The transfer is listed before libcurl hears of it. Adding the handle makes libcurl ask for a
    // time-out, and the work starts from there, so no listener is called inside send.
    void add(std::unique_ptr<Transfer> transfer) {
        CURL* handle = transfer->handle();
        running_.emplace(handle, std::move(transfer));
        curl_multi_add_handle(multi_, handle);
    }

    /// Does one turn of the event loop's work by hand.
    void waitAndAdvance() {
        // A copy of the watched sockets, because advance may change watches_ while the results are
        // gone through.
        std::vector<pollfd> sockets;
        for (const auto& [socket, watch] : watches_) {
            const int events =
                (watch.read.isEnabled() ? POLLIN : 0) | (watch.write.isEnabled() ? POLLOUT : 0);
            sockets.push_back({.fd = socket, .events = static_cast<short>(events)});
        }
        long timeout = -1;
        curl_multi_timeout(multi_, &timeout);
        // Waits as long as libcurl asks, but at most 100 ms: 30 stays 30, while 5000 or no
        // time-out at all becomes 100. This lets finishWithin look at its deadline again soon.
        poll(sockets.data(), sockets.size(),
             static_cast<int>(timeout < 0 ? kLongestPollMillis : std::min(timeout, kLongestPollMillis)));
        for (const pollfd& socket : sockets)
            if (socket.revents)
                advance(socket.fd);
        advance(CURL_SOCKET_TIMEOUT);
    }

private:
    // Notifiers cannot be moved, so try_emplace builds a Watch inside its map node, where it stays
    // until libcurl drops the socket.
    struct Watch {
        explicit Watch(curl_socket_t socket)
            : read(socket, QSocketNotifier::Read), write(socket, QSocketNotifier::Write) {}

        QSocketNotifier read;
        QSocketNotifier write;
    };

    void advance(curl_socket_t socket) {
        int count = 0;
        // The 0 leaves it to libcurl to find out what the socket is ready for.
        curl_multi_socket_action(multi_, socket, 0, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            // Copied first, as the message is no longer valid once its handle is removed.
            const CURLcode result = message->data.result;
            // Taken out of the list before its listener runs, so idle no longer counts it and the
            // listener may send another request. The Transfer is destroyed at the end of this
            // turn, after its handle has left the multi handle.
            const auto done = running_.extract(message->easy_handle);
            curl_multi_remove_handle(multi_, done.key());
            done.mapped()->finish(result);
        }
    }

    // libcurl calls this from within its own functions, so it only changes what is watched and
    // never advances anything itself.
    static int watchSocket(CURL*, curl_socket_t socket, int what, void* transfers, void*) {
        Transfers& self = *static_cast<Transfers*>(transfers);
        if (what == CURL_POLL_REMOVE) {
            self.watches_.erase(socket);
            return 0;
        }
        const auto [entry, added] = self.watches_.try_emplace(socket, socket);
        Watch& watch = entry->second;
        // Queued, because advancing may remove the very notifier that is speaking.
        if (added)
            for (QSocketNotifier* notifier : {&watch.read, &watch.write})
                QObject::connect(
                    notifier, &QSocketNotifier::activated, &self.timer_,
                    [&self, socket] { self.advance(socket); }, Qt::QueuedConnection);
        // A new notifier starts enabled, so both are set each time, also to switch off the
        // direction that is not wanted.
        watch.read.setEnabled(what & CURL_POLL_IN);
        watch.write.setEnabled(what & CURL_POLL_OUT);
        return 0;
    }

    // There is one timer for all transfers, and a new time-out replaces the old. Even 0 goes
    // through the timer, because libcurl must not be entered again from its own callback.
    static int setTimer(CURLM*, long milliseconds, void* transfers) {
        QTimer& timer = static_cast<Transfers*>(transfers)->timer_;
        milliseconds < 0 ? timer.stop() : timer.start(static_cast<int>(milliseconds));
        return 0;
    }

    CURLM* multi_ = nullptr;
    QTimer timer_;
    std::map<curl_socket_t, Watch> watches_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

CurlHttp::CurlHttp(std::size_t replyLimit)
    : transfers_(std::make_unique<Transfers>()), replyLimit_(replyLimit) {}

// Stands here because Transfers is only declared in the header, and unique_ptr needs the whole
// class to delete it.
CurlHttp::~CurlHttp() = default;

void CurlHttp::send(HttpRequest request, Listener listener) {
    transfers_->add(std::make_unique<Transfer>(std::move(request), std::move(listener), replyLimit_));
}

ConnectionStatus CurlHttp::statusFor(const std::string& url) const {
    return {.connected = isLoopback(url) || hasNetwork()};
}

bool CurlHttp::idle() const {
    return transfers_->empty();
}

void CurlHttp::finishAll() {
    while (!idle())
        transfers_->waitAndAdvance();
}

// The deadline is checked between turns, so a slow listener can overrun it. Requests still open at
// the end are kept, and go on once the event loop runs.
void CurlHttp::finishWithin(std::chrono::milliseconds patience) {
    for (const QDeadlineTimer deadline(patience); !idle() && !deadline.hasExpired();)
        transfers_->waitAndAdvance();
}

} // namespace quimbrell
