/*
 * Talks to the server through its requests alone and moves its clock by hand, to check who may
 * bid, who may collect what, and how lots are listed. Forms are built and signed by the helpers,
 * with a seller and two bidders signed up anew for each test. Claims and bids change the server's
 * state, so the order of the calls within a test is part of what it checks.
 */
#include "tests/server/server_fixture.h"

#include <gmock/gmock.h>
#include <thread>

namespace quimbrell::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr StampUid kCopy{.stamp = 3};

class AuctionServerTest : public ServerFixture {
protected:
    // Each call takes a new local_id, so two forms built here are two listings, while one form
    // posted twice is a repeat of the same listing.
    Form listing(const StampUid& copy, Coins max_bid, Coins buy_it_now, std::int64_t duration = kHour) {
        return Form("addStampLot")
            .add("unique_stamp_id", copy.text())
            .add("duration", duration)
            .add("max_bid", max_bid)
            .add("buy_it_now", buy_it_now)
            .add("seller", seller)
            .add("local_id", ++listings_)
            .add("hash", "of a row")
            .add("ver", 5);
    }

    /// Returns the lot's id.
    std::int64_t list(Coins max_bid, Coins buy_it_now, const StampUid& copy = kCopy) {
        EXPECT_EQ(post(listing(copy, max_bid, buy_it_now)).body, "ok");
        // The newest lot comes last in the seller's list, which is how its id is found.
        return rows("getMyLots", seller).back()["lot_id"].integer().value();
    }

    std::vector<Json> rows(std::string_view action, AccountId player) {
        return ask(Form(action).add("playerID", player)).numbered();
    }

    // The player and the signer are separate, so that a test can send a bid in one name with
    // another's signature.
    Form bidForm(AccountId player, std::int64_t lot, Coins amount, AccountId signedBy) const {
        return formOf("setBid", player)
            .add("lot_id", lot)
            .add("max_bid", amount)
            .add("hash", signer.sign(concat(amount, config.text("tag.bid"), lot), signedBy));
    }

    bool bids(AccountId player, std::int64_t lot, Coins amount) {
        const std::string body = post(bidForm(player, lot, amount, player)).body;
        // An accepted offer is answered either by the bare word or by an object with a status. The
        // bare word is compared first, as it is no JSON.
        return body == "ok" || Json::parse(body)["status"].text() == "ok";
    }

    /// Tries every claim twice for everybody, and tells what was handed over.
    std::vector<std::string> grabEverything(std::int64_t lot) {
        std::vector<std::string> got;
        // Makes 3 * 4 * 2 = 24 requests. Each claim is properly signed by the player who makes it,
        // so a refusal is due to the state of the lot or to whose it is. Successful claims are
        // used up, and a second call for the same lot starts from there.
        for (const auto& [who, player] : {std::pair{"ann", ann}, {"bob", bob}, {"seller", seller}})
            for (const std::string action : {"removeLot", "takeMoney", "takeLot", "takeMoneyLost"})
                for (int attempt = 0; attempt < 2; ++attempt) {
                    const std::string tag =
                        config.text(action == "removeLot" ? "tag.withdraw" : "tag." + action);
                    const Json reply = ask(Form(action)
                                               .add("playerID", player)
                                               .add("id", lot)
                                               .add("hash", signer.sign(concat(lot, tag), player)));
                    // A reply with a hash means that something was handed over: money if it names
                    // a sum, otherwise the copy.
                    if (!reply["hash"].isNull())
                        got.push_back(
                            concat(who, " ", action, " ", reply["money_taken"].text().value_or("copy")));
                }
        return got;
    }

    static std::vector<std::string> column(const Json& list, std::string_view name) {
        std::vector<std::string> values;
        for (const Json& row : list.numbered())
            values.push_back(row[name].text().value());
        return values;
    }

    const AccountId seller = signUp();
    const AccountId ann = signUp();
    const AccountId bob = signUp();

private:
    int listings_ = 0;
};

