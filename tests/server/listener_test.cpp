#include "server/listener.h"
#include "tests/server/server_fixture.h"

#include <arpa/inet.h>
#include <future>
#include <unistd.h>

namespace quimbrell::server {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::StartsWith;

unsigned short portOf(const Listener& listener) {
    const std::string url = listener.baseUrl();
    return static_cast<unsigned short>(std::stoi(url.substr(url.rfind(':') + 1)));
}

/// A bare socket, so that a test can misbehave as no HTTP library would.
class Client {
public:
    Client(const Listener& listener, std::string_view opening) {
        const sockaddr_in address{AF_INET, htons(portOf(listener)), {htonl(INADDR_LOOPBACK)}};
        const timeval longestWait{10, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &longestWait, sizeof longestWait);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        say(opening);
    }
    Client(const Client&) = delete;
    ~Client() { close(socket_); }

    void say(std::string_view bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// That many bytes, or fewer when the server closes the connection.
    std::string hear(std::size_t most = 4 << 20) const {
        std::string heard(most, '\0');
        heard.resize(std::max<ssize_t>(recv(socket_, heard.data(), most, MSG_WAITALL), 0));
        return heard;
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

class Http : public ServerFixture {
protected:
    Listener listen(std::chrono::milliseconds patience = 60s) {
        return {"127.0.0.1", 0, [this](const Request& request) { return server->handle(request); }, patience};
    }

    static std::string postHead(std::size_t length, std::string_view more = "") {
        return concat("POST /quimbrell/gateway.php HTTP/1.1\r\nContent-Length: ", length, "\r\n", more,
                      "\r\n");
    }

    static std::string fetch(const Listener& listener, std::string_view target) {
        return Client(listener, concat("GET ", target, " HTTP/1.1\r\n\r\n")).hear();
    }
};

TEST_F(Http, StallingClientsHoldUpNobodyAndAreSentAway) {
    {
        std::list<Client> stalling;
        const Listener listener = listen();
        for (int i = 0; i < 100; ++i)
            stalling.emplace_back(listener, i % 2 ? postHead(14) + "action=" : "POST /quimb");
        EXPECT_THAT(fetch(listener, "/quimbrell/ping.txt"), EndsWith("\r\n\r\npong"));
        stalling.back().say("getPing");
        EXPECT_THAT(stalling.back().hear(), EndsWith("\r\n\r\npong"));
    }
    const Listener impatient = listen(50ms);
    EXPECT_THAT(Client(impatient, postHead(14) + "action=").hear(), StartsWith("HTTP/1.1 408"));
}

TEST_F(Http, ALargeBodyIsTakenAndAnOversizedOrGarbledOneRefused) {
    const Listener listener = listen();
    const std::string large = "action=getPing&x=" + std::string(3 << 20, 'x');
    const Client polite(listener, postHead(large.size(), "Expect: 100-continue\r\n"));
    EXPECT_EQ(polite.hear(25), "HTTP/1.1 100 Continue\r\n\r\n");
    polite.say(large);
    EXPECT_THAT(polite.hear(), EndsWith("\r\n\r\npong"));

    EXPECT_THAT(Client(listener, postHead(kLargestBody + 1) + large).hear(), StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(Client(listener, "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFF\r\nxx").hear(),
                StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(Client(listener, "\x16\x03\x01 hello\r\n\r\n").hear(), StartsWith("HTTP/1.1 400"));
}

TEST_F(Http, PicturesAreServedFromTheirFolderAndNothingFromOutsideIt) {
    const Listener listener = listen();
    for (const char* path : {"/static/quimbrell/stamps/stamp17.jpg", "/static/dorvantis/stamps/stamp17.jpg"})
        EXPECT_THAT(fetch(listener, path), testing::HasSubstr("image/jpeg")) << path;

    std::filesystem::create_directory(folder.path() / "adverts");
    ASSERT_TRUE(writeFile(folder.path() / "private.png", "private"));
    for (const std::string& name :
         {std::string("../private.png"), std::string("%2e%2e%2fprivate.png"),
          std::string("../world.db%00.png"), (folder.path() / "private.png").string()})
        EXPECT_THAT(fetch(listener, "/static/ads/" + name), StartsWith("HTTP/1.1 400")) << name;
}

TEST_F(Http, ATakenPortIsReportedAndStoppingFinishesTheRequestInHand) {
    std::promise<void> handling;
    std::optional<Listener> listener(std::in_place, "127.0.0.1", 0, [&](const Request&) {
        handling.set_value();
        std::this_thread::sleep_for(50ms);
        return redirectTo("/done");
    });
    EXPECT_THROW(Listener("127.0.0.1", portOf(*listener), {}), StartupError);

    const Client client(*listener, "GET / HTTP/1.1\r\n\r\n");
    handling.get_future().wait();
    listener.reset();
    EXPECT_THAT(client.hear(),
                testing::AllOf(StartsWith("HTTP/1.1 302"), testing::HasSubstr("Location: /done")));
}

} // namespace
} // namespace quimbrell::server
