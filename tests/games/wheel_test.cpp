/*
 * Spins the wheel on a simulated device and checks that its result, be it coins gained, coins lost
 * or a stamp, is stored and shown once the wheel has stopped. A spin may end with the spin label
 * back in full, and then the tests spin again until a real result comes. The data version read
 * after entering shows how much was written since, and leaving in the middle of a spin has to
 * write nothing.
 */
#include "tests/games/games_fixture.h"

namespace quimbrell::games {
namespace {

class WheelTest : public GamesTest {
protected:
    bool spinAgain() {
        const auto label = hero.withText(hero.tr("wheel_rotate"));
        // Finding the label is not enough, as it may be there but faded; only a nearly opaque one
        // invites another spin.
        return !label.empty() && label.at(0).alpha > 0.99;
    }
};

TEST_F(WheelTest, ASpinGivesItsSectorsResultAtOnce) {
    for (int game = 0; game < 6; ++game) {
        // With at least 600 coins a loss of 500 is taken in full, so the change in the balance
        // equals the number in the window.
        hero.giveCoins(600);
        const Coins coins = hero.coins();
        const auto before = collection();
        const std::size_t noticed = notices();
        enter("wheel");
        const std::int64_t entered = version();
        EXPECT_TRUE(playedAt(kWheel, hero.game().now()));
        EXPECT_FALSE(hero.seesPicture("backbtn"));
        UnixTime spun = 0;
        do {
            // Set anew for each spin, so that after the loop it holds the start of the last one.
            spun = hero.game().now();
            hero.tapKey("wheel_rotate");
            // Nothing may show at 7.9 s, while at 8.5 s there is either a result or the label
            // again.
            world.wait(7900ms);
            EXPECT_FALSE(hero.seesPicture("service-window1") || hero.seesPicture("service-window2"));
            world.wait(600ms);
        } while (spinAgain());
        world.wait(1s);
        const UnixTime stopped = hero.game().now();
        // The step is two however many spins the game took.
        EXPECT_EQ(version(), entered + 2) << "after the result, and before the cooldown row";
        // For a last spin at second 100 the play has to be recorded at 107 or later, so the record
        // made on entering does not satisfy this.
        EXPECT_TRUE(playedWithin(kWheel, spun + 7, stopped));
        EXPECT_EQ(notices(), noticed + 1);
        if (hero.seesPicture("service-window2")) {
            const auto copy = gained(before);
            ASSERT_TRUE(copy);
            EXPECT_EQ(hero.coins(), coins);
            hero.tap("OK");
        } else {
            // The sign chooses the heading, while the window shows the amount without it: a change
            // of -500 reads as 500 coins under you_lose.
            const Coins change = hero.coins() - coins;
            EXPECT_TRUE(hero.sees(concat(std::abs(change), " ", hero.tr("coins"))));
            EXPECT_TRUE(hero.seesKey(change > 0 ? "you_won" : "you_lose"));
            EXPECT_EQ(collection(), before);
            hero.tapKey("ok");
        }
        EXPECT_EQ(hero.scene(), "menu");
    }
}

TEST_F(WheelTest, ALossLargerThanTheBalanceLeavesNothing) {
    // From an empty balance any loss is larger than what is there, and the result must stay at 0.
    hero.act([](Game& game) { game.wallet.set_balance(0); });
    for (int game = 0; game < 40; ++game) {
        enter("wheel");
        do {
            hero.tapKey("wheel_rotate");
            world.wait(9s);
        } while (spinAgain());
        EXPECT_GE(hero.game().settings.integer("balance"), 0);
        if (hero.sees(concat(500, " ", hero.tr("coins"))) && hero.seesKey("you_lose"))
            return;
        // A win would leave coins behind that could cover the next loss, so each game starts from
        // 0 again.
        hero.act([](Game& game) { game.wallet.set_balance(0); });
    }
    ADD_FAILURE() << "the wheel never stopped on a loss of 500";
}

TEST_F(WheelTest, LeavingWhileItTurnsGivesNothing) {
    const Coins coins = hero.coins();
    const auto before = collection();
    const std::size_t noticed = notices();
    enter("wheel");
    const std::int64_t entered = version();
    hero.tapKey("wheel_rotate");
    // Four seconds is well inside the spin, and the minute after leaving covers the moment when
    // the result would have come.
    world.wait(4s);
    EXPECT_TRUE(hero.back());
    world.wait(1min);
    EXPECT_EQ(hero.scene(), "menu");
    EXPECT_EQ(hero.coins(), coins);
    EXPECT_EQ(collection(), before);
    EXPECT_EQ(notices(), noticed);
    EXPECT_EQ(version(), entered);
}

} // namespace
} // namespace quimbrell::games
