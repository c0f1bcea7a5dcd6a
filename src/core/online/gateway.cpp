/*
 * Sends requests to the server and brings each reply back to its listener. The posts, trades and
 * pings all end in send, which holds a request until the current action is committed and runs the
 * listener as an action of its own. A trade differs only in claiming disk room before it is
 * posted.
 */
#include "core/online/gateway.h"

namespace quimbrell {
namespace {

using Header = std::pair<const char*, const char*>;

constexpr Header kUserAgent{"User-Agent", "Dorvantis Network Agent/1.00"};
constexpr Header kContentType{"Content-Type", "application/x-www-form-urlencoded"};
constexpr Header kAcceptLanguage{"Accept-Language", "en-US"};
constexpr Header kAcceptEncoding{"Accept-Encoding", "deflate"};

} // namespace

void Gateway::post(std::string_view path, const Form& form, Listener listener, Encoding encoding) {
    HttpRequest request{"POST", address(path), {kUserAgent, kContentType, kAcceptLanguage}, form.encoded()};
    if (encoding == Encoding::Deflate)
        request.headers.push_back(kAcceptEncoding);
    send(std::move(request), std::move(listener));
}

void Gateway::trade(std::string_view path, const Form& form, Listener listener) {
    if (!tradeWhenThereIsRoom(path, form, std::move(listener)))
        throw DatabaseError("no room on the disk for the reply to a trade");
}

bool Gateway::tradeWhenThereIsRoom(std::string_view path, const Form& form, Listener listener) {
    const Reserve::Claim room = reserve_.claim();
    if (!room)
        return false;
    // The listener carries the claim, so the room stays claimed while the reply is awaited.
    // useReserve comes before the listener, whose writes are the ones the room is kept for.
    post(path, form, [this, room, listener = std::move(listener)](const Reply& reply) {
        actions_.useReserve();
        listener(reply);
    });
    return true;
}

void Gateway::getPing(Guarded<bool> reachable) {
    post(endpoint::kFamily, Form("getPing"),
         [reachable](const Reply& reply) { reachable(reply.is("pong")); });
}

void Gateway::getPingFile(Listener listener) {
    send({.url = address(endpoint::kPing), .headers = {kUserAgent, kAcceptLanguage}}, std::move(listener));
}

void Gateway::send(HttpRequest request, Listener listener) {
    const Guarded<const HttpReply&> deliver =
        whileAlive(lifetime_, [this, listener = std::move(listener),
                               askedUnder = state_.account](const HttpReply& reply) {
            // A request made under account 0 accepts its reply under any account, as a device
            // login must. One made under account 7 that returns under account 9 reaches its
            // listener as an empty, failed reply.
            const bool sameAccount = askedUnder == 0 || askedUnder == state_.account;
            if (listener)
                scheduler_.perform([&] {
                    listener(reply.ok() && sameAccount ? Reply{true, reply.body} : Reply{});
                });
        });
    actions_.afterCommit([this, request = std::move(request), deliver] {
        if (isWebAddress(request.url))
            http_.send(request, deliver);
        else
            scheduler_.after(lifetime_, 0ms, [deliver] { deliver(HttpReply{}); });
    });
}

std::string Gateway::address(std::string_view path) const {
    return concat(config_.text("serverBaseUrl"), path);
}

// Without a "pictureBaseUrl" the pictures come from the game server's own base address.
std::string Gateway::pictureServiceAddress(std::string_view path) const {
    return concat(config_.textOr("pictureBaseUrl", address("")), path);
}

bool Gateway::checkConnection() {
    const ConnectionStatus status = http_.statusFor(address(""));
    state_.status_mobile = status.mobile;
    return state_.status_connected = status.connected;
}

} // namespace quimbrell
