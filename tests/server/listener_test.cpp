/*
 * Plays badly behaved HTTP clients against a real listener on loopback, writing raw bytes to a
 * socket and matching the start or end of the raw reply. Except in the last test, which supplies
 * its own handler, requests pass from the listener to the fixture's in-process server. Listeners
 * take port 0, so the system picks a free port and the clients read it back from the base URL.
 * Most checks read until the connection closes, so they also depend on the listener closing after
 * its answer.
 */
#include "server/listener.h"
#include "tests/server/server_fixture.h"

#include <arpa/inet.h>
#include <atomic>
#include <deque>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quimbrell::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::EndsWith;
using testing::StartsWith;

unsigned short portOf(const Listener& listener) {
    const std::string url = listener.baseUrl();
    return static_cast<unsigned short>(std::stoi(url.substr(url.rfind(':') + 1)));
}

/// A bare socket, so that a test can misbehave as no HTTP library would.
class Client {
public:
    Client(const Listener& listener, std::string_view opening, std::chrono::seconds longestWait = 10s) {
        const sockaddr_in address{AF_INET, htons(portOf(listener)), {htonl(INADDR_LOOPBACK)}};
        const timeval wait{longestWait.count(), 0};
        // Bounds each wait in recv, so a server that stays silent makes a test fail instead of
        // hanging it.
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        say(opening);
    }
    // Deleting the copy also removes the implicit move, so one object owns the descriptor and
    // closes it once. That is why the tests keep clients in a list or deque, which build them in
    // place and never relocate them; a growing vector would not compile.
    Client(const Client&) = delete;
    ~Client() { close(socket_); }

