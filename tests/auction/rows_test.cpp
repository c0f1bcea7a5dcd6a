// What a row of each list shows and offers, for rows as the server may send them.

#include "tests/auction/auction_fixture.h"

namespace quimbrell::auction {
namespace {

// Puts made-up server replies in front of Ann, so that a row can be tested in any state without
// playing an auction up to that point.
class RowsTest : public AuctionTest {
protected:
    struct Case {
        // JSON pairs without outer braces or a trailing comma, because check() pastes them into
        // the middle of an object.
        std::string fields; ///< of the row, besides its lot and copy
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };

    /// Shows a list whose only row has these fields, and returns what the case got wrong.
    std::vector<std::string> check(const std::string& scene, const std::string& action, const Case& row) {
        ann.network.fates[action] = Fate::reply(
            concat(R"({"1":{"lot_id":1,"stamp":3,"unique_stamp_id":")", copy, R"(",)", row.fields, "}}"));
        ann.open(scene);
        world.wait(kSlide);
        // Mistakes are gathered and returned instead of asserted here, so that the caller can name
        // the case and see all that is wrong with it at once.
        std::vector<std::string> wrong;
        for (const std::string& text : row.shown)
            if (!ann.sees(text))
                wrong.push_back("missing " + text);
        for (const std::string& text : row.hidden)
            if (ann.sees(text))
                wrong.push_back("shown " + text);
        return wrong;
    }

    // Fits times below 900 seconds, such as 600 for 10 minutes and 0 seconds; from 900 on, the
    // text begins with hours.
    std::string inMinutes(int minutes, int seconds) {
        return concat(minutes, " ", ann.tr("mins"), " ", seconds, " ", ann.tr("secs"));
    }

    std::string asking(std::string_view key, Coins amount) {
        return concat(ann.tr(key), " ", amount, " ", ann.tr("coins"));
    }

    double alphaOf(std::string_view key) { return ann.withText(ann.tr(key)).at(0).alpha; }

