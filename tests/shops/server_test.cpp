/*
 * Sends requests straight to the server's shops and checks numbering, limits, prices and
 * signatures without a client in between. The helpers build a form for an account and sign it over
 * the values that matter to the action, so a test can also send the same fields with a wrong hash.
 * In the replies sellok is 1 for a grant, 2 when the player's own limit is reached and 0 when the
 * item cannot be had. Weekly rules are tested by moving the shared clock, now, forward by kWeek.
 */
#include "rules/feed_events.h"
#include "server/shops/shares.h"
#include "tests/server/server_fixture.h"

namespace quimbrell::server {
namespace {

using testing::Contains;
using testing::Not;

class ShopsServerTest : public ServerFixture {
protected:
    // The path can be changed because the same question is also answered at the family's endpoint,
    // where the older post office asks.
    Json rareShop(AccountId player, std::string_view path = endpoint::kProduct) {
        return ask(formOf("getRareShop", player)
                       .add("hash", signer.sign(concat(player, config.text("tag.rareShop")), player)),
                   path);
    }

    Json offer(AccountId player) {
        return ask(formOf("getPostmarkShopTest", player)
                       .add("hash", signer.sign(concat(player, config.text("tag.postmarkShop")), player)));
    }

    // The stamp id is part of the signed text as well as a field, so the two have to agree. The
    // tag is the one used for the shop's listing.
    Json buyRare(AccountId player, std::int64_t stamp) {
        return ask(formOf("buyRare", player)
                       .add("hash", signer.sign(concat(player, config.text("tag.rareShop"), stamp), player))
                       .add("stamp", stamp));
    }

    Json buyPostmark(AccountId player, std::int64_t postmark) {
        // The postmark's number travels in the field called stamp, although it is no stamp id.
        return ask(
            formOf("buyPostmark", player)
                .add("hash", signer.sign(concat(player, config.text("tag.buyPostmark"), postmark), player))
                .add("stamp", postmark));
    }

    // Returns the form unsent, since the shares are traded at the family's endpoint and the caller
    // passes that to ask(). Buying and selling are signed alike, over price, tag and position in
    // that order.
    Form trade(std::string_view action, AccountId player, int position, Coins price) {
        return Form(action)
            .add("lot_id", position)
            .add("price", price)
            .add("userid", player)
            .add("hash", signer.sign(concat(price, config.text("tag.bid"), position), player));
    }

    // Shares are keyed by their position written as text, so share(1) reads the entry "1".
    Json share(int position) { return ask(Form("getAllShares"), endpoint::kFamily)[toText(position)]; }

