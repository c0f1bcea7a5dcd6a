/*
 * Sells copies to the game and checks the payment, the day's total and what is left in the
 * collection. A sale goes from ticked rows through sellToGame() to a question, and copies and
 * coins move only when that is confirmed. The day's total decides whether the game still pays, so
 * most tests set it before they open the screen. Opened with a series alone, the screen groups
 * equal copies in a row; with a stampid as well, it lists them singly.
 */
#include "tests/shops/shops_fixture.h"

namespace quimbrell::shops {
namespace {

class SellTest : public ShopsTest {
protected:
    SellTest() {
        const Catalogue& catalogue = player.game().catalogue;
        // front() takes for granted that the catalogue has at least one regular stamp, as the
        // lookup below does for a very rare one.
        regular = catalogue.stampsWhere([](const Stamp& stamp) { return stamp.type == kRegular; }).front();
        series = regular->series;
        plain = plainUid(regular->id);
        mythical =
            StampUid{.stamp =
                         catalogue.stampsWhere([&](const Stamp& stamp) { return stamp.type == kVeryRare; })
                             .front()
                             ->id,
                     .foil = kMythical}
                .text();
    }

    // Writes the day's total directly, which saves making hundreds of small sales to come near the
    // limit.
    void setToday(Coins total) {
        player.act([total](Game& game) { game.wallet.set_today_shopsell(total); });
    }
    Coins today() { return player.game().wallet.today_shopsell(); }

    void tick(std::size_t row) { player.tap(player.withPicture("checkbox").at(row).bounds.center()); }
    void sellToGame() { player.tap(concat(player.tr("sell"), "\n", player.tr("to_system"))); }

    const Stamp* regular;
    int series;
    std::string mythical;
    std::string plain;
};

TEST_F(SellTest, SellsOneCopyOfARowWithinTheDaysLimit) {
    player.giveStamp(plain, 5);
    // The plain copy brings 10, so 9,990 + 10 reaches the limit of 10,000 exactly, and that is
    // still paid in full.
    setToday(9'990);
    const Coins before = player.coins();
    const std::int64_t versionBefore = version();
    player.open("sell", {{"id", series}});
    EXPECT_TRUE(player.sees(concat(player.tr("qty"), ": 5")));
    tick(0);
    sellToGame();
    EXPECT_TRUE(player.sees(concat(player.tr("for_word"), " 10 ", player.tr("coins"), "?")));
    player.tapKey("sell");
    EXPECT_EQ(player.coins(), before + 10);
    EXPECT_EQ(today(), 10'000);
    EXPECT_EQ(player.copies(plain), 4);
    EXPECT_EQ(version(), versionBefore + 1);
    EXPECT_TRUE(player.sees(concat(player.tr("qty"), ": 4")));
    // The screen shows the new quantity without a second sell scene being put on the stack.
    EXPECT_EQ(std::ranges::count(player.stack(), "sell"), 1);

    // One more coin would pass the limit, so the game offers nothing for it.
    tick(0);
    sellToGame();
    EXPECT_TRUE(player.seesKey("limit_oversell_2"));
    // The sale can still be confirmed for 0 coins: the copy leaves, 4 to 3, while the balance and
    // the day's total stay put.
    player.tap(concat(player.tr("sell"), " ", player.tr("for_word"), " 0 ", player.tr("coins")));
    EXPECT_EQ(player.coins(), before + 10);
    EXPECT_EQ(today(), 10'000);
    EXPECT_EQ(player.copies(plain), 3);
    EXPECT_EQ(version(), versionBefore + 2);
}

TEST_F(SellTest, OneBigCopyMaySellWhileTheDayHasRoomLeft) {
    const Stamp& rarity = *player.game().catalogue.stampOf(mythical);
    player.giveStamp(mythical);
    // One coin of room is enough. The mythical copy is paid in full, 9,999 + 100,000 = 109,999,
    // rather than cut down to what the limit leaves.
    setToday(9'999);
    player.open("sell", {{"id", rarity.series}, {"stampid", rarity.id}});
    tick(0);
    sellToGame();
    player.tapKey("sell");
    EXPECT_EQ(today(), 109'999);
    EXPECT_EQ(player.copies(mythical), 0);
}

TEST_F(SellTest, AStampsCopiesAreListedOneByOneAndEachSellsAtItsOwnPrice) {
    const std::string foil = StampUid{.stamp = regular->id, .foil = kFoil}.text();
    player.giveStamp(plain, 3);
    player.giveStamp(foil);
    setToday(0);
    const Coins before = player.coins();
    player.open("sell", {{"id", series}, {"stampid", regular->id}});
    // Three plain copies and one foil copy give four checkboxes, one for each copy.
    EXPECT_EQ(player.withPicture("checkbox").size(), 4u);
    player.tapKey("select_all");
    sellToGame();
    EXPECT_TRUE(player.sees(concat("4 ", player.tr("stamps"))));
    player.tapKey("sell");
    // The three plain copies bring 10 each and the foil one 1,100, together 1,130, well within the
    // day's room.
    EXPECT_EQ(player.coins(), before + 3 * 10 + 1100);
    EXPECT_EQ(player.copies(plain) + player.copies(foil), 0);
}

TEST_F(SellTest, ASalePaysOnlyForCopiesItReallyRemoved) {
    player.giveStamp(plain);
    setToday(0);
    const Coins before = player.coins();
    player.open("sell", {{"id", series}});
    tick(0);
    sellToGame();
    // The copy leaves by another way while the question is open.
    player.act([this](Game& game) { game.collection.removeStamp(plain, 1); });
    // The payment has to follow the number of copies removed at this moment, not the number ticked
    // earlier; here that is none, so the day's total stays 0 too.
    player.tapKey("sell");
    EXPECT_EQ(player.coins(), before);
    EXPECT_EQ(today(), 0);
}

TEST_F(SellTest, OpensWithSeriesThreeAndLeadsToTheAuctionsListing) {
    player.open("sell");
    EXPECT_TRUE(player.seesKey("stamps_sell"));
    player.tap(concat(player.tr("sell"), "\n", player.tr("to_auction")));
    EXPECT_EQ(player.scene(), "auction_sell_series");
    // Without parameters the screen falls back to series 3, and it hands that series on with
    // stampid 0, meaning no single stamp.
    EXPECT_EQ(player.game().navigation.currentLocation.back().params, (Params{{"id", 3}, {"stampid", 0}}));
}

} // namespace
} // namespace quimbrell::shops
