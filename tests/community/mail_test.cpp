/*
 * Exercises the mail scenes by driving simulated players, mostly Anna and Boris, in one simulated
 * world. A letter is either composed through the interface, queued and carried across by
 * synchronisation, or put straight into a player's letters when a test needs attachments or dates
 * of its own choosing. The helpers build attachment texts in delivered, signed form. Tests then
 * open the letter, tap the claim button by its caption, and count copies before and after. Time is
 * moved on explicitly, so sliding lists and synchronisation get their turn before the checks that
 * depend on them.
 */
#include "core/online/sync.h"
#include "engine/display/scroll_view.h"
#include "rules/attachment.h"
#include "tests/community/community_test.h"

#include <QString>

namespace quimbrell::community {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

// Two plain stamps and one foil stamp, so that a letter carrying all three mixes both kinds of
// uid.
const std::string kPlain3 = plainUid(3);
const std::string kFoil17 = StampUid{.stamp = 17, .foil = kFoil}.text();
const std::string kPlain180 = plainUid(180);

class MailTest : public CommunityTest {
protected:
    // Buttons are found by their whole caption, so this must match the English text to the line
    // break. One gives "Take\n1 stamp", while zero takes the plural, "Take\n0 stamps".
    static std::string claimLabel(int count) {
        return concat("Take\n", count, count == 1 ? " stamp" : " stamps");
    }

    // The list gets kSlide to come to rest before the tap, which finds the row by the sender's
    // name.
    void openLetterFrom(Player& player, const std::string& sender) {
        player.open("post");
        world.wait(kSlide);
        player.tap(sender);
    }

    /// A letter as the server would deliver it, with these attachment fields.
    static std::int64_t deliverTo(Player& reader, const std::array<std::string, 3>& fields,
                                  AccountId userid = 0) {
        // The id is filled in through a reference from inside act, so act has to run its callback
        // before it returns.
        std::int64_t id = 0;
        reader.act([&](Game& game) {
            // A userid of 0 falls back to the reader's own account id. Passing 0 itself into the
            // letter is therefore not possible through this helper.
            id = game.letters.add({.type = Letter::Type::Incoming,
                                   .user = "Anna",
                                   .text = "for you",
                                   .userid = userid ? userid : game.state.userid,
                                   .date = game.now(),
                                   .origin = "en",
                                   .attach_1 = fields[0],
                                   .attach_2 = fields[1],
                                   .attach_3 = fields[2]});
        });
        return id;
    }
    std::int64_t deliverToBoris(const std::array<std::string, 3>& fields, AccountId userid = 0) {
        return deliverTo(boris, fields, userid);
    }

    // Receiver and reader are separate so that a text can be signed for one account and then put
    // before another. With no reader given, Boris's game supplies the signer.
    std::string signedFor(const std::string& uid, AccountId recieverid, Player* reader = nullptr) {
        // The signer is taken from the reading player's game, not from Anna's. A text meant for
        // Ivan therefore needs Ivan passed as reader as well as his account id.
        return deliveredForm({anna.game().state.userid, "2026-06-15", uid}, recieverid,
                             (reader ? *reader : boris).game().signer);
    }
    std::string signedForBoris(const std::string& uid) { return signedFor(uid, boris.game().state.userid); }

