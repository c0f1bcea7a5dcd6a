/*
 * Queues what the game sends until `flush` deals with it. A fate is chosen for each request, which
 * decides whether the carrier is asked, what the game hears and when. Held requests and replies
 * wait in one list for `release`, and delayed replies are timers bound to `connection_`.
 */
#include "tools/harness/simulated_network.h"

#include <algorithm>

namespace quimbrell {

std::string SimulatedNetwork::actionOf(const HttpRequest& request) {
    const std::string_view url = request.url;
    const std::string_view path = url.substr(0, url.find('?'));
    // Without a `?` the path is the whole address, and one past its size is out of range for
    // `substr`, which would throw. The minimum gives an empty query instead.
    const std::string_view query = url.substr(std::min(url.size(), path.size() + 1));
    const Form form = Form::parse(request.body.empty() ? query : request.body).value_or(Form());
    // Without a slash `rfind` gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return form.find("action").value_or(std::string(path.substr(path.rfind('/') + 1)));
}

std::vector<HttpRequest> SimulatedNetwork::requests(std::string_view action) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(log, std::back_inserter(found),
                         [&](const HttpRequest& sent) { return actionOf(sent) == action; });
    return found;
}

Form SimulatedNetwork::lastForm(std::string_view action) const {
    const auto found = requests(action);
    if (found.empty())
        throw std::runtime_error(concat("no request ", action, " was sent"));
    // Parses the body alone, while `actionOf` falls back on the query.
    return Form::parse(found.back().body).value();
}

void SimulatedNetwork::send(HttpRequest request, Listener listener) {
    log.push_back(request);
    sent_.emplace_back(std::move(request), std::move(listener));
}

bool SimulatedNetwork::flush() {
    // Taken out first, since a listener may send again: that request joins the emptied queue and
    // waits for the next flush.
    auto sent = std::exchange(sent_, {});
    // Each listener goes as soon as it has run, and with it whatever it held.
    for (auto& [request, listener] : sent)
        dealWith(request, std::exchange(listener, {}));
    return !sent.empty();
}

void SimulatedNetwork::release() {
    std::erase_if(fates, [](const auto& named) {
        return named.second.kind == Fate::Kind::HoldRequest || named.second.kind == Fate::Kind::HoldReply;
    });
    for (auto& resume : std::exchange(held_, {}))
        std::exchange(resume, {})();
    // What workers check and save for those replies is part of handling them.
    scheduler_.awaitArrivals();
}

void SimulatedNetwork::hangUp() {
    sent_.clear();
    held_.clear();
    // Replies still on a timer are bound to this lifetime, and must not reach a game that is gone.
    connection_.renew();
}

Fate SimulatedNetwork::fateOf(const HttpRequest& request) const {
    if (!connected)
        return Fate::loseRequest();
    // Having no connection outranks a named fate, which outranks `policy`. The action is parsed
    // only if some fate is named.
    if (const auto named = fates.empty() ? fates.end() : fates.find(actionOf(request)); named != fates.end())
        return named->second;
    return policy ? policy(request) : Fate();
}

void SimulatedNetwork::dealWith(const HttpRequest& request, const Listener& listener) {
    using enum Fate::Kind;
    const Fate fate = fateOf(request);
    if (fate.kind == HoldRequest)
        return held_.push_back([this, request, listener] { listener(carrier_(request)); });

    // A lost request never reaches the carrier. For a lost, held or delayed reply the carrier is
    // asked now, so the server has acted before the game hears of it.
    HttpReply reply = fate.kind == Answer || fate.kind == LoseRequest ? fate.answer : carrier_(request);
    if (fate.kind == LoseReply)
        reply = {};
    const Scheduler::Task deliver = [this, request, listener, reply = std::move(reply)] {
        listener(reply);
        if (delivered)
            delivered(request, reply);
    };
    if (fate.kind == HoldReply)
        held_.push_back(deliver);
    else if (fate.delay > 0ms)
        scheduler_.after(connection_, fate.delay, deliver);
    else
        deliver();
}

} // namespace quimbrell
