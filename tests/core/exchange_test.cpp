/*
 * Checks letters, the event feed, trophies and sign-in against a network that misbehaves on
 * demand. A fate stored under an action's name decides what becomes of such requests: lost on the
 * way, answered without the reply arriving, held until release(), or answered with made-up text.
 * The tests set fates, run the game's own sync calls through act() or let world time pass, and
 * then look at the stored rows, copies and requests. Clearing the fates brings back ordinary
 * traffic.
 */
#include "core/online/background.h"
#include "core/online/letter_exchange.h"
#include "core/online/trophies.h"
#include "core/online/vk.h"
#include "rules/attachment.h"
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

using testing::ElementsAre;
using testing::Field;

const std::string kCopy = "000170000000000000";

class ExchangeTest : public GameTest {
protected:
    // Puts a copy aside under Letter, then queues a letter to Boris that carries the same copy in
    // its signed sending form. The tests read the number of copies under Letter to see whether
    // Anna's side regards the letter as delivered.
    void queueLetter(const std::string& text) {
        anna.giveStamp(kCopy, 1, Placement::Letter);
        anna.act([&](Game& game) {
            game.letters.add(
                {.type = Letter::Type::Outgoing,
                 .user = "Boris",
                 .text = text,
                 .date = game.now(),
                 .origin = "en",
                 .attach_2 = sendingForm({game.state.userid, "2026-06-15", kCopy}, "Boris", game.signer)});
        });
    }
    // Reads Boris's stored rows, so a letter delivered twice would appear as two entries.
    std::vector<std::string> received() {
        return boris.game().db_storage.all<std::string>("SELECT text FROM messages WHERE user = 'Anna'");
    }

    // Anna has to join before Boris: accounts are numbered in the order of joining, and a request
    // body expected below contains her userid=3.
    Player& anna = world.join({.name = "Anna"});
    Player& boris = world.join({.name = "Boris"});
};

TEST_F(ExchangeTest, ALetterArrivesOnceThoughEveryAcknowledgementIsLost) {
    // The letter reaches the server but Anna never hears so, and Boris's confirmation of receipt
    // does not get through either. Both sides therefore have reason to repeat themselves.
    anna.network.fates["sendMessages"] = Fate::loseReply();
    boris.network.fates["getMessagesResponse"] = Fate::loseRequest();
    queueLetter("It's \"yours\"");
    world.wait(4min);
    EXPECT_THAT(received(), ElementsAre("It's \"yours\""));
    // Still set aside, because no acknowledgement has reached Anna yet.
    EXPECT_EQ(anna.copies(kCopy, Placement::Letter), 1);

    anna.network.fates.clear();
    world.wait(2min);
    EXPECT_EQ(received().size(), 1u);
    EXPECT_EQ(anna.copies(kCopy, Placement::Letter), 0);
    EXPECT_THAT(anna.game().letters.queued(), testing::IsEmpty());
}

TEST_F(ExchangeTest, ALateAcknowledgementDoesNotCoverANewLetterWithTheSameId) {
    queueLetter("first");
    // The first sync sends "first" and its reply is held; the second, with normal traffic
    // restored, completes the exchange. The held reply is then a leftover for a letter already
    // dealt with.
    anna.network.fates["sendMessages"] = Fate::holdReply();
    anna.act(go_mail_sync);
    anna.network.fates.clear();
    anna.act(go_mail_sync);
    // Removing the row frees its id for the next letter, which is the clash this test needs.
    anna.game().db_storage.run("DELETE FROM messages WHERE type = 2");
    queueLetter("second");
    // The old reply arrives now. If it were matched by id alone, the copy attached to "second"
    // would be cleared before that letter was sent.
    anna.network.release();
    EXPECT_EQ(anna.copies(kCopy, Placement::Letter), 1);
    world.wait(2min);
    EXPECT_THAT(received(), ElementsAre("first", "second"));
}

TEST_F(ExchangeTest, TheFeedIsTranslatedKeptOnceAndNotBroughtBackWhenDismissed) {
    // Clears the events present from the start, so that due() shows nothing but the feed.
    anna.act([](Game& game) { game.events.dismissAll(); });
    // Covers an id given as a number, one given as text and an entry without an id, which must be
    // dropped. The text of group 4 is expected in the player's language, that of group 9 as sent.
    anna.network.fates["getActualEvents"] = Fate::reply(
        R"({"a":{"server_id":7,"text":"Вы выиграли торги","group":4},"b":{"server_id":"8","text":"Иное","group":9},"c":{"text":"no id"}})");
    anna.act(eventSync);
    anna.act(eventSync);
    Events& events = anna.game().events;
    EXPECT_THAT(events.due(), ElementsAre(Field(&MenuEvent::text, "Иное"),
                                          Field(&MenuEvent::text, anna.tr("event_auction_won"))));
    // Dismisses id 8, which due() lists first. The next sync offers it again, and only id 7 may
    // remain.
    events.dismiss(events.due().front());
    anna.act(eventSync);
    EXPECT_THAT(events.due(), ElementsAre(Field(&MenuEvent::server_id, 7)));
}

TEST_F(ExchangeTest, TrophiesAreReplacedOnlyWhenTheServerSaysSo) {
    const std::string list =
        R"("trophies":[{"name":"O'Cup","date":"2026-01-05","type":5,"place":1,"event":3,"event_type":1}]})";
    // The same list is sent both times; just the update member differs, once the number 0 and once
    // the text "1". The apostrophe in O'Cup also has to survive being stored.
    for (const auto& [update, count] : {std::pair{"0", 0u}, {"\"1\"", 1u}}) {
        anna.network.fates["getTrophies"] = Fate::reply(concat(R"({"update":)", update, ",", list));
        anna.act(updateTrophies);
        EXPECT_EQ(storedTrophies(anna.game()).size(), count);
    }
    EXPECT_EQ(anna.network.requests("getTrophies").front().body,
              "action=getTrophies&userid=3&lang=en&trophies_count=0");
}

TEST(VkSignIn, ATokenCountsOnlyAtTheRedirectAddress) {
    WorldOptions options;
    options.config.set("vkAppId", "77");
    World world(options);
    Player& player = world.join();
    std::vector<std::string> tokens;
    player.act([&](Game& game) {
        signInWithVk(game, "friends,wall",
                     [&](const VkSession& session) { tokens.push_back(session.token); });
    });
    EXPECT_EQ(player.device.webPopup,
              "https://oauth.vk.com/authorize?client_id=77&scope=friends,wall&redirect_uri="
              "https://oauth.vk.com/blank.html&display=mobile&v=5.25&response_type=token");
    // The foreign address carries a token in the same form, yet browsing goes on and the token is
    // ignored. At the redirect address browseTo returns false and the callback runs.
    EXPECT_TRUE(player.device.browseTo({"https://evil.example/#access_token=bad&user_id=1"}));
    EXPECT_FALSE(player.device.browseTo(
        {"https://oauth.vk.com/blank.html#access_token=good1&expires_in=0&user_id=5"}));
    EXPECT_THAT(tokens, ElementsAre("good1"));
}

} // namespace
} // namespace quimbrell
