/*
 * Plays a seller and two bidders, ann and bob, through auctions by tapping the screens, then
 * compares coins, copies and the number of requests sent. A typical run lists a lot, bids on it,
 * jumps the clock past its end and collects what is due. Other runs give one network action a fate
 * that holds, loses or replaces its answer, act while it is pending, and then release it.
 */
#include "tests/auction/auction_fixture.h"

namespace quimbrell::auction {
namespace {

using testing::ElementsAre;

class TradeTest : public AuctionTest {
protected:
    std::vector<Coins> coins() { return {seller.coins(), ann.coins(), bob.coins()}; }
    std::vector<std::int64_t> copies() { return {seller.copies(copy), ann.copies(copy), bob.copies(copy)}; }

    /// Lets the version checks upload what changed, then starts each game afresh from the server's copy.
    void restoreEverybody() {
        // Uploading has to come before the files are deleted, because a change that had not
        // reached the server would be lost with the database.
        world.wait(61s);
        for (Player* player : {&seller, &ann, &bob}) {
            player->quit();
            std::filesystem::remove(player->databaseFile());
            player->restart();
        }
        world.wait(10s);
    }
};

TEST_F(TradeTest, TwoBidAgainstEachOtherAndEverybodyCollects) {
    list(Kind::Auction, 100);
    bid(ann, 100);
    // The amount is the price on show, not what bob pays: at 100 his own bid is 110, which leaves
    // him 90 of 200.
    bid(bob, 100);
    ann.open("auction_player_bids");
    EXPECT_TRUE(ann.seesKey("bid_outbid"));
    // Ann has 100 left, and the raise to 120 needs all 120 in hand. Her earlier 100 then comes
    // back, so she ends at 100.
    ann.giveCoins(20);
    ann.tapKey("raise");
    ann.tapKey("place");
    EXPECT_TRUE(ann.seesKey("bid_highest"));
    EXPECT_THAT(coins(), ElementsAre(200, 100, 90));
    EXPECT_THAT(copies(), ElementsAre(0, 0, 0));
    EXPECT_EQ(sent(ann, "bidApprove"), 2u);

    world.jump(3h);
    collect(ann, "auction_player_bids", "take_item");
    collect(bob, "auction_player_bids", "take_bid");
    collect(seller, "auction_player_showroom", "take_money");
    EXPECT_THAT(coins(), ElementsAre(320, 100, 200));
    EXPECT_THAT(copies(), ElementsAre(0, 1, 0));
    EXPECT_TRUE(ann.seesKey("no_own_bids") && bob.seesKey("no_own_bids") && seller.seesKey("no_own_lots"));

    restoreEverybody();
    EXPECT_THAT(coins(), ElementsAre(320, 100, 200));
    EXPECT_THAT(copies(), ElementsAre(0, 1, 0));
}

TEST_F(TradeTest, OnlyTheFirstBuyerPaysAndGetsTheCopy) {
    list(Kind::BuyNow, kStartingCoins);
    openLots(seller);
    seller.tapPicture("basket");
    EXPECT_FALSE(seller.seesKey("rebuy"));

    // Both confirmations are open before either player buys, so bob still sees an offer that ann
    // takes first. His second tap must not send another request.
    for (Player* buyer : {&ann, &bob}) {
        openLots(*buyer);
        buyer->tapPicture("basket");
    }
    ann.tapKey("rebuy");
    bob.tapKey("rebuy");
    bob.tapKey("rebuy");
    EXPECT_EQ(sent(bob, "setBid"), 1u);
    EXPECT_EQ(sent(ann, "bidApprove"), 0u);
    collect(seller, "auction_player_showroom", "take_money");
    EXPECT_THAT(coins(), ElementsAre(400, 0, 200));
    EXPECT_THAT(copies(), ElementsAre(0, 1, 0));
    restoreEverybody();
    EXPECT_THAT(coins(), ElementsAre(400, 0, 200));
    EXPECT_THAT(copies(), ElementsAre(0, 1, 0));
}

TEST_F(TradeTest, WithdrawnAndUnsoldCopiesComeBackAndOutlastARestore) {
    list(Kind::BuyNow, 50);
    list(Kind::Auction, 50);
    const auto version = seller.game().state.current_version;
    collect(seller, "auction_player_showroom", "remove_lot");
    seller.tapKey("remove");
    EXPECT_FALSE(seller.seesKey("remove_lot"));
    world.jump(3h);
    collect(seller, "auction_player_showroom", "take_item");
    EXPECT_EQ(seller.game().state.current_version, version + 2);

    restoreEverybody();
    EXPECT_THAT(copies(), ElementsAre(2, 0, 0));
    EXPECT_THAT(coins(), ElementsAre(200, 200, 200));
}

TEST_F(TradeTest, ABidThatCameSecondCostsNothingAndShowsTheNewPrice) {
    list(Kind::Auction, 100);
    openLots(bob);
    bid(ann, 100);
    bob.tapPicture("arrow-top-right");
    bob.tapKey("place");
    // The outbid notice is still there after 1499 ms; once it has slid away, the lot shows the new
    // minimum of 110.
    world.wait(1499ms);
    EXPECT_TRUE(bob.seesKey("event_outbid"));
    world.wait(1ms + kSlide);
    bob.tapPicture("arrow-top-right");
    EXPECT_TRUE(bob.sees("Raise the bid to 110 coins"));
    EXPECT_THAT(coins(), ElementsAre(200, 100, 200));
}

TEST_F(TradeTest, ARaiseNeedsTheWholeBidInCoins) {
    list(Kind::Auction, 100);
    bid(ann, 100);
    // Ann has 100 left and the raise is to 110. The 100 already in the lot does not count towards
    // it.
    collect(ann, "auction_player_bids", "raise");
    ann.tapKey("place");
    EXPECT_TRUE(ann.seesKey("not_enough_money"));
    EXPECT_EQ(sent(ann, "setBid"), 1u);
}

TEST_F(TradeTest, BidsInFlightCountAgainstTheBalance) {
    list(Kind::Auction, 150);
    list(Kind::Auction, 160);
    // The held bid leaves 200 - 150 = 50 free, too little for the second lot. Leaving for the menu
    // does not drop the reply, and the 150 is still taken when it arrives.
    ann.network.fates["setBid"] = Fate::holdReply();
    bid(ann, 150);
    bid(ann, 160);
    EXPECT_TRUE(ann.seesKey("not_enough_money"));
    ann.open("menu");
    ann.network.release();
    EXPECT_EQ(ann.coins(), 50);
    EXPECT_EQ(sent(ann, "setBid"), 1u);
}

TEST_F(TradeTest, ARaiseAndARefundNeverRunTogether) {
    list(Kind::Auction, 20);
    bid(ann, 20);
    bid(bob, 20);
    // While ann's claim for her lost 20 is pending, her next bid is not sent. The refund then
    // brings her from 180 back to 200.
    ann.network.fates["takeMoneyLost"] = Fate::holdRequest();
    collect(ann, "auction_player_bids", "take_bid");
    bid(ann, 30);
    EXPECT_EQ(sent(ann, "setBid"), 1u);
    ann.network.release();
    EXPECT_EQ(ann.coins(), 200);

    bid(ann, 30);
    // The same rule the other way round: bob's pending bid of 50 blocks his claim for the lost 30.
    // The accepted bid returns that 30 itself, so 170 + 30 - 50 gives 150.
    bob.network.fates["setBid"] = Fate::holdRequest();
    bid(bob, 40);
    collect(bob, "auction_player_bids", "take_bid");
    EXPECT_EQ(sent(bob, "takeMoneyLost"), 0u);
    bob.network.release();
    EXPECT_THAT(coins(), ElementsAre(200, 160, 150));
}

TEST_F(TradeTest, ACopyWhoseListingIsInFlightCannotGoAnywhereElse) {
    seller.network.fates["addStampLot"] = Fate::holdReply();
    list(Kind::BuyNow, 50);
    prepareListing(Kind::BuyNow, 60);
    seller.tapKey("add_item");
    EXPECT_EQ(sent(seller, "addStampLot"), 1u);
    EXPECT_EQ(seller.copies(copy), 1);

    // Two copies are now held, one of them promised. Asking to remove both takes the free one
    // alone, and the reply takes the other, leaving 0.
    seller.giveStamp(copy);
    seller.act([&](Game& game) {
        EXPECT_EQ(game.collection.removeStamp(copy, 2), 1);
        EXPECT_FALSE(game.collection.moveStamp(copy, Placement::Collection, Placement::Letter));
    });
    seller.network.release();
    EXPECT_EQ(seller.copies(copy), 0);
}

TEST_F(TradeTest, AConfirmationWhileTheSameRequestIsPendingIsDimmed) {
    const auto confirmAlpha = [](Player& player, std::string_view key) {
        return player.withText(player.tr(key)).back().alpha;
    };
    // Cancelling closes the confirmation but not the request, so the reopened button is dimmed and
    // tapping it sends nothing.
    seller.network.fates["addStampLot"] = Fate::holdReply();
    list(Kind::BuyNow, 50);
    seller.tapKey("cancel");
    seller.tapKey("sell");
    seller.tapKey("add_item");
    EXPECT_LT(confirmAlpha(seller, "add_item"), 1);
    seller.network.release();
    EXPECT_EQ(sent(seller, "addStampLot"), 1u);
    EXPECT_EQ(seller.copies(copy), 0);

    list(Kind::Auction, 100);
    ann.network.fates["setBid"] = Fate::holdReply();
    bid(ann, 100);
    ann.tapKey("cancel");
    ann.tap("100");
    ann.tapKey("place");
    EXPECT_LT(confirmAlpha(ann, "place"), 1);
    ann.network.release();
    EXPECT_EQ(sent(ann, "setBid"), 1u);
    EXPECT_EQ(ann.coins(), 100);
}

TEST_F(TradeTest, AListingWhoseReplyWasLostCanBeRepeated) {
    // Without a reply the copy stays in the collection. The repeated request removes it and leaves
    // a single lot on show, so repeating does not list it twice.
    seller.network.fates["addStampLot"] = Fate::loseReply();
    list(Kind::BuyNow, 50);
    EXPECT_EQ(seller.copies(copy), 1);
    seller.network.fates.clear();
    seller.tapKey("add_item");
    EXPECT_EQ(seller.copies(copy), 0);
    seller.open("auction_player_showroom");
    EXPECT_EQ(seller.withText(seller.tr("remove_lot")).size(), 1u);
}

TEST_F(TradeTest, ACopyThatHasLeftTheCollectionIsNotListed) {
    seller.giveStamp(copy);
    prepareListing(Kind::BuyNow, 50);
    // The copy goes after the form is filled in, so possession has to be checked again on the tap.
    seller.act([&](Game& game) { game.collection.removeStamp(copy, 1); });
    seller.tapKey("add_item");
    EXPECT_EQ(sent(seller, "addStampLot"), 0u);
}

TEST_F(TradeTest, AnUnsignedPayoutIsIgnoredAndBlocksFurtherClaimsUntilARefresh) {
    list(Kind::Auction, 20);
    bid(ann, 20);
    world.jump(3h);
    // The 9000 is not credited, and the next tap pays nothing even though the fate is cleared.
    // After the refresh the claim brings the real 20.
    seller.network.fates["takeMoney"] = Fate::reply(R"({"money_taken":9000,"hash":"0"})");
    collect(seller, "auction_player_showroom", "take_money");
    seller.network.fates.clear();
    seller.tapKey("take_money");
    EXPECT_EQ(seller.coins(), 200);
    seller.tapKey("refresh");
    seller.tapKey("take_money");
    EXPECT_EQ(seller.coins(), 220);
}

TEST_F(TradeTest, AStampThatTheCatalogueLacksIsNeitherBoughtNorCollected) {
    // Feeds one screen a single lot of stamp 99999 and taps its price or button. The raw text ends
    // in a comma, so fields must complete the JSON object. Each of the five calls has to open one
    // address and send no bid or claim.
    const auto offersUpdate = [&](const char* scene, const char* action, const std::string& fields,
                                  const std::string& tapped) {
        ann.network.fates[action] = Fate::reply(concat(
            R"({"1":{"lot_id":1,"stamp":99999,"unique_stamp_id":"999990000000000000",)", fields, "}}"));
        ann.open(scene);
        world.wait(kSlide);
        ann.tap(tapped);
        ann.tapKey("update");
    };
    offersUpdate("auction_showroom", "getAllLots", R"("min_bid":77)", "77");
    offersUpdate("auction_stamp_info", "getAllStampLots", R"("buy_it_now":77)", "77");
    offersUpdate("auction_player_bids", "getMyBids", concat(R"("winner":)", ann.game().state.userid),
                 ann.tr("take_item"));
    offersUpdate("auction_player_showroom", "getMyLots", R"("winner":0)", ann.tr("take_item"));
    offersUpdate("auction_player_showroom", "getMyLots", R"("buy_it_now":5,"time_diff":9)",
                 ann.tr("remove_lot"));
    EXPECT_EQ(ann.device.openedAddresses.size(), 5u);
    EXPECT_EQ(sent(ann, "setBid") + sent(ann, "takeLot") + sent(ann, "removeLot"), 0u);
}

} // namespace
} // namespace quimbrell::auction
