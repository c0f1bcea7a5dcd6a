/*
 * Opens real pages from a loopback server in the popup and records what its listener hears. For
 * each address the listener answers whether to go on: true lets the page load, false refuses it. A
 * failure arrives through the same listener with its flag set. Most tests use one helper that
 * shows a page and waits until the popup has closed; the last drives the popup directly, because
 * there it has to stay open.
 */
#include "engine/desktop/web_popup.h"
#include "tests/desktop/peer.h"
#include "tests/desktop/scoped_variable.h"
#include "tests/support/event_loop.h"

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

using testing::ElementsAre;

struct WebPopupTest : testing::Test {
    /// Shows the page until it fails or reaches an address that says "stop", and gives all that was heard.
    std::vector<std::string> follow(const std::string& url) {
        std::vector<std::string> heard;
        // The listener refers to a local list, so the function waits for the popup to close, and
        // closes it itself if the wait ran out, before the list goes away.
        popup.show(url, [&](const WebEvent& event) {
            heard.push_back((event.failed ? "failed " : "") + event.url);
            // Refusing is what ends the run: an address with "stop" in it, or a failure, gives
            // false.
            return !event.failed && event.url.find("stop") == std::string::npos;
        });
        EXPECT_TRUE(eventually([&] { return !popup.isOpen(); }));
        popup.close();
        return heard;
    }

    static std::string page(const std::string& script) {
        return Peer::reply("<script>" + script + "</script>", "Content-Type: text/html\r\n");
    }

    VirtualClock clock{0};
    Scheduler scheduler{clock};
    WebPopup popup{scheduler};
};

TEST_F(WebPopupTest, TheListenerSeesEveryAddressAndARefusedOneIsNeverRequested) {
    // Each path but /login gets a page whose script moves on to /login, and that redirects to the
    // stop address. This covers a move by script and one by the server in a single run.
    const Peer site([](const std::string& request) {
        return request.starts_with("GET /login") ? Peer::redirect("/stop.html#access_token=a1&user_id=7")
                                                 : page("location = '/login'");
    });
    std::size_t actions = 0;
    // Counts what the scheduler performs, to show that the three addresses reach the listener as
    // three scheduled actions.
    scheduler.wrapActions([&](const auto& action) {
        ++actions;
        action();
    });

    // The query holds an address of its own, unescaped, and must come back unchanged. The fragment
    // has to be kept from the redirect, since browsers do not send it to a server.
    EXPECT_THAT(follow(site.url("/authorize?to=http://a/b&v=5")),
                ElementsAre(site.url("/authorize?to=http://a/b&v=5"), site.url("/login"),
                            site.url("/stop.html#access_token=a1&user_id=7")));
    EXPECT_THAT(site.requests(), testing::Each(testing::Not(testing::HasSubstr("stop.html"))));
    EXPECT_EQ(actions, 3u);
}

TEST_F(WebPopupTest, AFragmentThatAScriptSetsIsSeenToo) {
    // Setting the hash moves within the page and makes no request, so the popup has to notice it
    // by other means than loading. Waiting for onload puts the change after the first address.
    const Peer site([](auto&) { return page("onload = () => location.hash = 'stop'"); });
    EXPECT_THAT(follow(site.url()), ElementsAre(site.url(), site.url("/#stop")));
}

TEST_F(WebPopupTest, APageThatCannotLoadAndABrowserThatCannotStartAreFailures) {
    const Peer mute([](auto&) { return ""; });
    // The peer hangs up without a byte. The address is heard first, since it is offered before
    // loading, and the failure follows.
    EXPECT_THAT(follow(mute.url()), ElementsAre(mute.url(), "failed " + mute.url()));

    // Qt reads this variable when an application starts, so it affects a browser process started
    // from here on and not the running test. No address is heard this time, only the failure.
    const ScopedVariable platform("QT_QPA_PLATFORM", "none");
    EXPECT_THAT(follow(mute.url()), ElementsAre("failed " + mute.url()));
}

TEST_F(WebPopupTest, AListenerMayShowAnotherPageWhichItsRefusalLeavesOpen) {
    const Peer site([](auto&) { return page(""); });
    std::string second;
    popup.show(site.url("/first"), [&](const WebEvent&) {
        popup.show(site.url("/second"), [&](const WebEvent& event) {
            second = event.url;
            return true;
        });
        // This refusal belongs to /first, although /second has replaced it by now. It must not
        // close the newer page.
        return false;
    });
    // An assertion, because the next line reads the first element. That being /second proves that
    // /first was refused before it was requested.
    ASSERT_TRUE(eventually([&] { return !site.requests().empty(); }));
    EXPECT_THAT(site.requests()[0], testing::StartsWith("GET /second"));
    EXPECT_EQ(second, site.url("/second"));
    EXPECT_TRUE(popup.isOpen());
}

} // namespace
} // namespace quimbrell