    /// False once the server has gone.
    bool say(std::string_view bytes) const {
        // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE
        // and end the whole test program.
        return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// That many bytes, or fewer when the server closes the connection.
    std::string hear(std::size_t most = 4 << 20) const {
        std::string heard(most, '\0');
        // MSG_WAITALL keeps recv going until `most` bytes, the end of the stream, an error or the
        // time-out. An error's -1 becomes 0 and so an empty string. With the default size the call
        // returns only when the server closes or the wait runs out, so pass an exact size to read
        // a reply on a connection that stays open.
        heard.resize(std::max<ssize_t>(recv(socket_, heard.data(), most, MSG_WAITALL), 0));
        return heard;
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

class Http : public ServerFixture {
protected:
    // The default patience of 60 s exceeds a client's 10 s wait, so tests that set no limits never
    // meet the listener's own time-out. The handler captures the fixture, which outlives the
    // listeners local to a test.
    Listener listen(ListenerLimits limits = {.patience = 60s}) {
        return {"127.0.0.1", 0, [this](const Request& request) { return server->handle(request); }, limits};
    }

    // Each header line in `more` must bring its own line break, because the blank line that ends
    // the head follows at once.
    static std::string postHead(std::size_t length, std::string_view more = "") {
        return concat("POST /quimbrell/gateway.php HTTP/1.1\r\nContent-Length: ", length, "\r\n", more,
                      "\r\n");
    }

    /// A ping of that length, which the server answers with "pong".
    static std::string pingBody(std::size_t length) {
        // The prefix has 17 characters, so `length` must be at least 17; a smaller one would wrap
        // the unsigned subtraction. pingBody(100) adds 83 x's.
        const std::string start = "action=getPing&x=";
        return start + std::string(length - start.size(), 'x');
    }

    static std::string fetch(const Listener& listener, std::string_view target) {
        return Client(listener, concat("GET ", target, " HTTP/1.1\r\n\r\n")).hear();
    }
};

TEST_F(Http, StallingClientsHoldUpNobodyAndAreSentAway) {
    {
        // Declared before the listener and so destroyed after it: the listener has to shut down
        // while these connections are still open and unfinished.
        std::list<Client> stalling;
        const Listener listener = listen();
        for (int i = 0; i < 100; ++i)
            stalling.emplace_back(listener, i % 2 ? postHead(14) + "action=" : "POST /quimb");
        EXPECT_THAT(fetch(listener, "/quimbrell/ping.txt"), EndsWith("\r\n\r\npong"));
        // The last client has the odd index 99, so it sent a full head and 7 of 14 body bytes.
        // These 7 complete it, which shows that waiting clients are kept and not merely ignored.
        stalling.back().say("getPing");
        EXPECT_THAT(stalling.back().hear(), EndsWith("\r\n\r\npong"));
    }
    const Listener impatient = listen({.patience = 50ms});
    EXPECT_THAT(Client(impatient, postHead(14) + "action=").hear(), StartsWith("HTTP/1.1 408"));
}

TEST_F(Http, ALargeBodyIsTakenAndAnOversizedOrGarbledOneRefused) {
    const Listener listener = listen();
    const std::string large = "action=getPing&x=" + std::string(3 << 20, 'x');
    const Client polite(listener, postHead(large.size(), "Expect: 100-continue\r\n"));
    // The interim reply is exactly 25 bytes long. Reading more would block, since the server is
    // now waiting for the body.
    EXPECT_EQ(polite.hear(25), "HTTP/1.1 100 Continue\r\n\r\n");
    polite.say(large);
    EXPECT_THAT(polite.hear(), EndsWith("\r\n\r\npong"));

    // The declared length alone exceeds the limit, by one byte. The client is still sending 3 MiB
    // when it is refused, and closing with those bytes unread could reset the connection and lose
    // the 413.
    EXPECT_THAT(Client(listener, postHead(kLargestBody + 1) + large).hear(), StartsWith("HTTP/1.1 413"));
    // The chunk announces 268,435,455 bytes but only two follow, so the refusal has to come from
    // the announced size.
    EXPECT_THAT(Client(listener, "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFF\r\nxx").hear(),
                StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(Client(listener, "\x16\x03\x01 hello\r\n\r\n").hear(), StartsWith("HTTP/1.1 400"));
}

// Sends all but 100 bytes of 1 MiB at once, then either nothing or one byte every 100 ms. The
// pause is shorter than the 300 ms patience, so a limit that started afresh with each byte would
// never expire.
TEST_F(Http, TimeEarnedByABurstIsNotKeptForATrickleAfterIt) {
    const Listener listener = listen({.patience = 300ms});
    const std::string body = pingBody(1 << 20);
    for (const bool trickling : {false, true}) {
        const Client client(listener, postHead(body.size()) + body.substr(0, body.size() - 100), 3s);
        const auto burstSent = Clock::now();
        std::atomic<bool> heard = false;
        std::jthread trickle([&] {
            // Stops one byte short of the full length, so the body can never complete. Unless
            // `heard` ends it, the trickle lasts about 10 s, and the thread's destructor would
            // wait for all of it.
            for (std::size_t sent = body.size() - 100; trickling && !heard && sent + 1 < body.size();
                 ++sent) {
                client.say("x");
                std::this_thread::sleep_for(100ms);
            }
        });
        EXPECT_THAT(client.hear(), StartsWith("HTTP/1.1 408")) << "trickling: " << trickling;
        heard = true;
        EXPECT_LT(Clock::now() - burstSent, 2s) << "trickling: " << trickling;
    }
}

// The upload sends 40 pieces 50 ms apart, about 2 s in all and well within the patience of 5 s.
// Meanwhile far more stalled requests arrive than the 32 that may be unfinished at once.
TEST_F(Http, AFloodOfStalledClientsLeavesAnUploadAboveTheSlowestRate) {
    const Listener listener = listen({.patience = 5s, .unfinishedRequests = 32});
    constexpr std::size_t kPiece = 1000;
    constexpr auto kPause = 50ms; // 20 kB a second
    const std::string body = pingBody(40 * kPiece);
    const Client upload(listener, postHead(body.size()));
    std::atomic<bool> sent = false;
    std::jthread sending([&] {
        for (std::size_t at = 0; at < body.size(); at += kPiece) {
            upload.say(std::string_view(body).substr(at, kPiece));
            std::this_thread::sleep_for(kPause);
        }
        sent = true;
    });

    // Kept out of the deque, which drops its oldest clients, so that this socket stays open and
    // its answer can be read.
    const Client firstStalled(listener, "POST /quimb");
    std::deque<Client> stalled;
    int flood = 0;
    for (; !sent; ++flood) {
        stalled.emplace_back(listener, "POST /quimb");
        if (stalled.size() > 128)
            stalled.pop_front();
        std::this_thread::sleep_for(2ms);
    }
    // More than six times the limit of 32, which proves that the flood really pressed on it while
    // the upload ran.
    EXPECT_GT(flood, 200);
    EXPECT_THAT(firstStalled.hear(), StartsWith("HTTP/1.1 408"));
    EXPECT_THAT(upload.hear(), EndsWith("\r\n\r\npong"));
}

TEST_F(Http, BodiesShareABoundedRoomAndWhatWouldPassItIsRefused) {
    const Listener listener = listen({.patience = 60s, .heldBodies = 4 << 20});
    const std::string body = pingBody(1 << 20);
    std::list<Client> stalled;
    for (int i = 0; i < 3; ++i)
        stalled.emplace_back(listener, postHead(body.size()) + body.substr(0, body.size() - 1));

    // A body larger than the room left is refused before it is sent, once the stalled ones have come in.
    const std::string twice = pingBody(2 << 20);
    const std::string offer = postHead(twice.size(), "Expect: 100-continue\r\n");
    const auto answerTo = [&](std::string_view head) { return Client(listener, head, 3s).hear(12); };
    std::string answer = answerTo(offer);
    // The stalled bodies may still be arriving, so an early offer can get "HTTP/1.1 100". The
    // offer is repeated every 10 ms for up to 2 s; each attempt closes its connection when its
    // temporary client goes.
    for (const auto giveUp = Clock::now() + 2s; answer != "HTTP/1.1 503" && Clock::now() < giveUp;
         answer = answerTo(offer))
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(answer, "HTTP/1.1 503") << "three stalled bodies take 3 of the 4 MiB";

    // A body without a length is refused once it outgrows the room.
    const Client chunked(listener,
                         "POST /quimbrell/gateway.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    const std::string piece = concat("10000\r\n", std::string(1 << 16, 'x'), "\r\n");
    // Hexadecimal 10000 is 65,536 bytes, so 48 pieces make 3 MiB against roughly 1 MiB of room. No
    // final empty chunk is sent, so the refusal must come while the body is still growing.
    for (int sent = 0; sent < 48; ++sent)
        if (!chunked.say(piece))
            break;
    EXPECT_THAT(chunked.hear(), StartsWith("HTTP/1.1 503"));

    const std::string small = pingBody(100);
    EXPECT_THAT(Client(listener, postHead(small.size()) + small).hear(), EndsWith("\r\n\r\npong"));

    stalled.front().say("x");
    EXPECT_THAT(stalled.front().hear(), EndsWith("\r\n\r\npong"));
    stalled.pop_front();
    // Two stalled bodies of about 1 MiB remain, which leaves just the 2 MiB this one needs.
    const Client larger(listener, postHead(twice.size(), "Expect: 100-continue\r\n"));
    EXPECT_EQ(larger.hear(25), "HTTP/1.1 100 Continue\r\n\r\n") << "the finished body gave its room back";
    larger.say(twice);
    EXPECT_THAT(larger.hear(), EndsWith("\r\n\r\npong"));
}

TEST_F(Http, PicturesAreServedFromTheirFolderAndNothingFromOutsideIt) {
    const Listener listener = listen();
    for (const char* path : {"/static/quimbrell/stamps/stamp17.jpg", "/static/dorvantis/stamps/stamp17.jpg"})
        EXPECT_THAT(fetch(listener, path), testing::HasSubstr("image/jpeg")) << path;

    const auto adverts = folder.path() / "adverts";
    std::filesystem::create_directory(adverts);
    ASSERT_TRUE(writeFile(folder.path() / "private.png", "private"));
    // Four ways out of the folder: a parent step, the same percent-encoded, a zero byte at which a
    // C string would end as "world.db", and an absolute path, which std::filesystem's `/` would
    // put in place of the folder.
    for (const std::string& name :
         {std::string("../private.png"), std::string("%2e%2e%2fprivate.png"),
          std::string("../world.db%00.png"), (folder.path() / "private.png").string()})
        EXPECT_THAT(fetch(listener, "/static/ads/" + name), StartsWith("HTTP/1.1 400")) << name;

    ASSERT_TRUE(writeFile(adverts / "advert.png", "advert"));
    EXPECT_THAT(fetch(listener, "/static/ads/advert.png"), EndsWith("\r\n\r\nadvert"));
    std::filesystem::create_symlink(folder.path() / "private.png", adverts / "outside.png");
    std::filesystem::create_symlink(adverts / "advert.png", adverts / "inside.png");
    std::filesystem::create_directory(adverts / "folder.png");
    // Opening a pipe for reading normally blocks until a writer appears, so a server that simply
    // opened it would hang here.
    ASSERT_EQ(mkfifo((adverts / "pipe.png").c_str(), 0600), 0);
    // A link is refused even when its target lies inside the folder.
    for (const char* name : {"outside.png", "inside.png", "folder.png", "pipe.png"})
        EXPECT_THAT(fetch(listener, concat("/static/ads/", name)), StartsWith("HTTP/1.1 404")) << name;
}

TEST_F(Http, ATakenPortIsReportedAndStoppingFinishesTheRequestInHand) {
    std::promise<void> handling;
    // Held in an optional so that the test chooses when the listener is destroyed. The handler may
    // run only once, as a second set_value() would throw.
    std::optional<Listener> listener(std::in_place, "127.0.0.1", 0, [&](const Request&) {
        handling.set_value();
        std::this_thread::sleep_for(50ms);
        return redirectTo("/done");
    });
    EXPECT_THROW(Listener("127.0.0.1", portOf(*listener), {}), StartupError);

    const Client client(*listener, "GET / HTTP/1.1\r\n\r\n");
    // Waits until the handler is running; otherwise the listener might stop before it had taken up
    // the request. The handler's 50 ms sleep keeps it busy while reset() begins.
    handling.get_future().wait();
    listener.reset();
    EXPECT_THAT(client.hear(),
                testing::AllOf(StartsWith("HTTP/1.1 302"), testing::HasSubstr("Location: /done")));
}

} // namespace
} // namespace quimbrell::server
