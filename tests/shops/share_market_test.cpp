/*
 * Trades shares through the market's screen and checks that coins and copies move only when the
 * server's reply and the collection both allow it. A share is a plain copy of a stamp, so buying
 * adds one to the collection and selling takes one out. Replies can be held back by a fate, which
 * lets a test change the collection while a sale is in flight and then release the answer. One
 * test apart from the screen checks the wording of the remaining count.
 */
#include "tests/shops/shops_fixture.h"

#include "rules/files.h"
#include "shops/shares.h"

namespace quimbrell::shops {
namespace {

class ShareMarketTest : public ShopsTest {
protected:
    ShareMarketTest() { player.giveCoins(10'000); }

    void openMarket() { player.open("stock_market"); }

    /// The stamps of the shares, in the order of the list, as the server has them now.
    std::vector<int> shareStamps() {
        // The server is asked directly and not through the player's network, so this adds nothing
        // to the player's recorded requests.
        const server::Response response =
            world.server().handle({"POST", concat("/", endpoint::kFamily), Form("getAllShares").encoded()});
        std::vector<int> stamps;
        for (const Json& entry : Json::parse(response.body).numbered())
            stamps.push_back(entry["id"].smallInteger().value());
        return stamps;
    }

    void trade(std::string_view key, std::string_view confirmKey) {
        // Taps the first matching button, which belongs to the first share in the list; that is
        // why the tests take shareStamps().at(0) as its stamp.
        player.tap(player.withText(player.tr(key)).at(0).bounds.center());
        player.tapKey(confirmKey);
    }
};

TEST(SharesLeft, TheCountAgreesWithItsVerbAndNounInEachLanguage) {
    const auto entries = readTextFiles(resourceFolder() / "texts");
    const Texts russian(entries, Language::Russian);
    const Texts english(entries, Language::English);
    // Russian goes by the last digit, so 21 takes the same form as 1, but 11 is an exception and
    // takes the form of 0 and 60. English changes only for 1.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "Осталось 0 акций", "Left: 0 shares"},    {1, "Осталась 1 акция", "Left: 1 share"},
        {3, "Осталось 3 акции", "Left: 3 shares"},    {11, "Осталось 11 акций", "Left: 11 shares"},
        {21, "Осталась 21 акция", "Left: 21 shares"}, {60, "Осталось 60 акций", "Left: 60 shares"}};
    for (const auto& [qty, ru, en] : cases) {
        EXPECT_EQ(sharesLeft(russian, qty), ru) << qty;
        EXPECT_EQ(sharesLeft(english, qty), en) << qty;
    }
}

TEST_F(ShareMarketTest, BuyingThenSellingNeverGains) {
    const Coins before = player.coins();
    openMarket();
    const std::string share = plainUid(shareStamps().at(0));
    // SELL is dimmed as long as the collection has no plain copy of the share.
    EXPECT_LT(alphaOf(player.tr("SELL")), 1);
    trade("BUY", "buy");
    EXPECT_TRUE(player.seesKey("share_bought"));
    EXPECT_EQ(player.copies(share), 1);
    EXPECT_LT(player.coins(), before);

    // The market is opened again so that its buttons reflect the copy just bought.
    openMarket();
    trade("SELL", "sell");
    EXPECT_TRUE(player.seesKey("share_sold"));
    EXPECT_EQ(player.copies(share), 0);
    EXPECT_LT(player.coins(), before);
    player.tapKey("ok");
    EXPECT_EQ(player.scene(), "menu");
}

TEST_F(ShareMarketTest, OnlyAPlainCopyInTheCollectionCanBeSold) {
    openMarket();
    const int stamp = shareStamps().at(0);
    // None of the three copies may count: one is foil, one is postmarked, and the third is plain
    // but lies in an individual album.
    for (const StampUid& copy :
         {StampUid{.stamp = stamp, .foil = kFoil}, StampUid{.stamp = stamp, .stampel = 3}})
        player.giveStamp(copy.text());
    player.giveStamp(plainUid(stamp), 1, Placement::IndividualAlbum);
    openMarket();
    EXPECT_LT(alphaOf(player.tr("SELL")), 1);
    const Coins before = player.coins();
    // A dimmed button must also ignore the tap, so no question appears.
    player.tap(player.withText(player.tr("SELL")).at(0).bounds.center());
    EXPECT_FALSE(player.seesKey("sell_share"));
    EXPECT_EQ(player.coins(), before);
}

TEST_F(ShareMarketTest, ACopyPromisedToASaleCannotLeaveTwice) {
    openMarket();
    const std::string share = plainUid(shareStamps().at(0));
    player.giveStamp(share);
    openMarket();
    player.network.fates["sellShare"] = Fate::holdReply();
    trade("SELL", "sell");
    EXPECT_LT(alphaOf(player.tr("sell")), 1);
    // The copy stays until the server has paid for it, and no other way can take it meanwhile.
    EXPECT_EQ(player.copies(share), 1);
    // removeStamp returns how many copies it took. It takes none although copies() still reports
    // one, because that copy is set aside for the sale.
    EXPECT_EQ(player.game().collection.removeStamp(share, 1), 0);
    // The fate is cleared before release() lets the held reply through to finish the sale.
    player.network.fates.clear();
    player.network.release();
    EXPECT_TRUE(player.seesKey("share_sold"));
    EXPECT_EQ(player.copies(share), 0);
}

TEST_F(ShareMarketTest, ASaleWhoseCopyWasGoneMeanwhilePaysNothing) {
    openMarket();
    const std::string share = plainUid(shareStamps().at(0));
    player.giveStamp(share);
    openMarket();
    player.network.fates["sellShare"] = Fate::holdReply();
    trade("SELL", "sell");
    // A restore from the server, while the sale is in flight, brings back a collection without the copy.
    player.act([&](Game& game) {
        std::vector<CopyRow> rows = game.collection.rows();
        std::erase_if(rows, [&](const CopyRow& row) { return row.stamp_unique_id == share; });
        game.collection.replaceAll(rows);
    });
    const Coins before = player.coins();
    player.network.fates.clear();
    player.network.release();
    // The server's reply arrives, but there is no copy left to hand over, so the client reports an
    // error and adds no coins.
    EXPECT_TRUE(player.seesKey("unknown_error"));
    EXPECT_EQ(player.coins(), before);
}

TEST_F(ShareMarketTest, CoinsShortForAPurchaseSendNothing) {
    // Taking away the whole balance leaves 0 coins, so the purchase must be stopped in the client,
    // before a request is made.
    player.giveCoins(-player.coins());
    openMarket();
    trade("BUY", "buy");
    EXPECT_TRUE(player.seesKey("not_enough_money"));
    EXPECT_EQ(player.network.requests("buyShare").size(), 0u);
}

} // namespace
} // namespace quimbrell::shops
