/*
 * Plays purchases of postmarks and numbered rare copies in the post office, in both its scenes,
 * postamt and postamt_old. A purchase runs from a basket through the confirmation to a request,
 * and the reply decides whether coins and a copy change hands. Tests that need a particular reply
 * put a fate under the action's name in player.network.fates before the request goes out; the
 * others get the answer of the simulated server. What a purchase did is read from the balance, the
 * new rows and the recorded requests.
 */
#include "tests/shops/shops_fixture.h"

namespace quimbrell::shops {
namespace {

class PostOfficeTest : public ShopsTest {
protected:
    // The balance is large enough that the shops' limits, rather than the price, stop the repeated
    // purchases below.
    PostOfficeTest() { player.giveCoins(100'000); }

    void openPostOffice(const std::string& scene = "postamt") {
        // The short wait gives the shops' replies time to arrive, since the tests look for baskets
        // directly afterwards.
        player.open(scene);
        world.wait(100ms);
    }

    /// The first basket is the postmark's price button, the others are the rare rows'.
    void basket(std::size_t index) { player.tap(player.withPicture("basket").at(index).bounds.center()); }

    /// The copies that came in since `before`.
    std::vector<StampUid> newCopies(const std::vector<CopyRow>& before) {
        // The comparison uses stamp_unique_id only, so another copy under an id already in
        // `before` is not reported. An empty `before` reports the whole collection.
        std::vector<StampUid> copies;
        for (const CopyRow& row : player.game().collection.rows())
            if (std::ranges::count(before, row.stamp_unique_id, &CopyRow::stamp_unique_id) == 0)
                copies.push_back(row.variant());
        return copies;
    }

    // A second player in the same world buys from the same server, which is how the numbering
    // across players can be seen.
    Player& rival = world.join({.name = "Ned"});
};

TEST_F(PostOfficeTest, BuysAPostmarkedAndANumberedRareCopy) {
    const std::int64_t versionBefore = version();
    const Coins before = player.coins();
    openPostOffice();
    // The client's own setting serves as the upper bound for the postmark on the granted copy.
    const int postmark = player.game().state.allSettingsArray.max_postmark;
    basket(0);
    player.tapKey("buy");
    EXPECT_TRUE(player.seesKey("you_got"));
    std::vector<StampUid> copies = newCopies({});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_GT(copies[0].stampel, 0);
    EXPECT_LE(copies[0].stampel, postmark);
    EXPECT_EQ(version(), versionBefore + 1);
    // The price is worked out from the balance, and is taken off again below so that the rare
    // copy's price can be checked alone.
    const Coins postmarkPrice = before - player.coins();
    EXPECT_GT(postmarkPrice, 0);

    player.tapKey("continue");
    // The rows are taken after the first purchase, so that newCopies(held) returns the rare copy
    // without the postmarked one.
    const auto held = player.game().collection.rows();
    basket(1);
    player.tapKey("buy");
    copies = newCopies(held);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(player.game().catalogue.stamp(copies[0].stamp)->series, kRareSeries);
    // The first copy sold of a stamp in this world gets number 1, and a rare copy carries no
    // postmark.
    EXPECT_EQ(copies[0].serial, 1);
    EXPECT_EQ(copies[0].stampel, 0);
    // No price lies below what the game pays for that copy.
    EXPECT_GE(before - postmarkPrice - player.coins(),
              stampPrice(player.game().catalogue.stamp(copies[0].stamp)->type, {.foil = kFoil}));

    // The next copy of the same stamp has the next number.
    rival.giveCoins(100'000);
    rival.skipTour();
    rival.open("postamt");
    rival.tap(rival.withPicture("basket").at(1).bounds.center());
    rival.tapKey("buy");
    // The rival has bought nothing else, so the front row is the copy just granted.
    EXPECT_EQ(rival.game().collection.rows().front().variant().serial, 2);
}

TEST_F(PostOfficeTest, ThePostmarkLimitLiesOverTheConfirmationAndCancelClosesBoth) {
    // Three postmarks are granted and the fourth is refused. The last pass leaves the office open,
    // so the fourth purchase starts without opening it again.
    for (int bought = 0; bought < 3; ++bought) {
        openPostOffice();
        basket(0);
        player.tapKey("buy");
        player.tapKey("continue");
    }
    const Coins before = player.coins();
    basket(0);
    player.tapKey("buy");
    EXPECT_TRUE(player.seesKey("limit_stempel"));
    EXPECT_TRUE(player.seesKey("confirm_purchase"));
    EXPECT_EQ(player.coins(), before);
    player.tapKey("cancel");
    EXPECT_FALSE(player.seesKey("confirm_purchase"));
}

TEST_F(PostOfficeTest, TheRareLimitReplacesTheConfirmation) {
    // Two rare copies are granted and the third is refused. No continue is tapped in the loop,
    // because opening the office again is enough to go on.
    for (int bought = 0; bought < 2; ++bought) {
        openPostOffice();
        basket(1);
        player.tapKey("buy");
    }
    openPostOffice();
    basket(1);
    player.tapKey("buy");
    EXPECT_TRUE(player.seesKey("limit_rare"));
    EXPECT_FALSE(player.seesKey("confirm_purchase"));
    player.tapKey("continue");
    EXPECT_EQ(player.scene(), "postamt");
}

TEST_F(PostOfficeTest, AGrantThatCannotBeMadeTakesNoCoins) {
    // Every reply claims success with sellok 1, so the client has to check the rest itself. In
    // order: a number past 999, where the server's numbering ends; a stamp id the catalogue does
    // not have; a price that is not a number; and a price of 200,000 against a balance of 100,000.
    const char* replies[] = {
        R"({"sellok":1,"sellprice":500,"stamp":7,"countervalue":1000})",
        R"({"sellok":1,"sellprice":500,"stamp":99999,"countervalue":3})",
        R"({"sellok":1,"sellprice":"a lot","stamp":7,"countervalue":3})",
        R"({"sellok":1,"sellprice":200000,"stamp":7,"countervalue":3})",
    };
    for (const char* reply : replies) {
        openPostOffice();
        player.network.fates["buyRare"] = Fate::reply(reply);
        const Coins before = player.coins();
        basket(1);
        player.tapKey("buy");
        EXPECT_EQ(player.coins(), before) << reply;
        EXPECT_EQ(copiesOwned(), 0) << reply;
        // The confirmation stays, and its button can be used again.
        EXPECT_EQ(alphaOf(player.tr("buy")), 1) << reply;
    }
    // The postmark purchase has its own reply to check: the player could pay 500, yet a grant with
    // stempel 1200 must change neither coins nor copies.
    player.network.fates["buyPostmark"] =
        Fate::reply(R"({"sellok":1,"sellprice":500,"stamp_type":4,"stempel":1200})");
    openPostOffice();
    const Coins before = player.coins();
    basket(0);
    player.tapKey("buy");
    EXPECT_EQ(player.coins(), before);
    EXPECT_EQ(copiesOwned(), 0);
}

TEST_F(PostOfficeTest, AnUnansweredPurchaseBlocksBothShopsUntilTheScreenOpensAgain) {
    openPostOffice();
    player.network.fates["buyRare"] = Fate::loseReply();
    basket(1);
    player.tapKey("buy");
    // The dimmed button shows that the purchase still counts as running after its reply was lost.
    EXPECT_LT(alphaOf(player.tr("buy")), 1);
    player.tapKey("cancel");
    // Cancel closes the confirmation but does not end the waiting purchase, so the other shop's
    // buy must send nothing either. This prevents a second purchase while the outcome of the first
    // is unknown.
    basket(0);
    player.tapKey("buy");
    EXPECT_EQ(player.network.requests("buyPostmark").size(), 0u);
}

TEST_F(PostOfficeTest, AClosedSaleShowsItsPeriodAndASoldOutRowTakesNoTaps) {
    // The reply names a start but no end. The office then shows the sale as closed, and its
    // closing line gives the present time, as expected below.
    player.network.fates["getPostmarkShopTest"] =
        Fate::reply(R"({"stempel_id":1,"stempel_price":500,)"
                    R"("sales_open":"1","stempel_start":1781481600})");
    // A quantity of 0 marks the only rare row as sold out.
    player.network.fates["getRareShop"] =
        Fate::reply(R"({"stamps":1,"stamp1_id":7,"stamp1_qty":0,"stamp1_price":4000})");
    openPostOffice();
    EXPECT_TRUE(player.seesKey("postmark_shop_closed"));
    EXPECT_TRUE(player.sees(concat(player.tr("from"), " ", formatLocal(1781481600, "%d.%m.%Y %H:%M"))));
    EXPECT_TRUE(
        player.sees(concat(player.tr("till"), " ", formatLocal(player.game().now(), "%d.%m.%Y %H:%M"))));
    EXPECT_TRUE(player.seesPicture("soldout-en-multiply"));
    // Neither shop has anything to sell here, so whichever basket comes first must not open a
    // confirmation.
    basket(0);
    EXPECT_FALSE(player.seesKey("confirm_purchase"));

    // The reply with quantity 0 is still in place, but the older scene does not draw the sold-out
    // picture.
    openPostOffice("postamt_old");
    EXPECT_FALSE(player.seesPicture("soldout-en-multiply"));
}

TEST_F(PostOfficeTest, TheOlderPostOfficeStandsForThePostOfficeAndNumbersNothing) {
    openPostOffice("postamt_old");
    openPostOffice("postamt_old");
    // Opening postamt_old twice leaves a single entry on the stack, under the name postamt, while
    // each opening asks the server for the offer afresh.
    EXPECT_EQ(std::ranges::count(player.stack(), "postamt"), 1);
    EXPECT_EQ(player.network.requests("getPostmarkShop").size(), 2u);
    basket(1);
    player.tapKey("buy");
    ASSERT_EQ(newCopies({}).size(), 1u);
    // Serial 0 means no number: the same purchase made in the newer scene gives a first copy
    // number 1.
    EXPECT_EQ(newCopies({})[0].serial, 0);
    player.tapKey("continue");
    EXPECT_EQ(player.scene(), "postamt");
}

TEST_F(PostOfficeTest, CoinsSpentWhileTheConfirmationIsOpenSendNothingAndSaySo) {
    // Row 0 is the postmark and row 1 a rare copy. Each pass first restores 100,000 coins, because
    // the one before it ended with 10.
    for (const std::size_t row : {0, 1}) {
        player.giveCoins(100'000 - player.coins());
        openPostOffice();
        basket(row);
        // The coins go after the confirmation has opened, so only a check made at the tap on buy
        // can notice it.
        player.giveCoins(10 - player.coins());
        player.tapKey("buy");
        EXPECT_TRUE(player.seesKey("not_enough_money")) << row;
        EXPECT_FALSE(player.seesKey("confirm_purchase")) << row;
    }
    EXPECT_TRUE(player.network.requests("buyPostmark").empty());
    EXPECT_TRUE(player.network.requests("buyRare").empty());
    EXPECT_EQ(player.coins(), 10);
}

TEST_F(PostOfficeTest, TheOlderPostOfficeShowsTheWholeRareListOnTheShortestScreen) {
    // Nothing scrolls there, so every row of the shop must stand inside the screen and take its tap.
    Player& shortScreen = world.join({.name = "Ada", .screen = {640, 960}});
    shortScreen.skipTour();
    shortScreen.giveCoins(100'000);
    shortScreen.open("postamt_old");
    world.wait(100ms);
    const auto rows = shortScreen.withPicture("pochtampt-coins");
    // Without this check an empty list would pass the loop below with nothing examined.
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows)
        EXPECT_LE(row.bounds.bottom(), shortScreen.stage().area().bottom());
    const auto baskets = shortScreen.withPicture("basket");
    // Each rare row has one basket, and the postmark's button adds one more.
    ASSERT_EQ(baskets.size(), rows.size() + 1);
    shortScreen.tap(baskets.back().bounds.center());
    EXPECT_TRUE(shortScreen.seesKey("confirm_purchase"));
}

} // namespace
} // namespace quimbrell::shops