    // Ann is a member of the base class and therefore exists before this line runs.
    const AccountId me = ann.game().state.userid;
};

TEST_F(RowsTest, OwnLotsShowTheirStateAndOfferWhatCanBeCollected) {
    const std::string withdraw = ann.tr("remove_lot"), sold = ann.tr("sold"), unsold = ann.tr("not_sold"),
                      takeMoney = ann.tr("take_money"), takeBack = ann.tr("take_item");
    // The first two cases are running auctions, which cannot be withdrawn even without a bid; the
    // third, a running lot at a fixed price that nobody bought, can. A fixed price is shown in
    // place of max_bid, hence 90 and not 300. Once the time is up, the winner decides: 9 means
    // sold with money to take, 0 means unsold with the copy to take back.
    const Case cases[] = {
        {R"("time_diff":600,"max_bid":120,"buy_it_now":0,"winner":0)",
         {"120", inMinutes(10, 0)},
         {withdraw, sold, unsold}},
        {R"("time_diff":600,"max_bid":120,"buy_it_now":0,"winner":9)", {"120"}, {withdraw}},
        {R"("time_diff":600,"max_bid":0,"buy_it_now":90,"winner":0)", {"90", withdraw}, {}},
        {R"("time_diff":600,"max_bid":300,"buy_it_now":90,"winner":9)", {"90"}, {"300", withdraw}},
        {R"("time_diff":0,"max_bid":130,"buy_it_now":0,"winner":9,"bids_amount":4)",
         {"4", sold, takeMoney},
         {inMinutes(0, 0), unsold, withdraw}},
        {R"("time_diff":-20,"max_bid":0,"buy_it_now":90,"winner":0)", {unsold, takeBack}, {sold, takeMoney}},
    };
    for (const Case& row : cases)
        EXPECT_THAT(check("auction_player_showroom", "getMyLots", row), testing::IsEmpty()) << row.fields;
}

TEST_F(RowsTest, OwnBidsShowTheirStateAndOfferWhatCanBeDone) {
    const std::string leading = ann.tr("bid_highest"), outbid = ann.tr("bid_outbid"),
                      won = ann.tr("auction_won"), lost = ann.tr("auction_lost"), raise = ann.tr("raise"),
                      takeCopy = ann.tr("take_item"), takeBid = ann.tr("take_bid");
    const std::string mine = concat(R"("winner":)", me), theirs = R"("winner":9)";
    // The winner's id alone decides between leading and outbid, and 0 counts as outbid. The same
    // comparison gives won or lost after the end, and a time of exactly 0 is still written out
    // while -5 reads as ended.
    const Case cases[] = {
        {concat(R"("time_diff":600,"max_bid":300,)", mine), {leading, raise, takeCopy}, {takeBid}},
        {concat(R"("time_diff":600,"max_bid":301,)", theirs), {outbid, raise, takeBid}, {takeCopy}},
        {R"("time_diff":600,"max_bid":250,"winner":0)", {outbid, raise, takeBid}, {}},
        {concat(R"("time_diff":0,"max_bid":250,)", mine), {won, takeCopy, inMinutes(0, 0)}, {raise, takeBid}},
        {concat(R"("time_diff":-5,"max_bid":250,)", theirs),
         {lost, raise, takeBid, ann.tr("auction_ended")},
         {}},
    };
    for (const Case& row : cases)
        EXPECT_THAT(check("auction_player_bids", "getMyBids", row), testing::IsEmpty()) << row.fields;

    // The raise window asks for the amount that the row's figures give.
    const std::pair<const Case&, std::string> raises[] = {{cases[0], asking("raise_bid", 310)},
                                                          {cases[1], asking("raise_bid", 351)},
                                                          {cases[2], asking("place_bid", 250)}};
    // A led lot asks for its price and the step: 300 gives 310, 301 gives 351. The third row has
    // no winner, so the question is about a first bid at the plain price of 250.
    for (const auto& [row, question] : raises) {
        check("auction_player_bids", "getMyBids", row);
        ann.tapKey("raise");
        EXPECT_TRUE(ann.sees(question)) << question;
    }

    // What a row cannot do is dimmed and does nothing.
    check("auction_player_bids", "getMyBids", cases[0]);
    // Ann leads here, but the lot still runs, so its copy cannot be taken yet.
    EXPECT_LT(alphaOf("take_item"), 1);
    ann.tapKey("take_item");
    check("auction_player_bids", "getMyBids", cases[4]);
    EXPECT_LT(alphaOf("raise"), 1);
    ann.tapKey("raise");
    EXPECT_FALSE(ann.seesKey("place"));
    // Both counts cover the whole test, so the taps on the dimmed buttons and the raise windows
    // opened before them sent nothing.
    EXPECT_EQ(sent(ann, "takeLot") + sent(ann, "setBid"), 0u);
}

TEST_F(RowsTest, TheLotsOfAVariantNameTheirSellersAndKeepTheirOwnOut) {
    // Ann holds only a foil copy with a stampel, while the page is opened with both at 0. The
    // stamp still counts as being in her collection.
    ann.giveStamp(StampUid{.stamp = kStamp, .foil = kFoil, .stampel = 1}.text());
    ann.network.fates["getAllStampLots"] = Fate::reply(concat(
        R"({"1":{"lot_id":1,"seller_id":9,"seller":"Александра Константиновна","lang":"","max_bid":100,)",
        R"("time_diff":-1,"unique_stamp_id":")", copy, R"("},)",
        R"("2":{"lot_id":2,"seller":"Ann","lang":"en","buy_it_now":50,"time_diff":70,"seller_id":)", me,
        R"(,"unique_stamp_id":")", copy, R"("}})"));
    openLots(ann);
    EXPECT_TRUE(ann.seesKey("stamp_in_collection"));
    // The name is cut after 14 characters, the space included. Cyrillic letters take two bytes
    // each in UTF-8, so a cut counted in bytes would come much earlier.
    EXPECT_TRUE(ann.sees("Александра Кон"));
    EXPECT_FALSE(ann.sees("Александра Конс"));
    EXPECT_TRUE(ann.seesPicture("flags/ru") && ann.seesPicture("flags/en"));
    EXPECT_TRUE(ann.seesKey("auction_ended"));

    // The lot at 50 carries Ann's own id as its seller, so the tap must not open the purchase
    // window. The lot at 100 belongs to another seller and does open one.
    ann.tap("50");
    EXPECT_FALSE(ann.seesKey("rebuy"));
    ann.tap("100");
    EXPECT_TRUE(ann.sees(asking("place_bid", 100)));
}

TEST_F(RowsTest, ABidOnALotThatHasEndedMeanwhileIsRefused) {
    list(Kind::Auction, 100);
    openLots(ann);
    // The page was loaded before the jump and still shows the lot, so the refusal has to come from
    // the server.
    world.jump(3h);
    ann.tap("100");
    ann.tapKey("place");
    EXPECT_TRUE(ann.seesKey("event_outbid"));
    // The list is fetched anew a moment after the refusal, and by then the ended lot is gone from
    // it.
    world.wait(1500ms + kSlide);
    EXPECT_TRUE(ann.seesKey("no_lots"));
    EXPECT_EQ(ann.coins(), kStartingCoins);
}

TEST_F(RowsTest, OnlyABareOkBuysALot) {
    list(Kind::BuyNow, 50);
    // Another case, a blank, a line break or quotation marks around the word are enough to make
    // the reply a refusal. The purchase button stays dimmed after it, and the window can still be
    // closed.
    for (const char* body : {"OK", " ok", "ok\n", "\"ok\"", ""}) {
        ann.network.fates["setBid"] = Fate::reply(body);
        openLots(ann);
        ann.tap("50");
        ann.tapKey("rebuy");
        EXPECT_LT(alphaOf("rebuy"), 1) << body;
        ann.tapKey("cancel");
        EXPECT_FALSE(ann.seesKey("rebuy")) << body;
    }
    EXPECT_EQ(ann.coins(), kStartingCoins);
    EXPECT_EQ(ann.copies(copy), 0);
}

TEST_F(RowsTest, ARefusedListingLeavesEverythingAndMayBeConfirmedAgain) {
    seller.giveStamp(copy);
    // Both figures are taken before the listing, since the checks below are about what it adds to
    // them.
    const auto version = seller.game().state.current_version;
    const auto checks = sent(seller, "getDataVersion");
    seller.network.fates["addStampLot"] = Fate::reply("refused");
    prepareListing(Kind::BuyNow, 50);
    seller.tapKey("add_item");
    EXPECT_EQ(seller.copies(copy), 1);
    EXPECT_EQ(seller.game().state.current_version, version);
    // The caption may stand on the screen more than once; the last one found is the button, and it
    // must be fully lit again.
    EXPECT_EQ(seller.withText(seller.tr("add_item")).back().alpha, 1);

    seller.network.fates.clear();
    seller.tapKey("add_item");
    EXPECT_EQ(sent(seller, "addStampLot"), 2u);
    EXPECT_EQ(seller.copies(copy), 0);
    // Only the accepted attempt raises the version and asks the server for its own: two listings
    // were sent, but one version check was added.
    EXPECT_EQ(seller.game().state.current_version, version + 1);
    EXPECT_EQ(sent(seller, "getDataVersion"), checks + 1);
}

} // namespace
} // namespace quimbrell::auction