    /// Signed for another account, and then readdressed to Boris.
    std::string forged(const std::string& uid) {
        // The receiver's id stands in the delivered text as plain digits, so it can be swapped
        // while the signature still belongs to 12345. Were those digits absent, find would give
        // npos and replace would throw.
        std::string text = signedFor(uid, 12345);
        return text.replace(text.find("12345"), 5, toText(boris.game().state.userid));
    }
};

TEST_F(MailTest, ThreeCopiesReachTheRecipientAndAreClaimedOnceThoughAcknowledgementsAreLost) {
    for (const std::string& uid : {kPlain3, kFoil17, kPlain180})
        anna.giveStamp(uid);
    // Quotes, an ampersand, a line break and a four-byte emoji must come through storage and
    // transport unchanged, and so the whole text is compared both in the queue and on Boris's
    // screen.
    const std::string text = "Three for you: \"owl\" & 'lark'\nsee you 🎉";
    write(anna, "Boris", text, {kPlain3, kFoil17, kPlain180});
    EXPECT_EQ(anna.scene(), "post");
    // Sending moves the copies out of the collection at once. They are held under
    // Placement::Letter while the letter is still queued, so they can't be spent twice.
    for (const std::string& uid : {kPlain3, kFoil17, kPlain180}) {
        EXPECT_EQ(anna.copies(uid), 0);
        EXPECT_EQ(anna.copies(uid, Placement::Letter), 1);
    }
    const std::vector<Letter> queued = anna.game().letters.queued();
    ASSERT_THAT(queued, SizeIs(1));
    EXPECT_EQ(queued[0].user, "Boris");
    EXPECT_EQ(queued[0].text, text);
    // The uids were handed over in the order 3, 17, 180, yet the letter holds 180 first and 3
    // last. Code that relies on field positions must expect this reversal.
    EXPECT_EQ(attachedCopy(queued[0].attach_1), kPlain180);
    EXPECT_EQ(attachedCopy(queued[0].attach_3), kPlain3);

    // Anna never hears that her letter arrived, and the server never hears that Boris got his.
    // Both sides therefore have reason to repeat themselves once the faults are cleared.
    anna.network.fates["sendMessages"] = Fate::loseReply();
    boris.network.fates["getMessagesResponse"] = Fate::loseRequest();
    world.wait(3min);
    anna.network.fates.clear();
    boris.network.fates.clear();
    world.wait(2min);
    // After two minutes without faults the acknowledgement has come through: the queue is empty
    // and the copies held for the letter are dropped from Anna's store for good.
    EXPECT_THAT(anna.game().letters.queued(), IsEmpty());
    for (const std::string& uid : {kPlain3, kFoil17, kPlain180})
        EXPECT_EQ(anna.copies(uid, Placement::Letter), 0);
    const std::vector<Letter> arrived = lettersOf(boris, Letter::Type::Incoming);
    // Exactly one letter from Anna may exist at Boris's, however often the exchange was repeated.
    ASSERT_EQ(std::ranges::count(arrived, "Anna", &Letter::user), 1);

    openLetterFrom(boris, "Anna");
    EXPECT_TRUE(boris.sees(text));
    // Delete is dimmed to 0.3 while the letter still has copies to claim, and goes back to full
    // opacity once they are taken.
    EXPECT_DOUBLE_EQ(alphaOf(boris, "delete"), 0.3);
    boris.tap(claimLabel(3));
    EXPECT_TRUE(boris.seesKey("you_got"));
    boris.tapKey("continue");
    for (const std::string& uid : {kPlain3, kFoil17, kPlain180})
        EXPECT_EQ(boris.copies(uid), 1);
    EXPECT_EQ(boris.scene(), "post_read_message");
    EXPECT_DOUBLE_EQ(alphaOf(boris, "delete"), 1);
    // The emptied letter now offers zero stamps, and tapping that caption must not pay out again.
    boris.tap(claimLabel(0));
    EXPECT_FALSE(boris.seesKey("you_got"));

    // Claimed copies belong to Boris's collection, so deleting the letter they came in must leave
    // them alone.
    boris.tapKey("delete");
    boris.tapKey("ok");
    EXPECT_THAT(boris.stack(), ElementsAre("menu", "post"));
    for (const std::string& uid : {kPlain3, kFoil17, kPlain180})
        EXPECT_EQ(boris.copies(uid), 1);
}

TEST_F(MailTest, OnlyAttachmentsSignedForThisAccountAndLetterAreClaimed) {
    const std::string unknownStamp = plainUid(99'999);
    // One field is genuine, one has a changed receiver, and one is correctly signed but names
    // stamp 99999, which the catalogue lacks. The claim caption counts just the first.
    const std::int64_t id =
        deliverToBoris({signedForBoris(kPlain3), forged(kPlain180), signedForBoris(unknownStamp)});
    // Nothing here can be claimed: the first text is signed for 12345 and was left that way, the
    // second isn't valid JSON and the third is empty.
    const std::int64_t misaddressed =
        deliverToBoris({signedFor(kFoil17, 12345), "{not json", ""}, boris.game().state.userid);

    // With no claimable attachment, delete is at full opacity from the moment the letter opens.
    boris.open("post_read_message", {{"id", misaddressed}});
    EXPECT_DOUBLE_EQ(alphaOf(boris, "delete"), 1);
    boris.open("post_read_message", {{"id", id}});
    boris.tap(claimLabel(1));
    boris.tapKey("continue");
    EXPECT_EQ(boris.copies(kPlain3), 1);
    EXPECT_EQ(boris.copies(kPlain180), 0);
    // The stamp may come with a later catalogue, so its copy waits in the letter.
    const Letter claimed = boris.game().letters.find(id).value();
    // Claiming empties the field that was paid out and also the forged one, so neither is
    // considered again.
    EXPECT_EQ(claimed.attach_1, "");
    EXPECT_EQ(claimed.attach_2, "");
    EXPECT_EQ(attachedCopy(claimed.attach_3), unknownStamp);
    EXPECT_DOUBLE_EQ(alphaOf(boris, "delete"), 1);

    // The sweep of read letters passes over this one although it has been opened, because its
    // third field still holds a copy. Losing the letter would lose that stamp.
    boris.open("post");
    world.wait(kSlide);
    boris.tapKey("delete_readed");
    boris.tapKey("ok");
    EXPECT_TRUE(boris.game().letters.find(id).has_value());
}

TEST_F(MailTest, TheClaimButtonSaysHowManyCopiesItTakesInTheReadersGrammar) {
    Player& ivan = world.join({.name = "Ivan", .language = "ru"});
    // Ivan is named twice: his account id as the receiver and his game as the source of the
    // signer.
    const std::string enclosed = signedFor(kPlain3, ivan.game().state.userid, &ivan);
    // Russian uses three noun forms here: "марок" for 0, "марку" for 1 and "марки" for 2 and 3.
    // The same signed text in several fields counts once per field.
    const std::tuple<std::array<std::string, 3>, const char*> cases[] = {
        {{"", "", ""}, "Забрать\n0 марок"},
        {{enclosed, "", ""}, "Забрать\n1 марку"},
        {{enclosed, enclosed, ""}, "Забрать\n2 марки"},
        {{enclosed, enclosed, enclosed}, "Забрать\n3 марки"}};
    for (const auto& [fields, label] : cases) {
        ivan.open("post_read_message", {{"id", deliverTo(ivan, fields)}});
        EXPECT_TRUE(ivan.sees(label)) << label;
    }
    // This relies on the loop's last case having left the letter with three attachments open. All
    // three identical texts pay out, giving three copies of one stamp.
    ivan.tap("Забрать\n3 марки");
    ivan.tapKey("continue");
    EXPECT_EQ(ivan.copies(kPlain3), 3);
    EXPECT_TRUE(ivan.sees("Забрать\n0 марок"));
}

TEST_F(MailTest, BonusLettersPayOnce) {
    // The balance is taken before any bonus letter is opened, so the final sum is measured against
    // it.
    const Coins before = boris.coins();
    std::vector<Letter> bonuses;
    for (const Letter& letter : lettersOf(boris, Letter::Type::Incoming))
        if (letter.user == "Grand Dorvantis")
            bonuses.push_back(letter);
    // The bar wrote a daily bonus, and one for each of the thresholds 50 and 100 that 200 coins pass.
    ASSERT_THAT(bonuses, SizeIs(3));
    // In the first round opening a letter pays and shows a window that continue closes. In the
    // second the same letters are opened by id again, and no such window may appear.
    for (int round = 0; round < 2; ++round)
        for (const Letter& letter : bonuses) {
            boris.open("post_read_message", {{"id", letter.id}});
            if (round == 0)
                boris.tapKey("continue");
            EXPECT_FALSE(boris.seesKey("you_got"));
        }
    // The daily bonus brings 100 and the two threshold bonuses 50 each, so two rounds add 200 in
    // all, not 400.
    EXPECT_EQ(boris.coins(), before + 100 + 50 + 50);
    EXPECT_EQ(boris.game().state.last_bonus, boris.game().now());
}

TEST_F(MailTest, ADailyBonusWaitsUntilADayHasPassedSinceTheLastOne) {
    std::int64_t id = 0;
    boris.act([&](Game& game) {
        // The last bonus lies 100 seconds short of a day back. Jumping 200 seconds later puts it
        // 100 seconds past the day, so the two openings fall on either side of the limit.
        game.state.last_bonus = game.now() - kDay + 100;
        id = game.letters.add(
            {.user = "Grand Dorvantis", .date = game.now(), .origin = "info", .attach_1 = kDailyBonus});
    });
    const Coins before = boris.coins();
    boris.open("post_read_message", {{"id", id}});
    EXPECT_FALSE(boris.seesKey("you_got"));
    // Opening the letter too early must not use it up: the attachment stays, and the same letter
    // pays at the later visit.
    EXPECT_EQ(boris.game().letters.find(id)->attach_1, kDailyBonus);
    world.jump(200s);
    boris.open("post_read_message", {{"id", id}});
    EXPECT_TRUE(boris.seesKey("you_got"));
    EXPECT_EQ(boris.coins(), before + 100);
}

TEST_F(MailTest, ALetterWhoseCopyHasGoneStaysInTheComposerWithoutIt) {
    anna.giveStamp(kPlain3);
    anna.giveStamp(kPlain180);
    compose(anna, "Boris", "Two for you", {kPlain3, kPlain180});
    // The stamp disappears after it was attached but before the letter goes out, so sending has to
    // check the collection again.
    anna.act([](Game& game) { game.collection.removeStamp(kPlain3, 1); });
    anna.tapKey("send");
    EXPECT_EQ(anna.scene(), "post_new_message");
    EXPECT_TRUE(anna.seesKey("attachment_gone"));
    EXPECT_THAT(anna.game().letters.queued(), IsEmpty());
    // The refusal is all or nothing: the stamp that is still there has not been moved into a
    // letter either.
    EXPECT_EQ(anna.copies(kPlain180), 1);
    anna.tapKey("continue");
    EXPECT_TRUE(anna.sees("Two for you"));
    EXPECT_TRUE(anna.sees("Boris"));
    EXPECT_THAT(anna.withPicture("pochta-attach"), SizeIs(2));

    // One tap was enough earlier because compose had already taken the letter a step further. From
    // the plain composer it takes two.
    anna.tapKey("send");
    anna.tapKey("send");
    ASSERT_THAT(anna.game().letters.queued(), SizeIs(1));
    EXPECT_EQ(anna.copies(kPlain180, Placement::Letter), 1);
}

TEST_F(MailTest, TheServerConsentsToNinetyNineLettersADay) {
    for (int letter = 0; letter < 99; ++letter)
        anna.act([](Game& game) {
            // Writing the letters straight into the queue skips the composer's own limit check, so
            // 99 can be sent without 99 trips through the scene.
            game.letters.add(
                {.type = Letter::Type::Outgoing, .user = "Boris", .text = "hi", .date = game.now()});
        });
    world.wait(1min);
    anna.act(go_sync);
    EXPECT_EQ(anna.game().state.today_outbox, 99);
    compose(anna, "Boris", "one more");
    EXPECT_TRUE(anna.seesKey("msglimit99"));
    anna.tapKey("back");
    EXPECT_EQ(anna.scene(), "menu");

    // The local count is put back to 98 so that the composer's own check passes and the server is
    // asked. The server has counted 99, so no confirmation appears.
    anna.game().state.today_outbox = 98;
    compose(anna, "Boris", "one more");
    EXPECT_FALSE(anna.seesKey("confirm_send"));
    EXPECT_EQ(anna.network.lastForm("checkSendMail").find("version"),
              toText(anna.game().state.current_version));
}

TEST_F(MailTest, TheMailboxListsFoldersNewestFirstAndClearsOutWhatIsDone) {
    Letters& letters = boris.game().letters;
    // The letters a new player already has would disturb the row order and the flag count.
    boris.act([](Game& game) { game.db_storage.run("DELETE FROM messages"); });
    // The time is read once, so the offsets below give a fixed order from now - 50 for the oldest
    // to now for the newest.
    const UnixTime now = boris.game().now();
    const auto repeat = [](std::string_view letter, int times) {
        std::string text;
        for (int at = 0; at < times; ++at)
            text += letter;
        return text;
    };
    const auto add = [&](Letter letter) {
        std::int64_t id = 0;
        boris.act([&](Game&) { id = letters.add(letter); });
        return id;
    };
    using enum Letter::Type;
    // The excerpt limit lies between these two letters: 36 characters show whole, while 37 are cut
    // to 36 followed by "...".
    const std::int64_t readEmpty = add({.type = Incoming,
                                        .user = "Player #12",
                                        .text = std::string(36, 'a'),
                                        .date = now - 50,
                                        .status = 1});
    // Its attachment is just "{}", which is no stamp, but a field that isn't empty is enough to
    // keep a read letter from the sweep.
    const std::int64_t readHolding = add({.type = Incoming,
                                          .user = "Vera",
                                          .text = std::string(37, 'b'),
                                          .date = now - 40,
                                          .status = 1,
                                          .attach_2 = "{}"});
    // Twenty Cyrillic letters take 40 bytes and must still show whole, so the limit counts letters
    // and not bytes. The origin is a path instead of a language, and must end up with the neutral
    // flag.
    const std::int64_t unread =
        add({.type = Incoming, .user = "Ivan", .text = repeat("ж", 20), .date = now - 30, .origin = "../ru"});
    const std::int64_t delivered =
        add({.type = Outgoing, .user = "Anna", .text = "sent", .date = now - 20, .status = 1});
    const std::int64_t queued = add({.type = Outgoing, .user = "Anna", .text = "waiting", .date = now - 10});
    const std::int64_t deleted =
        add({.type = Deleted, .user = "Old", .text = "gone", .date = now, .status = 1});

    boris.open("post");
    world.wait(kSlide);
    EXPECT_TRUE(boris.sees(std::string(36, 'a')));
    EXPECT_TRUE(boris.sees(std::string(36, 'b') + "..."));
    EXPECT_TRUE(boris.sees(repeat("ж", 20)));
    EXPECT_FALSE(boris.sees("sent"));
    EXPECT_THAT(boris.withPicture("flags-neutral"), SizeIs(3));
    // The name shows in its Android form, which is as stored.
    EXPECT_TRUE(boris.sees("Player #12"));
    boris.tapKey("all");
    world.wait(kSlide);
    std::vector<double> rows;
    for (const std::string& text : {std::string("waiting"), std::string("sent"), repeat("ж", 20)})
        rows.push_back(boris.withText(text).at(0).bounds.top);
    // Tops grow downwards, so ascending values for letters dated now - 10, now - 20 and now - 30
    // mean newest first.
    EXPECT_TRUE(std::ranges::is_sorted(rows));
    EXPECT_FALSE(boris.sees("gone"));

    boris.tapKey("delete_readed");
    boris.tapKey("ok");
    std::vector<std::int64_t> left;
    for (const Letter::Type type : {Incoming, Outgoing, Deleted})
        for (const Letter& letter : letters.ofType(type))
            left.push_back(letter.id);
    // The letters were gathered type by type. Sorting by id restores the order they were added in,
    // which the expected list follows.
    std::ranges::sort(left);
    EXPECT_THAT(left, ElementsAre(readHolding, unread, queued, deleted));
    (void)readEmpty;
    (void)delivered;
}

TEST_F(MailTest, OnOtherPlatformsAPlayerNumberShowsAsPlayerButTheReplyGoesToTheLogin) {
    Player& ivan = world.join({.name = "Ivan", .platform = "iOS"});
    std::int64_t id = 0;
    ivan.act([&](Game& game) {
        id = game.letters.add({.type = Letter::Type::Incoming,
                               .user = "Player #12",
                               .text = "hello",
                               .userid = 12,
                               .date = game.now()});
    });
    ivan.open("post_read_message", {{"id", id}});
    EXPECT_TRUE(ivan.sees("Player"));
    EXPECT_FALSE(ivan.sees("Player #12"));
    // The reader scene shows the shortened name, but the reply must carry the stored login, or it
    // would be addressed to nobody in particular.
    ivan.tapKey("reply");
    EXPECT_EQ(ivan.scene(), "post_new_message");
    EXPECT_TRUE(ivan.sees("Player #12"));
    EXPECT_FALSE(ivan.seesKey("enter_username"));

    ivan.tap(Point(660, 200));
    ASSERT_TRUE(ivan.seesKey("choose_reciever"));
    // The list of receivers shows the short name as well, and picking it must still fill in the
    // whole login.
    ivan.tap("Player");
    EXPECT_TRUE(ivan.sees("Player #12"));
}

TEST_F(MailTest, TheComposerReturnsToWhereItWasOpenedFrom) {
    anna.open("post");
    anna.tapKey("write");
    EXPECT_TRUE(anna.seesKey("enter_username"));
    // Opened by the write button of the mail scene, the composer cancels to the menu. Opened over
    // the forum, it stays on top of it and cancels back there.
    anna.tapKey("cancel");
    EXPECT_EQ(anna.scene(), "menu");

    anna.open("forum");
    anna.open("post_new_message", {{"name", "Boris"}});
    EXPECT_THAT(anna.stack(), ElementsAre("menu", "forum", "post_new_message"));
    anna.tapKey("cancel");
    EXPECT_EQ(anna.scene(), "forum");
}

// Walks the tree depth first. The ScrollView test comes before the Group test, so a scroll view is
// moved to its end and its own contents are not searched for further ones.
void scrollToEnd(Group& group) {
    for (const auto& child : group.children())
        if (auto* const scroll = dynamic_cast<ScrollView*>(child.get()))
            scroll->scrollTo(scroll->maxOffset());
        else if (auto* const inner = dynamic_cast<Group*>(child.get()))
            scrollToEnd(*inner);
}

TEST_F(MailTest, AnEndlessLetterIsShownUpToAWholeLetterOfItsAlphabet) {
    // The single "a" puts the two-byte letters at odd offsets, so a cut at an even number of bytes
    // would split one of them. The whole text is 100,001 bytes.
    std::string text = "a";
    for (int letter = 0; letter < 50'000; ++letter)
        text += "ж";
    std::int64_t id = 0;
    boris.act([&](Game& game) {
        id = game.letters.add(
            {.type = Letter::Type::Incoming, .user = "Anna", .text = text, .date = game.now(), .status = 1});
    });
    boris.open("post_read_message", {{"id", id}});
    scrollToEnd(boris.stage().root());
    std::size_t shown = 0;
    for (const std::string& line : boris.texts()) {
        // Bytes that aren't valid UTF-8 turn into replacement characters in a QString, so a line
        // that comes back equal contains no split letter.
        EXPECT_EQ(QString::fromStdString(line).toStdString(), line);
        if (line.find("жж") != std::string::npos)
            shown += line.size();
    }
    // Without this the loop would also pass if no part of the letter were on the screen.
    EXPECT_GT(shown, 0u);
}

} // namespace
} // namespace quimbrell::community
