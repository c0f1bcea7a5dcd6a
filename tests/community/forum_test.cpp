/*
 * Follows forum topics and comments from two players' screens down to the server's database.
 * Typically one player writes and the other opens the section afterwards to fetch it, and the
 * tests compare what the screens offer with the requests sent and the rows stored. Several tests
 * hold, lose or refuse a reply to see what becomes of a text or button in the meantime. Both forum
 * scenes share the same helpers, with the newer one as the default.
 */
#include "community/forum/board.h"
#include "engine/display/text_field.h"
#include "rules/database.h"
#include "tests/community/community_test.h"

namespace quimbrell::community {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ForumTest : public CommunityTest {
protected:
    void openSection(Player& player, int section, const std::string& scene = "forum") {
        player.open(scene);
        world.wait(kSlide);
        // The forum opens on section 1, so only the others need a tap and a second wait for the
        // slide.
        if (section != 1) {
            player.tapKey(concat("forum_section_", section));
            world.wait(kSlide);
        }
    }

    Point middle(Player& player) { return player.stage().area().center(); }

    void fillTopic(Player& player, const std::string& title, const std::string& text) {
        player.tapKey("create_topic");
        // Fields are found by position: the title 170 above the middle of the stage, the text at
        // the middle. Moving them in the form breaks these taps.
        player.tap(middle(player) - Point(0, 170));
        player.type(title);
        player.tap(middle(player));
        player.type(text);
    }

    void startTopic(Player& player, const std::string& title, const std::string& text) {
        fillTopic(player, title, text);
        player.tapKey("create");
    }

    void comment(Player& player, const std::string& text) {
        player.tapKey("reply");
        player.tap(middle(player));
        player.type(text);
        player.tapKey("create");
    }

    // Call this only after a field has been tapped, since it reads whichever one has the keyboard.
    std::string typed(Player& player) { return player.stage().keyboardFocus()->text(); }

    // Opens the server's own file for each call, so a query sees what the server has stored, and a
    // write goes past the server's checks.
    Database serverDb() { return Database(world.serverFolder() / "world.db", Database::Access::ReadWrite); }