TEST_F(AuctionServerTest, RefusesBidsThatAreLowLateForgedOrTheSellersOwn) {
    // The price is 300, so 299 is too low and 300 is good for a first bid. After it the least is
    // 310, which is why 309 fails; bob's own raise from 310 then needs 50 more, 360.
    const auto lot = list(300, 0);
    EXPECT_FALSE(bids(ann, lot, 299));
    EXPECT_FALSE(bids(seller, lot, 300));
    EXPECT_FALSE(bids(ann, lot + 1, 300));
    EXPECT_EQ(post(bidForm(ann, lot, 300, bob)).status, 403);
    EXPECT_TRUE(bids(ann, lot, 300));
    EXPECT_FALSE(bids(bob, lot, 309));
    // The last second in which the lot still runs; one more and even a bid of 1000 is too late.
    now += kHour - 1;
    EXPECT_TRUE(bids(bob, lot, 310));
    EXPECT_TRUE(bids(bob, lot, 360));
    ++now;
    EXPECT_FALSE(bids(ann, lot, 1000));

    // One message, although bob bid twice: his second bid outdid only himself.
    EXPECT_THAT(eventsOf(ann), ElementsAre("Ваша ставка перебита"));
    EXPECT_THAT(eventsOf(bob), ElementsAre("Вы выиграли торги"));
    EXPECT_THAT(eventsOf(seller), ElementsAre("Ваш лот продан"));
}

TEST_F(AuctionServerTest, HandsEachThingOverOnceAndOnlyToItsOwner) {
    const auto fought = list(100, 0), unsold = list(100, 0), bought = list(0, 70), withdrawn = list(0, 70);
    ASSERT_TRUE(bids(ann, fought, 100) && bids(bob, fought, 110) && bids(ann, bought, 70));
    // While the lots run, ann gets back her outbid 100 and the seller the money for the one sold
    // at once. An auction without bids gives nothing yet, but an unsold lot at a fixed price can
    // be withdrawn.
    EXPECT_THAT(grabEverything(fought), ElementsAre("ann takeMoneyLost 100"));
    EXPECT_THAT(grabEverything(unsold), IsEmpty());
    EXPECT_THAT(grabEverything(bought), ElementsAre("seller takeMoney 70"));
    EXPECT_THAT(grabEverything(withdrawn), ElementsAre("seller removeLot copy"));
    EXPECT_FALSE(bids(ann, withdrawn, 70));

    now += 30 * kDay;
    // The restart shows that claims and payments outlive the server's memory: ann is not paid
    // again, and what was still owed can be collected after 30 days.
    restart();
    EXPECT_THAT(grabEverything(fought), ElementsAre("bob takeLot copy", "seller takeMoney 110"));
    EXPECT_THAT(grabEverything(unsold), ElementsAre("seller removeLot copy"));
    EXPECT_THAT(rows("getMyLots", seller), IsEmpty());
    EXPECT_THAT(rows("getMyBids", bob), IsEmpty());
    EXPECT_THAT(ask(Form("getAllLots").add("type", 0).add("page", 0)).numbered(), IsEmpty());
}

TEST_F(AuctionServerTest, OfTwoOffersAtTheSameMomentExactlyOneWins) {
    // Once as an auction and once at a fixed price. In both the first 50 to arrive makes the
    // second one worthless.
    for (const auto lot : {list(50, 0), list(0, 50)}) {
        bool annWon = false;
        std::thread rival([&] { annWon = bids(ann, lot, 50); });
        const bool bobWon = bids(bob, lot, 50);
        // annWon is written by the other thread and may be read only after the join.
        rival.join();
        EXPECT_NE(annWon, bobWon);
    }
}

