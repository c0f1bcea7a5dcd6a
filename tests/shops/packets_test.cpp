/*
 * Drives a simulated player through buying and tearing packets and checks coins, copies, sounds
 * and the saved version after each step. A purchase has two halves: the yes in the shop's window
 * takes the coins, and only a finished tear puts copies into the collection. The tests therefore
 * read copiesOwned() between the two, and some stop after the first half. Strokes are given as a
 * start and an end along the strip, and their progress carries over from one stroke to the next.
 */
#include "core/storage/auto_sell.h"
#include "shops/packets.h"
#include "tests/shops/shops_fixture.h"

namespace quimbrell::shops {
namespace {

class PacketsTest : public ShopsTest {};

TEST_F(PacketsTest, ANewPlayerBuysAPacketTearsItOpenAndFindsTheCopiesInTheAlbums) {
    const Coins before = player.coins();
    const std::int64_t versionBefore = version();
    buyPacket("general");
    EXPECT_EQ(player.coins(), before - 100);
    EXPECT_EQ(copiesOwned(), 0);

    // A stroke that starts right of the start limit cuts nothing, and an interrupted one goes on from its
    // end.
    stroke(300, 700);
    EXPECT_EQ(copiesOwned(), 0);
    // This stroke cuts as far as 400, and the next one starts at 380, inside the part already cut,
    // so it counts as a continuation although it begins far from the left edge.
    stroke(100, 400);
    EXPECT_EQ(copiesOwned(), 0);
    // Neither the payment nor a half-finished tear moves the version; both steps counted at the
    // end of the test come with the completed tear.
    EXPECT_EQ(version(), versionBefore);
    // Clearing the log drops the start of the sound, so that exactly the resume and the stop
    // remain to be counted.
    player.audio.log.clear();
    stroke(380, 650);
    EXPECT_EQ(copiesOwned(), 5);
    // The tear's sound, started by the first stroke, goes on where it stopped, and ends with the tear
    // rather than waiting paused on its channel; a later touch on the strip wakes nothing.
    ASSERT_EQ(player.audio.log.size(), 2u);
    EXPECT_THAT(player.audio.log[0], testing::StartsWith("resume "));
    EXPECT_EQ(player.audio.log[1], "stop " + player.audio.log[0].substr(std::string("resume ").size()));
    stroke(100, 200);
    EXPECT_EQ(player.audio.log.size(), 2u);
    EXPECT_EQ(version(), versionBefore + 2);

    world.wait(4000ms);
    player.tapKey("continue");
    EXPECT_FALSE(player.seesKey("continue"));
    const CopyRow first = player.game().collection.rows().front();
    player.open("stamp_info", {{"stampID", first.stamp_unique_id}});
    EXPECT_TRUE(
        player.sees(player.game().translation_main.nameOf(*player.game().catalogue.stamp(first.stamp))));
}

TEST_F(PacketsTest, ThePriceFollowsTheWealthAndShortCoinsOpenNothing) {
    // giveCoins adds its argument, which may be negative, so the target less the present balance
    // sets the balance exactly. At 2,000,001 coins the general packet costs 150; at 120 it costs
    // 100.
    player.giveCoins(2'000'001 - player.coins());
    player.open("shop");
    player.tapKey("general");
    EXPECT_TRUE(player.sees(concat("150 ", player.tr("coins"))));
    player.tapKey("no");

    player.giveCoins(120 - player.coins());
    player.open("shop");
    player.tapKey("general");
    EXPECT_TRUE(player.sees(concat("100 ", player.tr("coins"))));
    player.tapKey("yes");
    EXPECT_EQ(player.coins(), 20);
    tearAndContinue();

    // The 20 coins left from 120 - 100 cannot pay for another packet, so the window opens without
    // a yes.
    player.open("shop");
    player.tapKey("general");
    EXPECT_TRUE(player.seesKey("not_enough_money"));
    EXPECT_FALSE(player.seesKey("yes"));

    // Coins spent elsewhere while the window is open leave the packet unpaid and sealed in the shop.
    player.giveCoins(150 - player.coins());
    player.open("shop");
    player.tapKey("general");
    // The window opened with 150 coins, enough for the price of 100. Only 50 are left at the tap,
    // so the balance has to be compared again when yes is pressed.
    player.giveCoins(-100);
    player.tapKey("yes");
    EXPECT_EQ(player.coins(), 50);
    EXPECT_FALSE(player.seesPicture("pack-top"));
    EXPECT_TRUE(player.seesKey("not_enough_money"));
}

TEST_F(PacketsTest, APaidPacketThatWasNeverTornIsOfferedSealedAgain) {
    player.giveCoins(30'000);
    buyPacket("big");
    const Coins after = player.coins();
    player.restart();
    player.skipTour();
    EXPECT_EQ(copiesOwned(), 0);
    player.open("shop");
    EXPECT_TRUE(player.seesPicture("pack-top"));
    tearAndContinue();
    // All 30 copies come from the packet paid for before the restart, and the unchanged balance
    // shows that it is not charged twice.
    EXPECT_EQ(copiesOwned(), 30);
    EXPECT_EQ(player.coins(), after);

    // Once torn, it is gone for good.
    player.open("shop");
    EXPECT_FALSE(player.seesPicture("pack-top"));
}

TEST_F(PacketsTest, AutoSoldStampsAreShownDimmedAndOnlyTheFoilCopiesAreKept) {
    player.act([](Game& game) {
        for (const Stamp& stamp : game.catalogue.stamps())
            setAutoSell(game.settings, stamp.id, true);
    });
    player.giveCoins(30'000);
    const std::int64_t versionBefore = version();
    buyPacket("big");
    stroke(100, 650);
    world.wait(4000ms);
    // The same packet gives 30 copies when nothing is sold automatically; here three stay, and the
    // loop below proves each of them foil.
    EXPECT_EQ(copiesOwned(), 3);
    for (const CopyRow& row : player.game().collection.rows())
        EXPECT_EQ(row.variant().foil, kFoil);
    // Selling the other copies adds no version step of its own: a packet without automatic sales
    // also moves the version by two.
    EXPECT_EQ(version(), versionBefore + 2);
}

TEST_F(PacketsTest, TheFirstFoilCopyWhileSignedInRecordsAnAchievementOnce) {
    world.wait(4000ms);
    ASSERT_TRUE(player.game().state.loggedIntoGC);
    player.giveCoins(60'000);
    // The second packet gives the achievement another chance to be recorded, and the count must
    // still be one.
    for (int pack = 0; pack < 2; ++pack) {
        buyPacket("big");
        tearAndContinue();
    }
    EXPECT_EQ(
        player.game().db_storage.number("SELECT count(*) FROM achievements WHERE name = 'foilCollected'"), 1);
}

TEST_F(PacketsTest, ASectionPacketDrawsFromItsSection) {
    const Section& section = player.game().catalogue.sections().front();
    player.giveCoins(1'000);
    buyPacket("general");
    tearAndContinue();
    player.open("shop");
    player.tap(player.game().translation_main.nameOf(section));
    EXPECT_TRUE(player.sees(concat("200 ", player.tr("coins"))));
    player.tapKey("yes");
    const auto before = player.game().collection.rows();
    tearAndContinue();
    // Rows are told apart by stamp_unique_id alone, so only ids that were not held before the tear
    // are checked.
    for (const CopyRow& row : player.game().collection.rows())
        if (std::ranges::count(before, row.stamp_unique_id, &CopyRow::stamp_unique_id) == 0) {
            EXPECT_EQ(player.game().catalogue.stamp(row.stamp)->section, section.id);
        }
}

TEST_F(PacketsTest, TheCarouselMovesOneItemForEachStepBegun) {
    player.open("shop");
    // The wait lets the carousel come to rest before the position of the last matching label is
    // read.
    const auto xOf = [&] {
        world.wait(400ms);
        return player.withText(player.tr("big")).back().bounds.center().x;
    };
    const double start = xOf();
    const struct {
        double drag;
        double restsAt; ///< in items from the first position
    } drags[] = {{-40, 0}, {-60, -1}, {60, 0}, {-170, -2}, {170, 0}, {300, 0}};
    // The drags build on each other, with 160 pixels to an item. A drag of -40 springs back, -60
    // moves one item, and -170 moves two because it has passed 160 and begun a second step. The
    // last drag, 300, starts at the first item and cannot go beyond it.
    for (const auto& step : drags) {
        player.drag({400, 190}, {400 + step.drag, 190});
        EXPECT_NEAR(xOf(), start + 160 * step.restsAt, 1) << step.drag;
    }
}

} // namespace
} // namespace quimbrell::shops
