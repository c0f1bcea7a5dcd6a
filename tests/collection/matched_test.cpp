/*
 * Checks the boards that trade a full set of pieces for one result stamp. The screen tests fill a
 * series, open the album, change the collection behind the drawn board and then tap, so the trade
 * has to look at the collection again. The last test calls tradeOf directly to pin down which
 * finish results and which copy of each piece is spent.
 */
#include "collection/matched/board.h"
#include "tests/collection/collection_test.h"

namespace quimbrell::collection {
namespace {

using MatchedTest = CollectionTest;

// The two boards of the first page.
constexpr int kUpperSeries = 73;
constexpr int kLowerSeries = 72;
constexpr int kLowerPiece = 642;
constexpr int kLowerResult = 52;

TEST_F(MatchedTest, EachBoardTradesItsOwnPiecesSilentlyAndReportsIt) {
    giveSeries(kUpperSeries);
    // This postmarked foil comes before the series, so piece 642 is held in two rows and the lower
    // series in nine. The trade spends eight, this one among them, and one row remains.
    player.giveStamp(copyOf(kLowerPiece, kFoil, 3));
    giveSeries(kLowerSeries, kFoil);
    player.open("constructor_album");
    player.audio.log.clear();

    player.tapKey("get_stamp");
    EXPECT_EQ(player.copies(copyOf(kLowerResult, kFoil)), 1);
    ASSERT_THAT(game.collection.rowsOfSeries(kLowerSeries), SizeIs(1));
    EXPECT_EQ(player.copies(copyOf(kLowerPiece, kFoil)), 1) << "the older row is the one that goes";
    // The report names just the stamp; its foil finish reaches the server in the upload of the
    // whole collection checked next.
    EXPECT_EQ(player.network.lastForm("stampGlue").encoded(),
              concat("action=stampGlue&userid=", game.state.userid, "&stamp=52"));
    EXPECT_THAT(player.network.lastForm("setAllUserData").find("data").value(),
                testing::HasSubstr(copyOf(kLowerResult, kFoil)));

    player.tapKey("continue");
    EXPECT_THAT(player.withText(player.tr("get_stamp")), SizeIs(1));
    EXPECT_THAT(player.audio.log, IsEmpty());
}

TEST_F(MatchedTest, NothingIsTradedWhenAPieceHasGoneSinceTheBoardWasDrawn) {
    giveSeries(kLowerSeries);
    player.open("constructor_album");
    takeAway(copyOf(kLowerPiece));
    player.tapKey("get_stamp");
    EXPECT_THAT(game.collection.rows(), SizeIs(7));
    EXPECT_FALSE(player.seesKey("get_stamp"));

    player.tapPicture("plus_white");
    EXPECT_EQ(params().text("stampID"), copyOf(kLowerPiece));
}

TEST_F(MatchedTest, APiecePromisedToARequestInFlightIsNotTraded) {
    giveSeries(kLowerSeries);
    player.open("constructor_album");
    // Declared outside act() so that the hold outlives it and still covers the piece during the
    // tap.
    CopyHold listed;
    player.act([&](Game&) { listed = game.collection.hold(copyOf(kLowerPiece)); });
    player.tapKey("get_stamp");
    EXPECT_EQ(player.copies(copyOf(kLowerResult)), 0);
    EXPECT_EQ(player.copies(copyOf(kLowerPiece)), 1);
    EXPECT_THAT(game.collection.rowsOfSeries(kLowerSeries), SizeIs(8));
    EXPECT_FALSE(player.seesKey("get_stamp"));
}

// Each array lists the plain, foil and mythical copy held, empty where there is none. A finer copy
// may fill in for a coarser one: in the last case the others are plain, so the result is plain,
// yet the first piece gives its foil because it has no plain.
TEST(Board, TheFinishIsTheFinestThatEveryPieceHas) {
    using Held = std::array<std::string, 3>;
    // What is held of the first piece and of the other seven; the finish, and what is taken of each.
    const std::tuple<Held, Held, int, std::string, std::string> cases[] = {
        {{"", "f", "m"}, {"p", "f", "m"}, kMythical, "m", "m"},
        {{"p", "f", ""}, {"p", "f", "m"}, kFoil, "f", "f"},
        {{"p", "", ""}, {"p", "f", "m"}, kPlain, "p", "p"},
        {{"", "f", "m"}, {"p", "", ""}, kPlain, "f", "p"}};
    for (const auto& [first, others, finish, firstTaken, othersTaken] : cases) {
        Board board;
        board.fill({1, others});
        board.front().byFinish = first;
        const Trade trade = tradeOf(board).value();
        EXPECT_EQ(trade.finish, finish);
        EXPECT_EQ(trade.pieces.front(), firstTaken);
        EXPECT_THAT(trade.pieces, Contains(othersTaken).Times(testing::Ge(7)));
    }
}

} // namespace
} // namespace quimbrell::collection
