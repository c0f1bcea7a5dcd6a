// One player's connection: it writes every request down, and can lose, delay or answer any of them.
#pragma once

#include "engine/platform/http.h"
#include "engine/runtime/scheduler.h"
#include "rules/form.h"

#include <map>

namespace quimbrell {

/// What becomes of a request.
struct Fate {
    enum class Kind { Deliver, LoseRequest, LoseReply, HoldRequest, HoldReply, Answer };

    Kind kind = Kind::Deliver;
    HttpReply answer; ///< given in the server's place
    Millis delay{0};  ///< of the reply

    static Fate loseRequest() { return {Kind::LoseRequest}; }
    /// The server acts, and the game hears of a failure.
    static Fate loseReply() { return {Kind::LoseReply}; }
    /// Until `release`.
    static Fate holdRequest() { return {Kind::HoldRequest}; }
    static Fate holdReply() { return {Kind::HoldReply}; }
    static Fate reply(std::string body, int status = 200) {
        return {Kind::Answer, {status, std::move(body)}};
    }
};

class SimulatedNetwork final : public Http {
public:
    /// Carries a request to whoever answers it.
    using Carrier = std::function<HttpReply(const HttpRequest&)>;

    SimulatedNetwork(Scheduler& scheduler, Carrier carrier)
        : scheduler_(scheduler), carrier_(std::move(carrier)) {}

    /// The `action` field of a request; for one without, its file name, such as "ping.txt".
    static std::string actionOf(const HttpRequest& request);

    bool connected = true;
    /// By action. What is not named here goes to `policy`, or is delivered.
    std::map<std::string, Fate> fates;
    std::function<Fate(const HttpRequest&)> policy;
    /// Runs after the game has dealt with a reply.
    std::function<void(const HttpRequest&, const HttpReply&)> delivered;

    std::vector<HttpRequest> log;
    std::vector<HttpRequest> requests(std::string_view action) const;
    /// The form of the last request with this action. Throws when there was none.
    Form lastForm(std::string_view action) const;

    /// Lets everything that is held go on, in order, and waits for what workers do with it. Later requests
    /// are delivered as usual.
    void release();
    /// Deals with the requests sent so far. False when there were none.
    bool flush();
    /// Forgets what is under way, as when the game is closed.
    void hangUp();

    void send(HttpRequest request, Listener listener) override;
    ConnectionStatus statusFor(const std::string&) const override { return {connected}; }

private:
    void dealWith(const HttpRequest& request, const Listener& listener);
    Fate fateOf(const HttpRequest& request) const;

    Scheduler& scheduler_;
    Carrier carrier_;
    std::vector<std::pair<HttpRequest, Listener>> sent_;
    std::vector<Scheduler::Task> held_;
    Lifetime connection_;
};

} // namespace quimbrell
