/*
 * Tests how the server treats any request, whatever its action does: finding the handler, refusing
 * bad input, settling the world, committing or undoing, and running work side by side. Some tests
 * replace the routes with small handlers of their own that write rows, wait on latches or fail,
 * and then count the rows to see what was kept. Requests that write take turns, queries read
 * beside them, and slow work runs after the commit. The server, its folder, clock and
 * configuration come from the fixture, so a restart goes on with the same stored world.
 */
#include "tests/server/server_fixture.h"

#include <future>
#include <latch>

namespace quimbrell::server {
namespace {

using testing::HasSubstr;
using Frame = ServerFixture;

TEST_F(Frame, RequestsFindTheirHandlerOrAClearRefusal) {
    // An action counts only on its own endpoint, which is why authDeviceID gives 404 on the other
    // one. The last body is 17 bytes over the limit, because the fields before the filler add to
    // kLargestBody.
    const std::pair<Request, int> cases[] = {
        {{"GET", "/quimbrell/ping.txt"}, 200},
        {{"GET", "/dorvantis/ping.txt?"}, 200},
        {{"POST", "/quimbrell/gateway.php", "action=getPing"}, 200},
        {{"POST", "/dorvantis/gateway.php?", "action=getPing"}, 200},
        {{"POST", "/dorvantis/gateway.php", "action=authDeviceID"}, 404},
        {{"POST", "/nowhere", "action=getPing"}, 404},
        {{"POST", "/quimbrell/gateway.php", ""}, 400},
        {{"POST", "/quimbrell/gateway.php", "action=getPing&x=%4"}, 400},
        {{"POST", "", "action=getPing"}, 400},
        {{"GET", "/quimbrell/gateway.php?action=getPing"}, 405},
        {{"DELETE", "/quimbrell/ping.txt"}, 405},
        {{"POST", "/quimbrell/gateway.php", "action=getPing&x=" + std::string(kLargestBody, 'x')}, 413}};
    for (const auto& [request, status] : cases) {
        const Response response = server->handle(request);
        EXPECT_EQ(response.status, status) << request.target << " " << request.body.substr(0, 40);
        EXPECT_EQ(response.body == "pong", status == 200);
    }
}

TEST_F(Frame, AMissingOrSpoiledFieldIsRefusedAndChangesNothing) {
    const AccountId anna = signUp();
    // Two of the actions below sign a text with a tag of their own from the configuration, so
    // their hash is made here.
    const auto hashOf = [&](const std::string& text, const char* tag) {
        return signer.sign(text + config.text(tag), anna);
    };
    // The order matters, as each sound form is carried out before the next is tried: updateLogin
    // links the id G that continueGame then looks up. The signed text Anna3 is the login followed
    // by the account's number, so the sign-up above must have received number 3.
    const Form requests[] = {
        loginForm("another device"),
        formOf("getDataVersion", anna).add("localtime", now).add("tss", 5).add("tsd", 20260615),
        signedForm("setAllUserData", anna).add("data", Json::object(payload(2, 5)).dump()),
        signedForm("getAllUserData", anna),
        signedForm("sendMessages", anna)
            .add("data", R"({"messages":[{"id":1,"date":1,"user":"x","text":"y"}]})"),
        signedForm("getMessages", anna),
        formOf("getMessagesResponse", anna).add("maxid", 1),
        formOf("getActualEvents", anna),
        formOf("getTrophies", anna).add("lang", "en"),
        formOf("updateLogin", anna)
            .add("hash", hashOf("Anna3", "tag.updateLogin"))
            .add("login", "Anna")
            .add("gcid", "G")
            .add("gctype", 1),
        formOf("continueGame", anna).add("hash", hashOf("G", "tag.continueGame")).add("gcid", "G")};
    // An absent value means that the field is left out. The others are an empty text, bytes that
    // are not UTF-8, a zero byte after a digit, very deep nesting and a number too long for any
    // integer. The explicit length 2 keeps the zero byte in the text.
    const std::optional<std::string> spoilt[] = {
        std::nullopt,         "", "\xff\xfe", std::string("1\0", 2), std::string(100'000, '['),
        std::string(300, '9')};

    for (const Form& sound : requests) {
        // Taken anew for each form, since the sound form before it may have changed the world.
        const std::string before = everythingStored();
        for (const auto& [target, unused] : sound.fields()) {
            for (const auto& value : spoilt) {
                Form form;
                // Copies the sound form with only the target field changed or dropped, so a
                // refusal can be due to that field alone. A form with five fields is sent in 5 × 6
                // = 30 spoilt versions.
                for (const auto& [name, original] : sound.fields())
                    if (name != target || value)
                        form.add(name, name == target ? *value : original);
                // A missing field is 400 whichever it is. Once present, a wrong action is unknown
                // and gives 404, and a wrong hash gives 403, so an empty hash and an absent one
                // are answered differently.
                const int status = !value ? 400 : target == "action" ? 404 : target == "hash" ? 403 : 400;
                EXPECT_EQ(post(form).status, status) << *sound.find("action") << ", " << target;
            }
        }
        EXPECT_EQ(everythingStored(), before);
        // The unchanged form has to succeed, or the refusals above would prove nothing about the
        // spoilt field.
        EXPECT_EQ(post(sound).status, 200) << *sound.find("action");
    }
    // The signature is made correctly for account 2, and the request is refused all the same.
    EXPECT_EQ(post(signedForm("getMessages", 2)).status, 403);
}

TEST_F(Frame, TheWorldIsSettledFirstAndAFailureUndoesTheWholeRequest) {
    Router router;
    router.tables("CREATE TABLE IF NOT EXISTS marks (time INTEGER)");
    // Leaves one row for each settling, so the number of marks shows which requests were kept.
    router.settle([](World& world) { world.db.run("INSERT INTO marks VALUES (?)", world.now); });
    router.page("marks", [](Call& call) { return toText(call.db.number("SELECT count(*) FROM marks")); });
    router.page("refuse", [](Call& call) { return call.uid("uid").text(); });
    router.page("fail", [](Call& call) { return toText(call.db.number("SELECT * FROM missing")); });
    restart(std::move(router));

    // The page already counts the mark of its own request, because settling comes before the
    // handler.
    EXPECT_EQ(get("marks").body, "1");
    EXPECT_EQ(get("refuse?uid=999990000000000000").status, 400);
    testing::internal::CaptureStderr();
    EXPECT_EQ(get("fail?token=secret").status, 500);
    // The log has to name the page that failed but not the query, which may hold secrets.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(HasSubstr("/fail"), testing::Not(HasSubstr("secret"))));
    // The refused and the failed request were settled too; had their marks not been undone, this
    // would be 4.
    EXPECT_EQ(get("marks").body, "2");
}

TEST_F(Frame, AQueryNeedsNoTurnSeesTheLastCommitWithWhatWasDueAndWritesOnlyInATurn) {
    // The first latch reports that the handler is inside its turn, and the second keeps it there
    // until the test lets it go.
    std::latch holding(1), release(1);
    Router router;
    router.tables("CREATE TABLE IF NOT EXISTS marks (time INTEGER); CREATE TABLE IF NOT EXISTS notes (n)");
    router.settle([](World& world) { world.db.run("INSERT INTO marks VALUES (?)", world.now); });
    const auto note = [](Call& call) {
        return Reply(toText(call.db.insert("INSERT INTO notes VALUES (1)")));
    };
    router.action(endpoint::kProduct, "note", note);
    router.action(endpoint::kProduct, "hold", [&](Call& call) {
        note(call);
        holding.count_down();
        release.wait();
        return Reply("held");
    });
    router.query(endpoint::kProduct, "count", [](Call& call) {
        return Reply(concat(call.db.number("SELECT count(*) FROM notes"), " notes, settled ",
                            call.db.number("SELECT count(*) FROM marks"), " times"));
    });
    router.query(endpoint::kProduct, "scribble", note);
    router.query(endpoint::kProduct, "jot", [&](Call& call) {
        // Has to come before the first write, since a query that writes without it fails like
        // scribble.
        call.beforeWriting();
        return note(call);
    });
    restart(std::move(router));
    const auto count = [&] { return post(Form("count")).body; };

    EXPECT_EQ(post(Form("note")).body, "1");
    // Within the second that the note's turn settled, nothing more is due.
    EXPECT_EQ(count(), "1 notes, settled 1 times");
    // A second later settling is due again, and the count below includes it. That mark is kept, as
    // the later total of 3 shows: one from note, one from this count and one from hold.
    now += 1;
    EXPECT_EQ(count(), "1 notes, settled 2 times");

    auto held = std::async(std::launch::async, [&] { return post(Form("hold")).body; });
    holding.wait();
    auto meanwhile = std::async(std::launch::async, count);
    // The limit makes a query that does wait for the turn fail the test instead of blocking it for
    // good.
    const std::future_status waited = meanwhile.wait_for(std::chrono::seconds(10));
    // Released before the assertion: a failing assertion returns at once, and the futures would
    // then wait in their destructors for a handler that nobody lets go.
    release.count_down();
    ASSERT_EQ(waited, std::future_status::ready) << "the query waited for the turn";
    // The held request has already inserted its note, but it is not committed, so the query still
    // sees one.
    EXPECT_EQ(meanwhile.get(), "1 notes, settled 2 times");
    EXPECT_EQ(held.get(), "held");
    EXPECT_EQ(count(), "2 notes, settled 3 times");

    testing::internal::CaptureStderr();
    EXPECT_EQ(post(Form("scribble")).status, 500);
    testing::internal::GetCapturedStderr();
    // The failed write left no note, and the query added no settling either.
    EXPECT_EQ(count(), "2 notes, settled 3 times");
    // One that says it is about to write is answered in a turn instead.
    EXPECT_EQ(post(Form("jot")).body, "3");
    EXPECT_EQ(count(), "3 notes, settled 4 times");
}

TEST_F(Frame, SlowWorkHoldsUpNobodyAndOnlySoMuchRunsAtOnce) {
    constexpr int kPlaces = 16;
    // Counted down once by each piece of slow work, so waiting for it means that all 16 are
    // running at the same time.
    std::latch started(kPlaces), finish(1);
    Router router = allRoutes();
    router.page("slow", [&](Call& call) {
        // The field is read while the request is being answered and kept by value, because the
        // work itself runs only after the commit.
        return Reply::afterCommit([&, next = call.line("next", 20)] {
            started.count_down();
            finish.wait();
            return redirectTo(next);
        });
    });
    restart(std::move(router));

    std::vector<std::future<Response>> slow;
    for (int i = 0; i < kPlaces; ++i)
        slow.push_back(std::async(std::launch::async, [&] { return get("slow?next=done.html"); }));
    // Without this wait a place could still be free when the request that should be turned away
    // arrives.
    started.wait();
    // Signing up writes and so needs a turn; it succeeds while all places are taken, which shows
    // that slow work holds none.
    EXPECT_EQ(signUp(), 3);
    // With no place left the answer is an immediate 503. Queueing would hang here, since the
    // running work is released only afterwards.
    EXPECT_EQ(get("slow?next=x").status, 503);
    finish.count_down();
    for (auto& response : slow)
        EXPECT_EQ(response.get().location, "done.html");
}

TEST_F(Frame, AFolderThatIsInUseOrDoesNotSuitStopsTheStart) {
    const auto refusedWith = [](const char* words) {
        return testing::ThrowsMessage<StartupError>(HasSubstr(words));
    };
    // The fixture's server is still running on the same folder.
    EXPECT_THAT([&] { Server second(options()); }, refusedWith("Another server"));

    // Hashes already stored were made with the old keys, so a changed key has to stop the start.
    config.set("key.wordA", "different");
    EXPECT_THAT([&] { restart(); }, refusedWith("other hash keys"));

    const std::string notes(5000, 'x');
    ASSERT_TRUE(writeFile(folder.path() / "world.db", notes));
    EXPECT_THAT([&] { restart(); }, refusedWith("cannot be opened"));
    // The file that is no database must be left as it was, not replaced by a new world.
    EXPECT_EQ(readFile(folder.path() / "world.db"), notes);
}

} // namespace
} // namespace quimbrell::server