TEST_F(AuctionServerTest, ThirtyLotsMayRunAndARepeatedListingIsOneLot) {
    // In turn: no price, both prices, a price out of range, too short a duration, and a stamp that
    // does not exist.
    for (const Form& bad : {listing(kCopy, 0, 0), listing(kCopy, 5, 5), listing(kCopy, 100'000, 0),
                            listing(kCopy, 5, 0, 60), listing({.stamp = 99'999}, 5, 0)})
        EXPECT_EQ(post(bad).status, 400) << bad.encoded();

    for (int lot = 0; lot < 30; ++lot) {
        const Form form = listing(kCopy, 10, 0);
        EXPECT_EQ(post(form).body, "ok");
        // The same form again is answered with ok but adds no lot, which the count of 30 below
        // confirms.
        EXPECT_EQ(post(form).body, "ok");
    }
    EXPECT_NE(post(listing(kCopy, 10, 0)).body, "ok");
    EXPECT_EQ(ask(formOf("getLotsCount", seller))["lots_count"].integer(), 30);
    // An hour later the first 30 have ended. They no longer count towards the limit, though nobody
    // has collected them.
    now += kHour;
    EXPECT_EQ(post(listing(kCopy, 10, 0)).body, "ok");
}

TEST_F(AuctionServerTest, ListsAreGroupedByVariantAndFiltered) {
    const int rare = catalogue.stampsOfSeries(kRareSeries).front()->id;
    const StampUid numbered{.stamp = rare, .serial = 7}, foil{.stamp = rare, .foil = kFoil},
        postmarked{.stamp = rare, .stampel = 1};
    list(40, 0, numbered);
    list(25, 0, {.stamp = rare, .serial = 8});
    list(0, 90, numbered);
    list(0, 500, foil);
    list(5, 0, postmarked);
    list(5, 0);

    const Json groups = ask(Form("getAllLots").add("type", kVeryRare).add("page", 0));
    // Serial numbers do not split a group: the lots at 40, 25 and 90 are one group of 3, with 25
    // as the lowest bid and 90 as the price to buy. The postmarked and the foil lot follow as
    // groups of their own.
    EXPECT_THAT(column(groups, "amount_of_lots"), ElementsAre("3", "1", "1"));
    EXPECT_THAT(column(groups, "min_bid"), ElementsAre("25", "5", "0"));
    EXPECT_THAT(column(groups, "buy_it_now"), ElementsAre("90", "0", "500"));
    const Form ofSeries =
        Form("getAllLots").add("type", 0).add("page", 0).add("seriesID", catalogue.stamp(3)->series);
    EXPECT_THAT(column(ask(ofSeries), "unique_stamp_id"), ElementsAre(kCopy.text()));
    for (const auto& [segment, price] : {std::pair{2, "90"}, {3, "500"}, {4, "0"}})
        EXPECT_THAT(column(ask(Form("getAllLotsRare").add("type", segment).add("page", 0)), "buy_it_now"),
                    ElementsAre(price));

    const auto prices = [&](std::string_view kind) {
        return column(ask(formOf("getAllStampLots", ann)
                              .add("id", rare)
                              .add("type", kind)
                              .add("foil", 0)
                              .add("stampel", 0)),
                      "max_bid");
    };
    // Auctions come first, cheapest on top; the 0 at the end is the lot at a fixed price, which
    // has no bid.
    EXPECT_THAT(prices("0"), ElementsAre("25", "40", "0"));
    EXPECT_THAT(prices("auction"), ElementsAre("25", "40"));
    EXPECT_THAT(prices("buy_it_now"), ElementsAre("0"));

    const Json byCopy = ask(Form("getAllStampLots").add("id", rare));
    // Without a variant the reply is keyed by copy. The five lots make 4 entries, since two of
    // them offer the same numbered copy.
    EXPECT_EQ(byCopy.members().size(), 4u);
    EXPECT_EQ(byCopy[foil.text()]["buy_it_now"].integer(), 500);
}

} // namespace
} // namespace quimbrell::server
