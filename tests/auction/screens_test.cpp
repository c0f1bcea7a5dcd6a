/*
 * Walks through the auction's screens as a player and compares what is shown with the exact
 * requests that leave the device. Lots come from stock(), which goes straight to the broker, or
 * from the fixture's walk through the selling page. Ann mostly browses what the seller has listed.
 * Since lastRequest() sees just the newest entry of the log, a test has to look at it before
 * anything else is sent.
 */
#include "auction/broker.h"
#include "tests/auction/auction_fixture.h"

namespace quimbrell::auction {
namespace {

using testing::ElementsAre;

class AuctionScreensTest : public AuctionTest {
protected:
    /// One lot each of the stamps 1 to `count`, priced at 1000 and the stamp's id.
    void stock(int count) {
        // The listings skip the selling page to keep long lists cheap. The prices all differ, so a
        // test can find a row by its price: "1004" is stamp 4.
        Broker broker(seller.game());
        for (int stamp = 1; stamp <= count; ++stamp) {
            seller.giveStamp(plainUid(stamp));
            seller.act([&](Game&) {
                broker.addStampLot({plainUid(stamp), 1000 + stamp, false, kHour, 1}, [] {}, {});
            });
        }
    }

    std::string lastRequest() const { return ann.network.log.back().body; }

    void choose(Point at) {
        ann.tap(at);
        world.wait(kSlide);
    }
    void choose(std::string_view key) { choose(ann.withText(ann.tr(key)).at(0).bounds.center()); }