    static bool shows(Player& player, std::string_view key) {
        const auto found = player.withText(player.tr(key));
        // A text can be on the stage with alpha 0, so finding it is not enough. The last match is
        // the topmost.
        return !found.empty() && found.back().alpha > 0;
    }
};

TEST_F(ForumTest, TopicsAndCommentsAreWrittenReadAndDeletedWithEveryCharacterIntact) {
    const std::string title = "Swap \"owls\" & larks 🦉";
    const std::string text = "Line one & 'two'\n<b>not bold</b> 🎉";
    const std::string reply = "I'll take one & \"thanks\"\nСпасибо 😊";
    openSection(anna, 3);
    startTopic(anna, title, text);
    EXPECT_TRUE(anna.sees(title));
    EXPECT_THAT(serverDb().all<std::string>("SELECT description FROM forum_topics"), ElementsAre(text));

    openSection(boris, 3);
    boris.tap(title);
    EXPECT_TRUE(boris.sees(text));
    EXPECT_FALSE(shows(boris, "close_topic"));
    comment(boris, reply);
    EXPECT_TRUE(boris.sees(reply));
    EXPECT_THAT(boris.withPicture("del"), SizeIs(1));

    // Anna's screen dates from before the reply, so she opens the topic again to fetch it.
    openSection(anna, 3);
    anna.tap(title);
    EXPECT_TRUE(anna.sees(reply));
    EXPECT_THAT(anna.withPicture("del"), IsEmpty());
    EXPECT_TRUE(shows(anna, "close_topic"));

    boris.tapPicture("del");
    EXPECT_FALSE(boris.sees(reply));
    anna.tapKey("close_topic");
    EXPECT_FALSE(anna.sees(title));
    EXPECT_TRUE(shows(anna, "create_topic"));
    EXPECT_EQ(serverDb().number("SELECT count(*) FROM forum_topics"), 0);
    // Back must not lead into the topic that has just been deleted.
    anna.back();
    EXPECT_EQ(anna.scene(), "forum");
    EXPECT_TRUE(shows(anna, "create_topic"));
}

TEST_F(ForumTest, OnlyAuthorsAndModeratorsMayDeleteAndTheServerChecks) {
    openSection(anna, 2);
    startTopic(anna, "Anna's topic", "some text");
    const std::int64_t topic = serverDb().number("SELECT id FROM forum_topics");

    // The screen offers Boris no button for this, so the request goes out through a Board of his
    // own to show that the server refuses it too.
    Board borisBoard(boris.game(), endpoint::kForum);
    const Lifetime here;
    bool reloaded = false;
    boris.act(
        [&](Game&) { borisBoard.deleteTopic(topic, whileAlive(here, [&](bool json) { reloaded = json; })); });
    EXPECT_FALSE(reloaded);
    EXPECT_EQ(serverDb().number("SELECT count(*) FROM forum_topics"), 1);

    serverDb().run("INSERT INTO moderators VALUES (?)", boris.game().state.userid);
    // Opened only after the row is in place, so that what Boris fetches reflects his new right.
    openSection(boris, 2);
    boris.tap("Anna's topic");
    ASSERT_TRUE(shows(boris, "close_topic"));
    boris.tapKey("close_topic");
    EXPECT_EQ(serverDb().number("SELECT count(*) FROM forum_topics"), 0);

    openSection(anna, 2);
    EXPECT_TRUE(anna.sees(anna.tr("forum_no_topics")));
}

TEST_F(ForumTest, RequestsCarryTheSectionAndASignatureOfTheNumber) {
    anna.open("forum");
    world.wait(kSlide);
    EXPECT_THAT(anna.network.requests("showTopicList"), SizeIs(2));
    EXPECT_EQ(anna.network.lastForm("showTopicList").find("category"), "1");
    EXPECT_TRUE(shows(anna, "forum_support"));
    EXPECT_FALSE(shows(anna, "create_topic"));
    anna.tapKey("forum_support");
    EXPECT_THAT(anna.device.openedAddresses,
                ElementsAre("https://quimbrell.example/support?language=English"));

    anna.tapKey("forum_section_2");
    world.wait(kSlide);
    // Switching sections updates the entry on top of the stack instead of adding one, and that
    // entry remembers the section in current_folder.
    EXPECT_THAT(anna.stack(), ElementsAre("menu", "forum"));
    EXPECT_EQ(anna.game().navigation.currentLocation.back().params.integer("current_folder"), 2);
    startTopic(anna, "abcd", "wxyz");
    const Game& game = anna.game();
    // The hash is made from the device id and the section number, here 2; title and text do not
    // enter into it.
    EXPECT_EQ(anna.network.requests("createTopic").back().body,
              concat("action=createTopic&header=abcd&descr=wxyz&device_id=", urlencode(game.device_id),
                     "&category=2&hash=", game.hashes.enhashdid(game.device_id, 2),
                     "&userid=", game.state.userid, "&lang=en"));
}

TEST_F(ForumTest, WritingsMustBeLongerThanThreeBytesAndTextsFitTwoHundredSixtyBytes) {
    openSection(anna, 2);
    // The expected counts are totals over the loop. Length is measured in bytes: "abc" has 3 and
    // is held back, "аб" has two letters but 4 bytes and is sent, and the leading space brings "
    // abc" to 4.
    for (const auto& [title, text, sent] : {std::tuple{"abc", "long enough", 0u},
                                            {"abcd", "ab ", 0u},
                                            {"аб", "вг", 1u},
                                            {" abc", "abcd", 2u}}) {
        fillTopic(anna, title, text);
        anna.tapKey("create");
        EXPECT_THAT(anna.network.requests("createTopic"), SizeIs(sent)) << title;
        // A form that is still open has to be closed before the next one can be filled in.
        if (anna.seesKey("cancel"))
            anna.tapKey("cancel");
    }

    fillTopic(anna, "title", std::string(259, 'a'));
    // After 259 bytes one more fits, so b is taken and c dropped. The field is then full, and the
    // two-byte letter typed next is refused whole.
    anna.type("bc");
    EXPECT_EQ(typed(anna), std::string(259, 'a') + "b");
    anna.type("ж");
    EXPECT_EQ(typed(anna), std::string(259, 'a') + "b");
    anna.tapKey("cancel");

    std::string cyrillic;
    for (int letter = 0; letter < 131; ++letter)
        cyrillic += "ж";
    fillTopic(anna, "title", cyrillic);
    // 131 letters of two bytes make 262; the 260 that fit are 130 whole letters.
    EXPECT_EQ(typed(anna), cyrillic.substr(0, 260));
}

TEST_F(ForumTest, AWritingWhoseRequestFailedIsOfferedAgainUntilItIsSent) {
    openSection(anna, 2);
    startTopic(anna, "A topic", "with a text");
    anna.tap("A topic");
    anna.network.fates["createComment"] = Fate::loseRequest();
    comment(anna, "first try");
    EXPECT_FALSE(anna.sees("first try"));
    anna.network.fates.clear();
    anna.tapKey("reply");
    EXPECT_THAT(anna.withText("first try"), SizeIs(1));
    anna.tapKey("create");
    // The one match is now the posted comment. Opening the form again must not add a second, since
    // a text that was sent is no longer offered.
    EXPECT_THAT(anna.withText("first try"), SizeIs(1));
    anna.tapKey("reply");
    EXPECT_THAT(anna.withText("first try"), SizeIs(1));
}

TEST_F(ForumTest, NothingOnItsWayCanBeSentTwice) {
    openSection(anna, 2);
    startTopic(anna, "A topic", "with a text");
    anna.tap("A topic");
    anna.network.fates["createComment"] = Fate::holdReply();
    comment(anna, "on its way");
    anna.tapKey("reply");
    // While the outcome is open the text is not offered again, unlike after a failed request, so
    // the form cannot post it twice.
    EXPECT_THAT(anna.withText("on its way"), IsEmpty());
    anna.tapKey("cancel");
    anna.network.fates.clear();
    anna.network.release();
    world.settle();
    EXPECT_THAT(anna.withText("on its way"), SizeIs(1));

    anna.network.fates["deleteComment"] = Fate::holdReply();
    anna.tapPicture("del");
    anna.tapPicture("del");
    EXPECT_THAT(anna.network.requests("deleteComment"), SizeIs(1));
    anna.network.fates.clear();
    anna.network.release();
    world.settle();
    EXPECT_FALSE(anna.sees("on its way"));

    Fate refused = Fate::reply("The server failed.", 500);
    refused.delay = 1s;
    anna.network.fates["deleteTopic"] = refused;
    anna.tapKey("close_topic");
    // The button is dimmed while its request runs and returns after the refusal, which takes 1 s
    // to arrive. Only then does another tap send a second request.
    EXPECT_LT(alphaOf(anna, "close_topic"), 1);
    world.wait(2s);
    EXPECT_EQ(alphaOf(anna, "close_topic"), 1);
    anna.network.fates.clear();
    anna.tapKey("close_topic");
    EXPECT_THAT(anna.network.requests("deleteTopic"), SizeIs(2));
    EXPECT_EQ(serverDb().number("SELECT count(*) FROM forum_topics"), 0);
}

TEST_F(ForumTest, OnlyTheLatestListIsDrawn) {
    openSection(anna, 2);
    startTopic(anna, "In two", "text");
    openSection(anna, 3);
    startTopic(anna, "In three", "text");

    openSection(boris, 1);
    // Holds back the list of section 2 until section 3 has been opened, so the older reply arrives
    // last and has to be ignored.
    boris.network.fates["showTopicList"] = Fate::holdReply();
    boris.tapKey("forum_section_2");
    world.wait(kSlide);
    boris.network.fates.clear();
    boris.tapKey("forum_section_3");
    world.wait(kSlide);
    boris.network.release();
    world.settle();
    EXPECT_TRUE(boris.sees("In three"));
    EXPECT_FALSE(boris.sees("In two"));
}

TEST_F(ForumTest, AnAuthorsNameLeadsToALetterToTheStoredLogin) {
    Player& ivan = world.join({.name = "Ivan", .platform = "iOS"});
    ivan.network.fates["showTopicList"] = Fate::reply(
        R"({"topic_list":[{"id":4,"header":"Hello","description":"Text","topic_date":"2000-03-07 10:00:00",
            "login":"Player #12","moderator":"1","comment_count":5,"can_remove":0}]})");
    openSection(ivan, 3);
    EXPECT_TRUE(ivan.sees("07.03.2000"));
    EXPECT_TRUE(ivan.sees("5"));
    // The list shows the login without its number and with a mark for a moderator, but the letter
    // has to be addressed to the full "Player #12".
    ivan.tap("Player[MOD]");
    EXPECT_EQ(ivan.scene(), "post_new_message");
    EXPECT_TRUE(ivan.sees("Player #12"));
    EXPECT_THAT(ivan.stack(), ElementsAre("menu", "forum", "post_new_message"));
    ivan.tapKey("cancel");
    EXPECT_EQ(ivan.scene(), "forum");
    EXPECT_EQ(ivan.network.lastForm("showTopicList").find("category"), "3");
}