    const AccountId ann = signUp();
    const AccountId bob = signUp();
};

TEST_F(ShopsServerTest, RareCopiesAreNumberedUpwardsWithinALimitForEachPlayer) {
    const Json shop = rareShop(ann);
    ASSERT_GT(shop["stamps"].integer().value(), 0);
    const std::int64_t stamp = shop["stamp1_id"].integer().value();
    const std::int64_t qty = shop["stamp1_qty"].integer().value();
    EXPECT_EQ(catalogue.stamp(static_cast<int>(stamp))->series, kRareSeries);
    // No price lies below what the game pays for the dearest copy that the purchase can give.
    EXPECT_GE(shop["stamp1_price"].integer().value(),
              stampPrice(catalogue.stamp(static_cast<int>(stamp))->type, {.foil = kFoil}));

    // The numbers run on across players: Ann gets 1, Bob 2 and Ann 3. Ann then holds two copies,
    // which is her limit, so her next request is answered with 2.
    EXPECT_EQ(buyRare(ann, stamp)["countervalue"].integer(), 1);
    EXPECT_EQ(buyRare(bob, stamp)["countervalue"].integer(), 2);
    EXPECT_EQ(buyRare(ann, stamp)["countervalue"].integer(), 3);
    EXPECT_EQ(buyRare(ann, stamp)["sellok"].integer(), 2);
    // Three grants took three copies from the stock; the refused request took none.
    EXPECT_EQ(rareShop(bob)["stamp1_qty"].integer(), qty - 3);
    // A stamp the shop does not sell gives 0, which keeps it apart from the limit's 2.
    EXPECT_EQ(buyRare(ann, 99'999)["sellok"].integer(), 0);

    // The older post office asks the family's gateway, which knows the same shop.
    EXPECT_EQ(rareShop(bob, endpoint::kFamily)["stamp1_qty"].integer(), qty - 3);
    EXPECT_EQ(post(formOf("buyRare", ann).add("hash", "forged").add("stamp", stamp)).status, 403);
}

TEST_F(ShopsServerTest, TheShopRestocksEachWeekAndSaysSo) {
    rareShop(ann);
    EXPECT_THAT(eventsOf(ann), Not(Contains(std::string(kRareStampsOnSale.russian))));
    // The clock is the only thing that changes here, so the event must come from the new week
    // itself.
    now += kWeek;
    EXPECT_THAT(eventsOf(ann), Contains(std::string(kRareStampsOnSale.russian)));
    const Json shop = rareShop(ann);
    for (int row = 1; row <= shop["stamps"].integer().value(); ++row)
        EXPECT_GT(shop[concat("stamp", row, "_qty")].integer().value(), 0);
}

TEST_F(ShopsServerTest, SerialNumbersNeverPassNineHundredNinetyNine) {
    // Setting the last number of every rare stamp to 997 leaves 999 - 997 = 2 copies, numbers 998
    // and 999, whichever stamp the shop lists first.
    inWorld([](World& world) {
        for (const Stamp* stamp : world.catalogue.stampsOfSeries(kRareSeries))
            world.db.run("REPLACE INTO rare_serials (stamp, serial) VALUES (?, ?)", stamp->id, 997);
    });
    const Json shop = rareShop(ann);
    ASSERT_GT(shop["stamps"].integer().value(), 0);
    const std::int64_t stamp = shop["stamp1_id"].integer().value();
    EXPECT_EQ(shop["stamp1_qty"].integer(), 2);
    EXPECT_EQ(buyRare(ann, stamp)["countervalue"].integer(), 998);
    EXPECT_EQ(buyRare(bob, stamp)["countervalue"].integer(), 999);
    // Ann holds one copy and is below her limit of two, so the 0 here comes from the used-up
    // numbers and not from her own count.
    EXPECT_EQ(buyRare(ann, stamp)["sellok"].integer(), 0);
}

TEST_F(ShopsServerTest, ThePostmarkOnSaleIsTheWeeksAndAgreesWithTheVersionCheck) {
    const Json sale = offer(ann);
    const Json check = checkVersion(ann);
    EXPECT_EQ(sale["sales_open"].integer(), 1);
    // The client learns the sale's period from both replies, so they must give the same start and
    // end.
    EXPECT_EQ(sale["stempel_start"].integer(), check["stempel_start"].integer());
    EXPECT_EQ(sale["stempel_end"].integer(), check["stempel_end"].integer());
    const std::int64_t postmark = sale["stempel_id"].integer().value();
    EXPECT_LE(postmark, check["max_postmark"].integer().value());

    // Only the week's postmark can be bought; the next number is refused with 0 and does not use
    // up one of Ann's three purchases.
    EXPECT_EQ(buyPostmark(ann, postmark + 1)["sellok"].integer(), 0);
    for (int bought = 0; bought < 3; ++bought) {
        const Json granted = buyPostmark(ann, postmark);
        EXPECT_EQ(granted["sellok"].integer(), 1);
        EXPECT_EQ(granted["stempel"].integer(), postmark);
        // A postmarked copy is worth at most 1000 to the game.
        EXPECT_GE(granted["sellprice"].integer().value(), granted["stamp_type"].integer() >= 4 ? 75 : 100);
    }
    EXPECT_EQ(buyPostmark(ann, postmark)["sellok"].integer(), 2);
    // The limit is counted for each player: Bob can buy after Ann has reached hers.
    EXPECT_EQ(buyPostmark(bob, postmark)["sellok"].integer(), 1);

    now += kWeek;
    EXPECT_NE(offer(ann)["stempel_start"].integer(), sale["stempel_start"].integer());
    // The new week clears Ann's count. The offer is asked for again because the postmark on sale
    // may have another number now.
    EXPECT_EQ(buyPostmark(ann, offer(ann)["stempel_id"].integer().value())["sellok"].integer(), 1);
}

TEST_F(ShopsServerTest, SharePricesFollowTheTradesAndATurnNeverGains) {
    const Coins first = share(1)["price"].integer().value();
    const Json bought = ask(trade("buyShare", ann, 1, first), endpoint::kFamily);
    EXPECT_EQ(bought["status"].text(), "ok");
    EXPECT_EQ(bought["price"].integer(), first);
    const Coins raised = share(1)["price"].integer().value();
    EXPECT_GT(raised, first);
    // The change is the distance from the price before the purchase to the price after it.
    EXPECT_EQ(share(1)["change"].integer(), raised - first);

    // A trade must name the present price. After the rise the old one is turned down, and the
    // share stays Ann's to sell in the next request.
    EXPECT_EQ(ask(trade("sellShare", ann, 1, first), endpoint::kFamily)["status"].text(),
              "price_have_changed");
    const Json sold = ask(trade("sellShare", ann, 1, raised), endpoint::kFamily);
    EXPECT_EQ(sold["status"].text(), "ok");
    // The sale names the raised price but is paid below it, and even below what Ann first paid, so
    // buying and selling at once loses coins.
    EXPECT_LT(sold["price"].integer().value(), first);
    EXPECT_LT(share(1)["price"].integer().value(), raised);
    EXPECT_LT(share(1)["change"].integer().value(), 0);
    const Form forged =
        Form("buyShare").add("lot_id", 1).add("price", raised).add("userid", ann).add("hash", "forged");
    EXPECT_EQ(post(forged, endpoint::kFamily).status, 403);
}

TEST_F(ShopsServerTest, ASpreadKeepsEveryQuickTurnFromPaying) {
    // Runs through prices that grow by about half: 1, 2, 4, 7, 11 and so on. The + 1 is needed at
    // the start, where 1 * 3 / 2 is 1 again in whole numbers and the loop would never end.
    for (Coins price = 1; price < 5'000'000; price = price * 3 / 2 + 1)
        EXPECT_LT(shareBid(price + shareStep(price)), price) << price;
}

TEST_F(ShopsServerTest, SharesRunOut) {
    int bought = 0;
    // The price is read again for every purchase because each one raises it. The cap of 1000 ends
    // the loop if the stock never runs down.
    while (share(2)["qty"].integer().value() > 0 && bought < 1000) {
        ask(trade("buyShare", bob, 2, share(2)["price"].integer().value()), endpoint::kFamily);
        ++bought;
    }
    // The request names the present price, so the refusal is about the stock and not about a
    // changed price.
    EXPECT_EQ(ask(trade("buyShare", bob, 2, share(2)["price"].integer().value()), endpoint::kFamily)["status"]
                  .text(),
              "not_enough_shares");
}

} // namespace
} // namespace quimbrell::server
