/*
 * Walks through the shelf of sections, the lists of series and their albums, checking where each
 * tap leads, when a completed series pays, and which copy stands for a stamp. The screen tests
 * give stamps first and reopen the screen so that it reads the collection anew, then tap and
 * compare the scene, its parameters or the coins. The ranking of copies is tested directly on
 * Holding, without a screen.
 */
#include "collection/series/holding.h"
#include "tests/collection/collection_test.h"

namespace quimbrell::collection {
namespace {

class SeriesTest : public CollectionTest {
protected:
    /// Series 2 is the second plate of section 1: eight stamps, and 60 coins every three hours for 7 days.
    static constexpr Point kPlate{544, 330};

    void openList() { player.open("player_series", {{"id", 1}, {"page", 0}}); }

    // Drags across the middle of the 768-wide screen; a positive distance goes right, to the
    // previous page, and a negative one left. The wait lets the page settle.
    void swipe(double by) {
        player.drag({384 - by / 2, 330}, {384 + by / 2, 330});
        world.wait(600ms);
    }
};

TEST_F(SeriesTest, TheShelfTurnsOnePageAtATimeAndEachCoverOpensItsAlbum) {
    player.tapKey("collection");
    // There is no page before the first, so 300 stays there. A swipe of 99 is too short, 100 turns
    // the page, and 600 still turns just one.
    for (const auto& [by, page] : {std::pair{300, "1"}, {-99, "1"}, {-100, "2"}, {-600, "3"}}) {
        swipe(by);
        EXPECT_TRUE(player.sees(page)) << by;
    }
    player.tapPicture("arrow-next");
    EXPECT_TRUE(player.sees("4"));

    const std::tuple<int, std::string, std::string, Params> covers[] = {
        {0, "Architecture", "player_series", {{"id", 2}, {"page", 0}}},
        {3, "Matched Series", "constructor_album", {}},
        {3, player.tr("rare_stamps"), "player_rare_album", {{"id", 11}, {"page", 0}}},
        {3, player.tr("individual_stamps"), "individualki_album", {}},
        {4, player.tr("postmark_stamps"), "postmarks_album", {}}};
    player.open("sections_album");
    // Turns are counted from the first page for every cover, so the loop relies on back() showing
    // the shelf from its start again.
    for (const auto& [turns, label, scene, with] : covers) {
        for (int turn = 0; turn < turns; ++turn)
            swipe(-200);
        player.tap(label);
        EXPECT_EQ(player.scene(), scene);
        EXPECT_EQ(params(), with);
        player.back();
    }
}

TEST_F(SeriesTest, AFooterButtonWithNowhereToGoIsDimmedAndTheOthersLeadOn) {
    const std::tuple<const char*, Params, const char*, const char*> buttons[] = {
        {"sections_album", {}, "sell", nullptr},
        {"sections_album", {}, "protect", nullptr},
        {"sections_album", {}, "send_on", "post"},
        {"player_series", {{"id", 1}}, "protect", nullptr},
        {"player_series", {{"id", 1}}, "send_on", "post"},
        {"player_series_album", {{"id", 1}}, "send_on", "post"},
        {"player_rare_album", {{"id", 11}}, "send_on", "post"}};
    // A null target means the button goes nowhere: it must be dimmed, and tapping it must leave
    // the scene as it was.
    for (const auto& [scene, with, key, leadsTo] : buttons) {
        player.open(scene, with);
        EXPECT_EQ(player.withText(player.tr(key)).at(0).alpha, leadsTo ? 1 : kDimmed) << scene << key;
        player.tapKey(key);
        EXPECT_EQ(player.scene(), leadsTo ? leadsTo : scene) << scene << key;
    }
}

TEST_F(SeriesTest, SectionArrowsSkipTheRareStampsAndDoNotGrowTheStack) {
    // Section 11 is the rare one, with an album of its own, so the arrow goes from 10 to 12. It
    // replaces the scene instead of pushing another.
    player.open("player_series", {{"id", 10}});
    player.tapPicture("arrow-next");
    EXPECT_EQ(params().integer("id"), 12);
    EXPECT_TRUE(player.sees("Album \"Sport\""));
    EXPECT_THAT(player.stack(), ElementsAre("menu", "player_series"));
}

TEST_F(SeriesTest, ACompleteSeriesPaysAtOnceAndAgainAfterThreeHours) {
    giveSeries(2);
    // A copy placed in a letter no longer counts, so the series stands at 7 of 8 and has no
    // record. A foil later fills the gap as well as a plain one would.
    player.act(
        [&](Game&) { game.collection.moveStamp(copyOf(kPanda), Placement::Collection, Placement::Letter); });
    openList();
    EXPECT_TRUE(player.sees("Collected 7 of 8"));
    EXPECT_THAT(game.completedSeries.all(), IsEmpty());

    player.giveStamp(copyOf(kPanda, kFoil));
    openList();
    player.tap(kPlate);
    EXPECT_EQ(player.coins(), 260);
    EXPECT_TRUE(player.sees("03:00:00"));

    world.wait(3h - 1s);
    EXPECT_TRUE(player.sees("00:00:01"));
    world.wait(2s);
    player.tapKey("take");
    EXPECT_EQ(player.coins(), 320);
    ASSERT_THAT(game.completedSeries.all(), SizeIs(1));
    // Seven days of one payment every three hours make 7 * 8 = 56, and the two payments already
    // taken do not lower the total.
    EXPECT_EQ(game.completedSeries.all()[0].bonuses_total, 56);
    EXPECT_THAT(player.device.achievements, ElementsAre("seriesComplete2"));

    // With nothing due, the same plate that paid earlier opens the album.
    player.tap(kPlate);
    EXPECT_EQ(player.scene(), "player_series_album");
}

TEST_F(SeriesTest, ASeriesIsClosedWithoutPayWhenItsTimeIsOverOrItsRecordForged) {
    giveSeries(2);
    openList();
    // Eight days pass the seven in which the series pays, so the tap on take closes it and the
    // coins stay at 200.
    world.jump(8 * 24h);
    openList();
    player.tapKey("take");
    EXPECT_THAT(player.withText("Series complete"), SizeIs(1));

    giveSeries(3);
    openList();
    // Writes to the database directly, past the game. The old date would make payments look
    // overdue, but the series is closed on the next opening and nothing is credited.
    game.db_storage.run("UPDATE completed_series SET last_time_money_received = '2020-01-01 00:00:00'");
    openList();
    EXPECT_THAT(player.withText("Series complete"), SizeIs(2));
    EXPECT_FALSE(player.seesPicture("days"));
    EXPECT_EQ(player.coins(), 200);
}

TEST_F(SeriesTest, AlbumPagesRunOnIntoTheNeighbouringSeries) {
    player.open("player_series_album", {{"id", 1}, {"page", 0}});
    // Going back from the very first page changes nothing. The first step forward moves two pages,
    // and the later ones cross into series 2 and back.
    const std::tuple<const char*, int, int> turns[] = {
        {"arrow-prev", 1, 0}, {"arrow-next", 1, 2}, {"arrow-next", 2, 1}, {"arrow-prev", 1, 1}};
    for (const auto& [arrow, id, page] : turns) {
        player.tapPicture(arrow);
        EXPECT_EQ(params(), Params({{"id", id}, {"page", page}}));
    }
    EXPECT_THAT(player.withPicture("bulavko"), SizeIs(2 * 6));

    // A taller screen has room for 16 of these pictures instead of 12.
    Player& tall = world.join({.screen = {768, 1153}});
    tall.open("player_series_album", {{"id", 1}});
    EXPECT_THAT(tall.withPicture("bulavko"), SizeIs(2 * 8));
}

TEST_F(SeriesTest, AnAlbumSlotCountsTheCopiesAndOpensTheBestOne) {
    player.giveStamp(copyOf(1, kMythical));
    player.giveStamp(copyOf(1), 22);
    player.open("player_series_album", {{"id", 1}});
    // The slot adds up all finishes, 1 + 22 = 23, but a tap opens the mythical copy, as no foil is
    // held.
    EXPECT_TRUE(player.sees("23"));
    EXPECT_FALSE(player.seesPicture("stamps-copy-foil"));
    player.tap(Point(224, 250));
    EXPECT_EQ(params().text("stampID"), copyOf(1, kMythical));
}

TEST(Holding, EachAlbumHasItsOwnIdeaOfTheBestCopy) {
    const StampUid plain{1}, foil{1, kFoil}, mythical{1, kMythical}, postmarked{1, kPlain, 3};
    const StampUid numberedFoil{.stamp = 1, .foil = kFoil, .serial = 5},
        other{.stamp = 1, .alternative = true};
    // Each case gives a ranking, the copies held and the expected winner. With nothing held the
    // answer is the plain copy. Foil beats mythical in the series album, but in the rare album
    // only when the flag is true. For sharing, a postmarked copy beats a foil, while the series
    // album prefers the foil.
    const std::tuple<Ranking, std::vector<StampUid>, StampUid> cases[] = {
        {seriesAlbumRanking(), {}, plain},
        {seriesAlbumRanking(), {postmarked, plain}, postmarked},
        {seriesAlbumRanking(), {mythical, foil, postmarked}, foil},
        {rareAlbumRanking(false), {plain, other}, other},
        {rareAlbumRanking(false), {postmarked, other}, postmarked},
        {rareAlbumRanking(false), {mythical, numberedFoil}, mythical},
        {rareAlbumRanking(true), {mythical, foil}, foil},
        {rareAlbumRanking(true), {numberedFoil, mythical}, numberedFoil},
        {sharingRanking(), {foil, plain}, foil},
        {sharingRanking(), {foil, postmarked, plain}, postmarked}};
    for (const auto& [ranking, held, best] : cases) {
        Holding holding{1};
        for (const StampUid& copy : held)
            holding.rows.push_back({.stamp_unique_id = copy.text(), .count = 1});
        EXPECT_EQ(holding.select_best_stamp(ranking), best.text());
    }
}

TEST_F(SeriesTest, ARareStampSlidesAlongItsShelfAndOpensOnlyWhenTapped) {
    constexpr int kGriffin = 473;
    player.giveStamp(copyOf(kGriffin, kFoil), 12);
    player.giveStamp(copyOf(kGriffin), 5);
    player.open("player_rare_album", {{"id", 11}, {"page", 0}});
    EXPECT_TRUE(player.sees("12") && player.sees("5"));

    const auto frame = [&] { return player.withPicture("frame-645x434").back().bounds; };
    const Point start = player.withPicture(pictureOf(kGriffin)).at(0).bounds.center();
    // The drag aims down and far to the right, yet the frame keeps its height and stops with its
    // right edge at 700.
    player.drag(start, {750, 600});
    world.wait(300ms);
    EXPECT_NEAR(frame().right(), 700, 1);
    EXPECT_NEAR(frame().center().y, start.y, 1);

    player.tap(Point(234, 700));
    EXPECT_EQ(player.scene(), "player_rare_album");
    tapStamp(kGriffin);
    EXPECT_EQ(params().text("stampID"), copyOf(kGriffin, kFoil));

    player.back();
    // Seven taps are more than there are pages; the album stops at page 5.
    for (int turn = 0; turn < 7; ++turn)
        player.tapPicture("arrow-next");
    EXPECT_EQ(params().integer("page"), 5);
}

TEST_F(SeriesTest, EveryScreenOpensWithNonsenseAndWithoutAServer) {
    player.network.connected = false;
    const Params::Value values[] = {
        -1, 0, 2'147'483'647, "999990000000000000", "000170000000000000Z", "é", Params::List{"x"}};
    for (const char* scene :
         {"sections_album", "player_series", "player_series_album", "player_rare_album", "individualki_album",
          "postmarks_album", "alti_album", "individualki_stamp_info", "postmarks_stamp_info",
          "alti_stamp_info", "constructor_album", "search", "stamp_info", "plovex_stamp_info"}) {
        player.open(scene);
        // Every parameter gets the same odd value: out of range, an identifier of an unknown stamp
        // or with a letter too many, stray text or a list. The scene must still open, and
        // returning a copy that is not held must not create one.
        for (const Params::Value& value : values) {
            Params nonsense;
            for (const char* name : {"id", "page", "album_page", "stampsarray", "stampID", "slot", "pID"})
                nonsense.set(name, value);
            player.open(scene, nonsense);
            EXPECT_EQ(player.scene(), scene);
            if (player.seesKey("return2collection"))
                player.tapKey("return2collection");
        }
    }
    EXPECT_THAT(game.collection.rows(), IsEmpty());
}

} // namespace
} // namespace quimbrell::collection
