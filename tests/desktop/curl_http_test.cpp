/*
 * Runs the HTTP client against a scripted server on loopback and compares both the replies it
 * reports and the exact bytes it sent. Most cases go through one helper, which sends a request,
 * pumps the event loop until the client is idle and hands back the reply. A failed exchange
 * appears as status 0 with an empty body, not as an exception or a missing call. The last case
 * leaves the transport aside and checks how addresses are classed as loopback.
 */
#include "engine/desktop/curl_http.h"
#include "engine/desktop/network_status.h"
#include "tests/desktop/peer.h"
#include "tests/desktop/scoped_variable.h"
#include "tests/support/event_loop.h"

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

using testing::ElementsAre;

// The listener writes into a local variable, so the function has to wait for the client to go idle
// before it returns. If the client went idle without calling the listener, value() would throw and
// fail the test.
HttpReply exchange(CurlHttp& http, HttpRequest request) {
    std::optional<HttpReply> answer;
    http.send(std::move(request), [&](const HttpReply& reply) { answer = reply; });
    EXPECT_FALSE(answer) << "the listener must be called later";
    EXPECT_TRUE(eventually([&] { return http.idle(); }));
    return answer.value();
}

// Content-Length counts the compressed bytes, so a body of 1000 equal letters travels as a very
// short one. That lets a test tell a limit on the unpacked size from a limit on the bytes
// received.
std::string deflatedReply(const std::string& text) {
    // Qt puts the length before the stream.
    return Peer::reply(qCompress(QByteArray::fromStdString(text)).mid(4).toStdString(),
                       "Content-Encoding: deflate\r\n");
}

TEST(CurlHttp, SendsExactlyTheHeadersGivenAndNeverThroughAProxyToLoopback) {
    const Peer peer([](auto&) { return Peer::reply("pong"); });
    // The proxy address is a port where no server is expected, so a client that obeyed the
    // variable would fail the first exchange. It is set before the client is built, in case it is
    // read then.
    const ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
    CurlHttp http;

    EXPECT_EQ(exchange(http, {.url = peer.url("/ping.txt")}).body, "pong");
    exchange(http, {"POST", peer.url("/forum.php?"), {{"User-Agent", "Us"}, {"Content-Type", "a/b"}}, "a=1"});
    exchange(http, {"POST", peer.url()});

    // Whole requests are compared, so a header that libcurl adds by itself, such as Accept or a
    // default Content-Type, would fail the match.
    const std::string host = " HTTP/1.1\r\nHost: " + peer.host() + "\r\n";
    EXPECT_THAT(peer.requests(),
                ElementsAre("GET /ping.txt" + host + "\r\n",
                            "POST /forum.php?" + host +
                                "User-Agent: Us\r\nContent-Type: a/b\r\nContent-Length: 3\r\n\r\na=1",
                            "POST /" + host + "Content-Length: 0\r\n\r\n"));

    // For large bodies libcurl may add "Expect: 100-continue" and wait for an answer that the peer
    // does not send. The zero bytes also show that the length is not taken from a C string.
    const std::string large(3'000'000, '\0');
    EXPECT_TRUE(exchange(http, {"POST", peer.url(), {}, large}).ok());
    // EXPECT_TRUE around == keeps a failure from printing two operands of three million bytes.
    EXPECT_TRUE(peer.requests().back() == "POST /" + host + "Content-Length: 3000000\r\n\r\n" + large);
}

TEST(CurlHttp, APostIsNotRepeatedAfterADroppedConnectionOrARedirect) {
    const Peer peer([](const std::string& request) -> std::string {
        // An empty answer holds no "keep-alive", so the peer closes the connection without sending
        // a byte.
        if (request.starts_with("POST /drop"))
            return "";
        return request.find("/moved") != std::string::npos ? Peer::redirect("/") : Peer::reply("ok");
    });
    CurlHttp http;
    // libcurl may resend a request when a reused connection dies before any reply, so the dropped
    // POST must travel on a connection that was already open.
    EXPECT_EQ(exchange(http, {.url = peer.url("/moved")}).body, "ok"); // Leaves a connection to reuse.
    EXPECT_EQ(exchange(http, {"POST", peer.url("/drop")}).status, 0);
    EXPECT_EQ(exchange(http, {"POST", peer.url("/moved")}).status, 302);
    // The GET makes two requests, /moved and then /, and each POST makes one: 2 + 1 + 1 = 4. A
    // repeat or a followed redirect would raise the count.
    EXPECT_EQ(peer.requests().size(), 4u);
}

