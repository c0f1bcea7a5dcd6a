/*
 * Drives the exhibition screens as a player would, by taps and typing, and checks the scene, the
 * collection and the requests sent. A reply set in the network's fates stands in for the server's,
 * and a held one keeps a request open until release, which shows what a second tap does meanwhile.
 * The layout tests repeat one screen at several sizes and compare the bounds of what is visible.
 */
#include "tests/exhibitions/exhibitions_fixture.h"

namespace quimbrell::exhibitions {
namespace {

using testing::ElementsAre;

class ExhibitionScreensTest : public ExhibitionsTest {
protected:
    // Counts requests as they leave, so one whose reply is still held is included.
    static std::size_t sent(const Player& player, std::string_view action) {
        return player.network.requests(action).size();
    }

    /// The builder with every slot filled, as it reopens itself after paging.
    void openFilledBuilder(Player& player) {
        Params::List uids, ids;
        for (int nth = 1; nth <= kWeeklySlots; ++nth) {
            uids.push_back(copyOf(nth));
            ids.push_back(toText(player.game().collection.find(copyOf(nth)).value().id));
        }
        // The exhibition goes on the stack first, so that it lies under the builder and under the
        // album that follows.
        player.open("plovex");
        player.open("plovex_send", {{"ex_id", 1},
                                    {"stamps_limit", kWeeklySlots},
                                    {"album_page", 1},
                                    {"stampsarray", uids},
                                    {"used_stamps", ids}});
    }
};

TEST_F(ExhibitionScreensTest, OnlySubmittedRowsStillInTheCollectionMoveWhateverTheReplyNames) {
    stock(ann);
    // A seventh stamp that is in the collection but not among the six slots.
    ann.giveStamp(copyOf(7), 2);
    const std::int64_t stranger = ann.game().collection.find(copyOf(7)).value().id;
    const std::int64_t first = ann.game().collection.find(copyOf(1)).value().id;
    // The row ids are read now, since the second copy cannot be looked up once it is removed.
    const std::int64_t second = ann.game().collection.find(copyOf(2)).value().id;
    openFilledBuilder(ann);
    // The second copy leaves the collection while the entry is on its way.
    ann.act([&](Game& game) { game.collection.removeStamp(copyOf(2), 1); });
    // The reply names a row that was not submitted, the first row twice, and the row that has
    // left. Only the first moves, and only once.
    ann.network.fates["submitAlbum"] = Fate::reply(
        concat(R"({"status":1,"ex_id":1,"indexes":[)", stranger, ",", first, ",", first, ",", second, "]}"));
    const auto version = ann.game().state.current_version;
    ann.tapKey("confirm");

    EXPECT_EQ(ann.copies(copyOf(7)), 2);
    EXPECT_EQ(ann.copies(copyOf(1)), 0);
    EXPECT_EQ(ann.copies(copyOf(1), Placement::Exhibition), 1);
    EXPECT_EQ(ann.copies(copyOf(2), Placement::Exhibition), 0);
    // Submitted, but not named in the reply, so it stays in the collection.
    EXPECT_EQ(ann.copies(copyOf(3)), 1);
    // The whole move counts as one change of the version.
    EXPECT_EQ(ann.game().state.current_version, version + 1);
    EXPECT_EQ(ann.scene(), "plovex_album");
}

TEST_F(ExhibitionScreensTest, ARefusedEntryIsToldAndChangesNothing) {
    stock(ann);
    openFilledBuilder(ann);
    ann.network.fates["submitAlbum"] = Fate::reply(R"({"status":0,"indexes":[],"ex_id":1})");
    ann.tapKey("confirm");
    EXPECT_TRUE(ann.seesKey("entry_refused"));
    ann.tapKey("continue");
    EXPECT_EQ(ann.copies(copyOf(1)), 1);
    // Without a prepared reply the shared server answers. The builder has kept its slots, so
    // confirming again is enough.
    ann.network.fates.clear();
    ann.tapKey("confirm");
    EXPECT_EQ(ann.scene(), "plovex_album");
    // The album takes the builder's place on the stack, so going back does not lead to the sent
    // entry.
    EXPECT_THAT(ann.stack(), ElementsAre("menu", "plovex", "plovex_album"));
}

TEST_F(ExhibitionScreensTest, AnEntryOnItsWayCannotBeSentAgainByRefillingASlot) {
    stock(ann);
    openFilledBuilder(ann);
    ann.network.fates["submitAlbum"] = Fate::holdReply();
    ann.tapKey("confirm");
    // The slots stay usable meanwhile: one is emptied and filled again.
    ann.tapPicture("del");
    ann.tapPicture("vistavka-stamp-add");
    // The refill picks stamp 6, the last of those that openFilledBuilder placed.
    const Stamp& stamp = *ann.game().catalogue.stamp(kWeeklySlots);
    const Texts& texts = ann.game().translation_main;
    ann.tap(texts.nameOf(*ann.game().catalogue.series(stamp.series)));
    world.wait(kSlide);
    ann.tap(texts.nameOf(stamp));
    ann.tapKey("confirm");
    // Filling the slot again must not clear the mark of a request under way, or this tap would
    // send a second entry.
    EXPECT_EQ(sent(ann, "submitAlbum"), 1U);
    ann.network.release();
    EXPECT_EQ(ann.scene(), "plovex_album");
    EXPECT_EQ(ann.copies(copyOf(1), Placement::Exhibition), 1);
}

TEST_F(ExhibitionScreensTest, TheButtonsWaitForTheExhibitionAndAPendingResultOpensByItself) {
    ann.network.fates["getActualExhibition"] = Fate::holdReply();
    ann.open("plovex");
    // The exhibition has not arrived, so the tap leads nowhere.
    ann.tapKey("choose_winner");
    EXPECT_EQ(ann.scene(), "plovex");
    ann.network.fates["getActualExhibition"] = Fate::reply(R"({"id":3,"participant":1,"show_result":0})");
    ann.open("plovex");
    ann.tapKey("participate");
    EXPECT_EQ(ann.scene(), "plovex");
    // The jump happens even when the player has moved on in the meantime.
    ann.open("hall_of_fame");
    world.wait(300ms);
    EXPECT_EQ(ann.scene(), "plovex_result");
    // The number comes from show_result, not from the running exhibition's id 3, and 0 counts as a
    // pending result.
    EXPECT_EQ(ann.network.lastForm("getExhibitionResult").find("exhibition_id"), "0");
}

TEST_F(ExhibitionScreensTest, TheAlbumVotesOnTheFamilyGatewayAndItsOwnerSeesAnInertDescription) {
    stock(bob, 6);
    enter(bob);
    bob.open("plovex_album", {{"al_id", bob.game().state.userid}, {"ex_id", 1}, {"album_page", 1}});
    // The owner's own entry offers a description button that does nothing yet.
    bob.tapKey("edit_desc");
    EXPECT_EQ(bob.scene(), "plovex_album");

    // Bob's entry is the only one on this server, so the plate tapped next is his.
    ann.open("plovex_vote", {{"ex_id", 1}});
    ann.tapPicture("plashka-serii-292x347");
    ann.tap(ann.withPicture("thumbs-up").back().bounds.center());
    const Form vote = ann.network.lastForm("submitVote");
    EXPECT_EQ(vote.find("index"), "1");
    EXPECT_THAT(ann.network.requests("submitVote").back().url, testing::EndsWith("dorvantis/gateway.php"));
    EXPECT_TRUE(ann.seesKey("vote_ok"));
}

TEST_F(ExhibitionScreensTest, ASearchNeedsFourBytesAndReplacesTheListOnTheStack) {
    stock(bob, 6);
    enter(bob);
    ann.open("plovex");
    ann.tapKey("find_participant");
    // Opening the list already sends one request, without a query; the counts below include it.
    EXPECT_EQ(ann.network.lastForm("getExhibitionParticipants").find("query"), std::nullopt);
    ann.tapPicture("search");
    ann.type("Bo");
    ann.tapKey("search");
    // Two bytes are too few, so the count stays at 1.
    EXPECT_EQ(sent(ann, "getExhibitionParticipants"), 1U);
    ann.tapPicture("search");
    ann.type("Bob!");
    ann.tapKey("search");
    // The field keeps the refused text and typing adds to it: "Bo" and "Bob!" make "BoBob!".
    EXPECT_EQ(ann.network.lastForm("getExhibitionParticipants").find("query"), "BoBob!");
    EXPECT_THAT(ann.stack(), ElementsAre("menu", "plovex", "plovex_vote"));
    ann.back();
    EXPECT_EQ(ann.scene(), "plovex");
    // The next search starts from the last text, and no hint lies over it.
    ann.tapKey("find_participant");
    EXPECT_TRUE(ann.sees("BoBob!"));
    EXPECT_FALSE(ann.seesKey("search_users"));
}

TEST_F(ExhibitionScreensTest, LeavingTheSearchFieldSearchesAndATapOnTheCaptionMeanwhileSearchesOnce) {
    ann.open("plovex");
    ann.tapKey("find_participant");
    ann.tapPicture("search");
    ann.type("Bob!");
    // A tap beside the field ends the typing, and that alone sends the second request.
    ann.tap({kCenterX, 600});
    EXPECT_EQ(sent(ann, "getExhibitionParticipants"), 2U);
    EXPECT_EQ(ann.network.lastForm("getExhibitionParticipants").find("query"), "Bob!");

    ann.tapPicture("search");
    ann.type("?");
    // This tap both ends the typing and presses the caption, two reasons to search that must give
    // one request.
    ann.tapKey("search");
    EXPECT_EQ(sent(ann, "getExhibitionParticipants"), 3U);
    EXPECT_EQ(ann.network.lastForm("getExhibitionParticipants").find("query"), "Bob!?");
    EXPECT_THAT(ann.stack(), ElementsAre("menu", "plovex", "plovex_vote"));
}

TEST_F(ExhibitionScreensTest, TheHallOfFameTurnsPagesOfFourNewestFirst) {
    ann.act([](Game& game) {
        // The day also serves as the cup's kind, so cup 5 is the newest. The first page holds days
        // 5 to 2, and day 1 is left for the second.
        for (int day = 1; day <= 5; ++day)
            game.db_storage.run("INSERT INTO gloryhall (name, type, date, place, event_type, hash) VALUES "
                                "(?, ?, ?, ?, ?, '')",
                                "cup", day, concat("2026-06-0", day, " 10:00:00"), day, 1);
    });
    ann.network.fates["getTrophies"] = Fate::reply(R"({"update":0})");
    ann.open("hall_of_fame");
    EXPECT_EQ(ann.withPicture("zalslavy-cup5").size(), 1U);
    EXPECT_TRUE(ann.sees("05.06.2026"));
    EXPECT_FALSE(ann.sees("01.06.2026"));
    ann.tapPicture("zalslavy-arrow-right");
    EXPECT_TRUE(ann.sees("01.06.2026"));
    // The arrow is dimmed on the last page.
    EXPECT_EQ(ann.withPicture("zalslavy-arrow-right").at(0).alpha, 0.5);
    // Back turns to the previous page before it leaves the screen.
    ann.back();
    EXPECT_TRUE(ann.sees("05.06.2026"));
}

// The tallest cup kind under the longest caption on the lower shelf, where the room is least.
TEST_F(ExhibitionScreensTest, EveryCupAndItsCaptionFitBetweenItsShelfAndTheOneAbove) {
    struct Cup {
        int kind, event, day;
    };
    // Listed from the newest day to the oldest, the order in which the page fills, so the index is
    // also the place: 0 and 1 on the upper shelf, 2 and 3 on the lower. Kinds and events do not
    // repeat, so each cup and caption can be found by its own.
    constexpr std::array<Cup, 4> kPage = {Cup{4, 1, 4}, {5, 2, 3}, {2, 4, 2}, {3, 3, 1}};
    for (const PixelSize screen : {PixelSize{640, 960}, {768, 1024}, {1080, 1920}}) {
        SCOPED_TRACE(concat(screen.width, "x", screen.height));
        Player& player = world.join({.screen = screen});
        player.act([&](Game& game) {
            for (const Cup& cup : kPage)
                game.db_storage.run(
                    "INSERT INTO gloryhall (name, type, date, place, event_type, hash) VALUES "
                    "('cup', ?, ?, 7, ?, '')",
                    cup.kind, concat("2026-06-0", cup.day), cup.event);
        });
        player.network.fates["getTrophies"] = Fate::reply(R"({"update":0})");
        player.open("hall_of_fame");

        std::vector<Rect> shelves;
        for (const VisibleObject& shelf : player.withPicture("zalslavy-polka"))
            shelves.push_back(shelf.bounds);
        // Sorted from top to bottom, so that the result does not depend on the order in which the
        // shelves are found.
        std::ranges::sort(shelves, {}, &Rect::top);
        ASSERT_EQ(shelves.size(), 2U);
        // What lies above each shelf: the header for the upper one, the upper shelf for the lower
        // one.
        const std::array<double, 2> ceilings = {player.withPicture("header-decor").at(0).bounds.bottom(),
                                                shelves[0].bottom()};
        for (std::size_t nth = 0; nth < kPage.size(); ++nth) {
            const Rect cup = player.withPicture(concat("zalslavy-cup", kPage[nth].kind)).at(0).bounds;
            const Rect event =
                player.withText(player.tr(concat("exhibition_type_", kPage[nth].event))).at(0).bounds;
            const Rect date = player.withText(concat("0", kPage[nth].day, ".06.2026")).at(0).bounds;
            const Rect& shelf = shelves[nth / 2];
            // Top to bottom: the two caption lines, the cup, and the cup's foot on the shelf's upper face.
            EXPECT_GE(event.top, ceilings[nth / 2]) << nth;
            EXPECT_LE(event.bottom(), date.top) << nth;
            EXPECT_LE(date.bottom(), cup.top) << nth;
            EXPECT_GT(cup.bottom(), shelf.top) << nth;
            // The foot may reach less than 10 units below the shelf's top edge, so the cup neither
            // floats nor sinks through.
            EXPECT_LT(cup.bottom(), shelf.top + 10) << nth;
        }
    }
}

// A portrait copy of the leader's own is the tallest thing that the podium holds.
TEST_F(ExhibitionScreensTest, ThePodiumStaysUnderTheTitleAndTheTableAboveTheFootnote) {
    const Stamp& portrait =
        *ann.game().catalogue.stampsWhere([](const Stamp& stamp) { return stamp.orientation == 2; }).at(0);
    std::string rows;
    // Fifteen rows keyed by place, with a comma before each but the first. Only the leader gets a
    // stamp of his own.
    for (int place = 1; place <= 15; ++place)
        rows += concat(place > 1 ? "," : "", "\"", place, "\":{\"id\":", place, ",\"user\":", 100 + place,
                       ",\"login\":\"P", place,
                       "\",\"lang\":\"ru\",\"invites\":9,\"repost\":1,\"personal_stamp\":\"",
                       place == 1 ? plainUid(portrait.id) : "", "\"}");
    for (const PixelSize screen : {PixelSize{640, 960}, {768, 1024}, {1080, 1920}}) {
        SCOPED_TRACE(concat(screen.width, "x", screen.height));
        Player& player = world.join({.screen = screen});
        player.network.fates["partnerRating"] =
            Fate::reply(concat(R"({"rating":{)", rows, R"(},"days_to_go":3,"redemption":{}})"));
        player.open("partner_rating");
        const double ceiling = player.withPicture("header-decor").at(0).bounds.bottom();
        const double shelf = player.withPicture("zalslavy-polka").at(0).bounds.top;
        // The flags at the names are the highest things over each place.
        std::size_t over = 0;
        // Every row has this flag, so those above the shelf are picked out as the podium's.
        for (const VisibleObject& flag : player.withPicture("flags/ru"))
            if (flag.bounds.top < shelf) {
                EXPECT_GE(flag.bounds.top, ceiling);
                ++over;
            }
        // Without this count the loop would also pass if no flag stood above the shelf.
        EXPECT_EQ(over, 3U);
        const double footnote = player.withText(player.tr("partner_note")).at(0).bounds.top;
        for (const char* last : {"P9", "P15"})
            EXPECT_LE(player.withText(last).at(0).bounds.bottom(), footnote) << last;
    }
}

TEST_F(ExhibitionScreensTest, TheClaimGoesOnceAndTheReportEveryTime) {
    ann.network.fates["partnerRating"] = Fate::reply(
        R"({"rating":{"1":{"id":1,"user":5,"login":"X","lang":"ru","invites":4,"repost":1,"personal_stamp":""}},)"
        R"("days_to_go":3,"redemption":{"1":1,"2":0,"3":0}})");
    ann.network.fates["partnerStampRequest"] = Fate::holdReply();
    ann.open("partner_rating");
    ann.tapKey("GET");
    // The first claim is still unanswered, so the second tap sends nothing.
    ann.tapKey("GET");
    EXPECT_EQ(sent(ann, "partnerStampRequest"), 1U);

    ann.network.fates.clear();
    ann.open("blacklist");
    // The name is still empty, but the report is sent all the same and counts below.
    ann.tapKey("send");
    EXPECT_TRUE(ann.seesKey("request_nouser"));
    ann.tapKey("continue");
    EXPECT_EQ(ann.scene(), "blacklist");
    ann.network.fates["cheaterInvite"] = Fate::holdReply();
    ann.tapPicture("input-nick");
    ann.type("Bob");
    ann.tapKey("send");
    ann.tapKey("send");
    // One report with an empty name and two for Bob; an open request does not hold back the next.
    EXPECT_EQ(sent(ann, "cheaterInvite"), 3U);
    ann.network.release();
    EXPECT_TRUE(ann.seesKey("request_moderator"));
}

} // namespace
} // namespace quimbrell::exhibitions