    void scrollToEnd() {
        // Far more than the lists here are long, so the view stops at their end.
        ann.stage().wheel({kCenterX, 500}, 100'000);
        world.wait(kSlide);
    }
};

TEST_F(AuctionScreensTest, TabsAndFiltersAskForTheirLists) {
    ann.open("auction_showroom");
    world.wait(kSlide);
    EXPECT_EQ(lastRequest(), "action=getAllLots&type=3&page=0");
    choose("rare");
    world.wait(kSlide);
    EXPECT_EQ(lastRequest(), "action=getAllLots&type=4&page=0");
    choose("foil");
    EXPECT_EQ(lastRequest(), "action=getAllLotsRare&type=3&page=0");

    // One row is enough to make the "more" button appear; an empty list would not have it.
    ann.network.fates["getAllLots"] = Fate::reply(R"({"1":{"stamp":3,"amount_of_lots":1}})");
    ann.open("auction_showroom", {{"seriesID", 2}, {"globalTab", 5}});
    world.wait(kSlide);
    EXPECT_EQ(lastRequest(), "action=getAllLots&type=0&page=0&seriesID=2");
    ann.tapKey("more");
    EXPECT_EQ(lastRequest(), "action=getAllLots&type=0&page=1&seriesID=2");
    // "all" drops the series as well as the page, while "more" just before kept the series.
    choose("all");
    EXPECT_EQ(lastRequest(), "action=getAllLots&type=0&page=0");

    openLots(ann);
    choose("buy_it_now");
    // The form encoding also escapes the underscore, hence %5F.
    EXPECT_EQ(lastRequest(), concat("action=getAllStampLots&userid=", ann.game().state.userid,
                                    "&id=3&type=buy%5Fit%5Fnow&foil=0&stampel=0"));
}

TEST_F(AuctionScreensTest, MoreAddsPagesUntilOneIsEmpty) {
    stock(22);
    ann.open("auction_showroom", {{"globalTab", 5}});
    world.wait(kSlide);
    // A page holds 20 lots, so the first ends at 1020 and the second at 1022. The third is empty:
    // it leaves the rows as they are and takes the button away.
    for (const char* last : {"1020", "1022"}) {
        scrollToEnd();
        EXPECT_TRUE(ann.sees(last));
        ann.tapKey("more");
    }
    EXPECT_EQ(lastRequest(), "action=getAllLots&type=0&page=2");
    EXPECT_TRUE(ann.sees("1022"));
    EXPECT_FALSE(ann.seesKey("more"));
}

TEST_F(AuctionScreensTest, ALateReplyDoesNotFillAnotherTab) {
    stock(1);
    ann.network.fates["getAllLots"] = Fate::holdReply();
    ann.open("auction_showroom", {{"globalTab", 5}});
    world.wait(kSlide);
    // Only the first tab's reply is held. The request for "rare" is answered at once, and the
    // older reply then arrives last, with a lot that does not belong to the open tab.
    ann.network.fates.clear();
    choose("rare");
    ann.network.release();
    EXPECT_TRUE(ann.seesKey("no_lots"));
}

TEST_F(AuctionScreensTest, BackReturnsToTheTabAndScrollsToTheRow) {
    stock(12);
    ann.open("auction_showroom", {{"globalTab", 5}});
    world.wait(kSlide);
    const double before = ann.withText("1004").at(0).bounds.top;
    ann.tap("1003");
    ann.tapKey("refresh");
    // Refreshing replaces the page instead of stacking another one, so a single step back reaches
    // the list.
    EXPECT_THAT(ann.stack(), ElementsAre("menu", "auction_showroom", "auction_stamp_info"));
    ann.back();
    world.wait(1s);
    // The list opens scrolled by 3 * 150 + 70 = 520, and the row at 1004 has moved up by that
    // much.
    EXPECT_NEAR(before - ann.withText("1004").at(0).bounds.top, 3 * 150 + 70, 0.1);
}

TEST_F(AuctionScreensTest, TheOlderListLeadsToTheVariantThatWasTapped) {
    seller.giveStamp(StampUid{.stamp = kStamp, .foil = kFoil}.text());
    prepareListing(Kind::BuyNow, 77);
    seller.tapKey("add_item");
    ann.open("auction_stamp_showroom");
    EXPECT_EQ(lastRequest(), "action=getAllStampLots&id=3");
    ann.tap("77");
    world.wait(kSlide);
    // The lot is a foil one, so the seller's name appears only if the tap opened that variant and
    // not the plain one.
    EXPECT_TRUE(ann.sees("Seller"));
    EXPECT_TRUE(ann.seesKey("stamp_not_in_collection"));
}

TEST_F(AuctionScreensTest, AListingCarriesTheChosenCopyAndTerms) {
    seller.giveStamp(copy, 3);
    seller.giveStamp(StampUid{.stamp = kStamp, .foil = kFoil}.text());
    // The row and the version are read before the listing changes them; the request has to carry
    // the old values.
    const CopyRow row = seller.game().collection.find(copy).value();
    const auto version = seller.game().state.current_version;
    seller.open("auction_sell_series");
    seller.tap("Stamps: 4");
    tick(0);
    tick(1);
    seller.tapKey("sell");
    // Without a price the button opens no confirmation.
    EXPECT_FALSE(seller.seesKey("cancel"));

    // Each entry goes on from what the last one left. A leading 0 is dropped and a sixth digit
    // ignored, giving 12345; six backspaces on five digits stop at 0; "C" wipes the 9 before 500
    // is typed.
    for (const auto& [keys, price] : {std::pair{"0123456", "12345"}, {"<<<<<<", "0"}, {"9C500", "500"}}) {
        typePrice(keys);
        EXPECT_TRUE(seller.sees(price)) << keys;
    }
    seller.tap("3h");
    world.wait(kSlide);
    seller.tap("1 " + seller.tr("days"));
    seller.tapKey("sell");
    seller.tapKey("add_item");

    const Form form = seller.network.lastForm("addStampLot");
    // The whole body is compared, so the order of the fields counts too. The local_id is copied
    // from the request itself because the test cannot know it beforehand.
    EXPECT_EQ(form.encoded(),
              concat("action=addStampLot&release_date=", urlencode(formatLocal(seller.game().now(), "%F")),
                     "&stamp=3&unique_stamp_id=", copy, "&duration=86400&max_bid=0&buy_it_now=500&seller=",
                     seller.game().state.userid, "&stamp_type=", row.type,
                     "&local_id=", form.find("local_id").value(), "&hash=", row.hash, "&ver=", version));
    EXPECT_TRUE(seller.sees("Quantity: 2"));
    EXPECT_THAT(seller.stack(), ElementsAre("menu", "auction_sell_series", "auction_sell_series"));
}

TEST_F(AuctionScreensTest, TheThirtiethLotIsTheLast) {
    // With the lot listed next, the seller has exactly 30.
    stock(29);
    list(Kind::BuyNow, 5);
    EXPECT_TRUE(seller.seesKey("limit30"));
    seller.tapKey("my_lots");
    EXPECT_EQ(seller.scene(), "auction_player_showroom");

    const Rect button = seller.withText(seller.tr("remove_lot")).at(2).bounds;
    // A drag that begins on a row's button is no tap: the window stays closed and the row keeps
    // its place.
    seller.drag(button.center(), button.center() - Point(0, 100));
    EXPECT_EQ(seller.withText(seller.tr("remove_lot")).at(2).bounds, button);
    EXPECT_FALSE(seller.seesKey("remove"));
}

TEST_F(AuctionScreensTest, NonsenseInParametersAndRepliesChangesNothing) {
    const char* const absurd =
        R"({"1":{"lot_id":1,"stamp":3,"unique_stamp_id":"000030000000000000","lang":"../x",
        "max_bid":9007199254740992,"min_bid":-9007199254740992,"time_diff":9007199254740992,"winner":1},
        "2":{"lot_id":2,"unique_stamp_id":"000030000000000000","max_bid":-50,"buy_it_now":-50},"3":7})";
    for (const char* body : {"", "[1]", R"({"1":{"lot_)", absurd}) {
        // Every request gets the same body, whatever it asked for. The bodies are nothing at all,
        // a list instead of an object, a broken-off object, and rows with extreme or negative
        // figures.
        ann.network.policy = [body](const HttpRequest&) { return Fate::reply(body); };
        for (const char* scene : {"auction_showroom", "auction_stamp_info", "auction_player_showroom",
                                  "auction_player_bids", "auction_sell_series", "auction_stamp_showroom"}) {
            ann.open(scene,
                     {{"id", -4}, {"globalTab", 99}, {"position", 2'000'000'000}, {"unique_stamp_id", "x"}});
            world.wait(1s);
            EXPECT_EQ(ann.scene(), scene);
            EXPECT_FALSE(ann.sees("-50"));
        }
    }
    EXPECT_EQ(ann.coins(), kStartingCoins);
}

} // namespace
} // namespace quimbrell::auction
