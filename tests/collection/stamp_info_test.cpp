/*
 * Covers the stamp card: its quantity, its padlock and the exchange of many copies for one of a
 * rarer kind. A confirmed exchange goes to the server and is paid for only when a valid consent
 * comes back, at which point the free copies are counted again. The tests shape that reply through
 * the network's fates, and hold a copy to imitate another request that needs it.
 */
#include "collection/detail/exchange.h"
#include "tests/collection/collection_test.h"

namespace quimbrell::collection {
namespace {

class StampInfoTest : public CollectionTest {
protected:
    void confirmExchange() {
        openCard(plain);
        player.tapKey("foil_exchange");
        player.tapKey("confirm");
    }

    const std::string plain = copyOf(kPanda);
    const std::string foil = copyOf(kPanda, kFoil);
};

TEST_F(StampInfoTest, TheCardCountsOnlySoundCopiesInTheCollection) {
    player.giveStamp(plain, 3);
    player.giveStamp(foil, 4);
    player.giveStamp(plain, 5, Placement::Exhibition);
    for (const char* scene : {"stamp_info", "plovex_stamp_info", "individualki_stamp_info"}) {
        player.open(scene, {{"stampID", foil}});
        // Plain and foil copies are added together, 3 + 4, while the five in the exhibition stay
        // out.
        EXPECT_THAT(player.texts(),
                    testing::IsSupersetOf({"Giant panda", "Qty: 7", "1100", "Regular", "15.06.2026"}));
    }

    // Writing the count straight into the table leaves rows that the game no longer accepts, so
    // the card shows 0 instead of the new numbers and saving asks for no confirmation.
    game.db_storage.run("UPDATE stamps_collection SET count = 500 WHERE placement = 1");
    player.open("stamp_info");
    EXPECT_TRUE(player.sees("Qty: 0") && player.seesKey("auction_buy"));
    EXPECT_FALSE(player.seesPicture(pictureOf(kPanda)));
    player.tapPicture("btn-save-to-device");
    EXPECT_FALSE(player.seesKey("yes"));
}

TEST_F(StampInfoTest, ThePadlockKeepsTheListInTheOrderOfSwitching) {
    player.act([&](Game&) { game.settings.setText("autosell_stamps", "[17,5]"); });
    openCard(plain);
    // The panda is stamp 17. The first tap takes it out of the list and the second appends it, so
    // [17,5] ends as [5,17].
    player.tapPicture("security-on");
    EXPECT_EQ(game.settings.text("autosell_stamps"), "[5]");
    player.tapPicture("security-off");
    EXPECT_EQ(game.settings.text("autosell_stamps"), "[5,17]");
}

TEST_F(StampInfoTest, PlainBecomesFoilAndFoilMythicalSpendingOrdinaryCopiesFirst) {
    const std::string first = copyOf(kPanda, kPlain, 2), second = copyOf(kPanda, kPlain, 1);
    player.giveStamp(first, 30);
    player.giveStamp(second, 30);
    player.giveStamp(plain, 60);
    player.giveStamp(foil, 9);
    player.open("player_series_album");
    confirmExchange();
    EXPECT_EQ(player.scene(), "player_series_album");
    // The price of 100 is met by 60 plain copies, 30 of first and 10 of second, which leaves 20
    // there. The foil count rises from 9 to 10.
    EXPECT_THAT(
        (std::array{player.copies(plain), player.copies(first), player.copies(second), player.copies(foil)}),
        ElementsAre(0, 0, 20, 10));

    player.giveStamp(plain, 100);
    // Ten foil copies now take precedence: they are spent, and the 100 plain ones stay untouched.
    confirmExchange();
    EXPECT_EQ(player.copies("000172000000000000"), 1);
    EXPECT_EQ(player.copies(foil), 0);
    EXPECT_EQ(player.copies(plain), 100);
    EXPECT_EQ(player.network.lastForm("stampFoilize2").encoded(),
              concat("action=stampFoilize2&userid=", game.state.userid, "&stamp=17"));
    EXPECT_THAT(player.network.lastForm("setAllUserData").find("data").value(),
                testing::HasSubstr("000172000000000000"));
}

TEST_F(StampInfoTest, TheThresholdFollowsTheTypeAndOneShortShowsANotice) {
    for (const auto& [type, threshold] : {std::pair{1, 100}, {2, 75}, {3, 50}, {4, 100}})
        EXPECT_EQ(foilExchange({.type = type}).threshold, threshold);

    player.giveStamp(plain, 99);
    openCard(plain);
    player.tapKey("foil_exchange");
    EXPECT_TRUE(player.sees("You need 100 plain copies of this stamp for an exchange."));
}

TEST_F(StampInfoTest, OnlyAProvenConsentChangesAnythingAndOnlyARefusalAllowsAnotherTry) {
    player.giveStamp(plain, 100);
    // The reply, whether the window stays, and how many requests two confirmations send.
    const std::tuple<Fate, bool, int> cases[] = {{Fate::reply(R"({"isok":"no"})"), true, 2},
                                                 {Fate::reply(R"({"isok":"ok","hash":"0"})"), false, 1},
                                                 {Fate::reply(R"({"isok":"o)"), true, 1},
                                                 {Fate::loseReply(), true, 1}};
    for (const auto& [fate, stays, requests] : cases) {
        player.network.fates["stampFoilize"] = fate;
        // Cleared so that the count covers this case alone. A plain refusal lets the second tap
        // send again; a cut-off or lost reply may hide a consent, so there the second tap sends
        // nothing.
        player.network.log.clear();
        confirmExchange();
        EXPECT_EQ(player.seesKey("confirm"), stays);
        if (!stays)
            player.tapKey("foil_exchange");
        player.tapKey("confirm");
        EXPECT_THAT(player.network.requests("stampFoilize"), SizeIs(requests));
        EXPECT_EQ(player.copies(plain), 100);
    }
}

TEST_F(StampInfoTest, ALateConsentIsCountedAfreshAndLeavesThePlayerWhereTheyAre) {
    player.giveStamp(plain, 150);
    player.network.fates["stampFoilize"] = Fate::holdReply();
    confirmExchange();
    // 150 copies pay for one exchange of 100 but not for two, so confirming twice still ends with
    // 50 plain copies and one foil.
    confirmExchange();
    player.open("settings");
    player.network.release();
    world.settle();
    EXPECT_EQ(player.copies(plain), 50);
    EXPECT_EQ(player.copies(foil), 1);
    EXPECT_EQ(player.scene(), "settings");
}

TEST_F(StampInfoTest, ACopyPromisedToARequestInFlightIsNotSpentOnAnExchange) {
    player.giveStamp(plain, 100);
    CopyHold listed;
    // One held copy leaves 99 of the 100 free, just below the threshold.
    player.act([&](Game&) { listed = game.collection.hold(plain); });
    openCard(plain);
    player.tapKey("foil_exchange");
    EXPECT_TRUE(player.sees("You need 100 plain copies of this stamp for an exchange."));

    player.network.fates["stampFoilize"] = Fate::holdReply();
    listed.reset();
    confirmExchange();
    // Held again while the consent is on its way. When it arrives only 99 copies are free, so
    // nothing is spent; the count of 100 includes the held copy.
    player.act([&](Game&) { listed = game.collection.hold(plain); });
    player.network.release();
    world.settle();
    EXPECT_EQ(player.copies(plain), 100);
    EXPECT_EQ(player.copies(foil), 0);
}

} // namespace
} // namespace quimbrell::collection