TEST_F(ForumTest, TheOlderForumAsksBeforeItDeletes) {
    openSection(anna, 2, "images.forum");
    startTopic(anna, "Older", "text");
    EXPECT_EQ(anna.network.requests("createTopic").back().url,
              concat(World::kServerUrl, "dorvantis/forum.php?"));
    anna.tap("Older");
    anna.tapKey("close_topic");
    // Emptied before each answer so that the log holds the sounds of that tap alone: cancel
    // clicks, ok is silent.
    anna.audio.log.clear();
    anna.tapKey("cancel");
    EXPECT_THAT(anna.audio.log, ElementsAre("click.mp3"));
    EXPECT_THAT(anna.network.requests("deleteTopic"), IsEmpty());
    anna.tapKey("close_topic");
    anna.audio.log.clear();
    anna.tapKey("ok");
    EXPECT_THAT(anna.audio.log, IsEmpty());
    EXPECT_THAT(anna.network.requests("deleteTopic"), SizeIs(1));
    EXPECT_EQ(serverDb().number("SELECT count(*) FROM forum_topics"), 0);

    openSection(anna, 1, "images.forum");
    EXPECT_FALSE(shows(anna, "create_topic"));
    EXPECT_FALSE(anna.seesKey("forum_support"));
    openSection(boris, 1);
    EXPECT_THAT(boris.network.requests("showTopicList").back().url,
                testing::EndsWith("quimbrell/forum.php?"));
}

} // namespace
} // namespace quimbrell::community