// The limit is 1000 bytes after unpacking: exactly 1000 passes, 1001 fails whether packed or
// plain. A 404 is still a whole reply and keeps its body. The reply that promises 9 bytes and
// brings 4 fails, as do a redirect to a file and one that the peer repeats for ever.
TEST(CurlHttp, OnlyAWholeReplyWithinTheLimitCounts) {
    const std::string full(1000, 'x');
    const std::tuple<std::string, int, std::string> cases[] = {
        {Peer::reply("no", "", 404), 404, "no"},
        {deflatedReply(full), 200, full},
        {deflatedReply(full + "x"), 0, ""},
        {Peer::reply(full + "x"), 0, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf", 0, ""},
        {Peer::redirect("file:///etc/passwd"), 0, ""},
        {Peer::redirect("/again"), 0, ""}};
    CurlHttp http(full.size());
    for (const auto& [bytes, status, body] : cases) {
        const Peer peer([&bytes = bytes](auto&) { return bytes; });
        const HttpReply reply = exchange(http, {"GET", peer.url(), {{"Accept-Encoding", "deflate"}}});
        EXPECT_EQ(reply.status, status) << bytes;
        EXPECT_EQ(reply.body, body);
    }
    for (const char* url : {"file:///etc/passwd", "http://127.0.0.1:1/", ""})
        EXPECT_EQ(exchange(http, {.url = url}).body, "") << url;
}

TEST(CurlHttp, FinishAllAlsoWaitsForWhatListenersSend) {
    const Peer peer([](auto&) { return Peer::reply("ok"); });
    CurlHttp http;
    std::string heard;
    // Each POST listener sends a GET, so finishAll has to notice work that was added while it was
    // waiting. Three GET replies of "ok" give "okokok".
    for (int i = 0; i < 3; ++i)
        http.send({"POST", peer.url()}, [&](const HttpReply&) {
            http.send({.url = peer.url()}, [&](const HttpReply& reply) { heard += reply.body; });
        });
    http.finishAll();
    EXPECT_EQ(heard, "okokok");

    // The temporary client dies at the end of this statement, with its request still under way.
    // Pumping events afterwards gives a late callback the chance to show itself.
    CurlHttp().send({.url = peer.url()}, [](const HttpReply&) { ADD_FAILURE() << "outlived its client"; });
    QCoreApplication::processEvents();
}

TEST(CurlHttp, FinishWithinGivesUpOnASilentServer) {
    // The header block lacks its closing blank line, and the words "keep-alive" make the peer hold
    // the connection open, so the client goes on waiting for the rest.
    const Peer peer([](auto&) { return "HTTP/1.1 200 OK\r\nConnection: keep-alive\r\n"; });
    CurlHttp http;
    http.send({.url = peer.url()}, [](const HttpReply&) {});
    http.finishWithin(std::chrono::milliseconds(50));
    EXPECT_FALSE(http.idle());
}

// The whole 127 block, the name in any case and the IPv6 form count. A name that merely starts
// with the address does not, nor does "localhost" before an @, where it is a user name and not the
// host.
TEST(NetworkStatus, LoopbackIsKnownByItsHostAlone) {
    for (const char* url :
         {"http://127.0.0.1:80/", "http://127.9.9.9/", "http://LocalHost/", "http://[::1]:8/"})
        EXPECT_TRUE(isLoopback(url) && CurlHttp().statusFor(url).connected) << url;
    for (const char* url :
         {"http://127.0.0.1.example/", "http://localhost@far.example/", "http://128.0.0.1/", ""})
        EXPECT_FALSE(isLoopback(url)) << url;
}

} // namespace
} // namespace quimbrell
