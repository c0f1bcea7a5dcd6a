/*
 * Plays the shell game through taps on a simulated device and compares what the player sees with
 * the coins, stamps, notices and last play that are kept. Each round enters the game, starts the
 * shuffle, waits until the cards react and taps one of them. The helpers share the time of entry,
 * because the play is recorded on entering and again when the result window is closed. Coins,
 * collection and notices are read before a round, so that the checks compare differences.
 */
#include "games/shell_game.h"
#include "tests/games/games_fixture.h"

namespace quimbrell::games {
namespace {

class ShellGameTest : public GamesTest {
protected:
    static Point card(int difficulty, std::size_t place) {
        // The tap aims at the place moved by kCardLift along y, not at the place itself.
        return cardPlaces(shellGameRules(difficulty).cards)[place] - Point(0, kCardLift);
    }

    void start(int difficulty) {
        enter("ugadayka", difficulty);
        // Read before the start button is tapped, so it is the time of entering that playedAt is
        // later compared with.
        entered = hero.game().now();
        hero.tapKey("start_game");
    }

    // A choice shows either the error picture or a stamp, so both have to be asked for.
    bool revealed() { return hero.seesPicture("ugadayka-error") || stampShown(); }

    UnixTime entered = 0;
};

TEST_F(ShellGameTest, EachDifficultyIsWonAndLostThroughTouches) {
    for (const int difficulty : {1, 2, 3}) {
        const Prize prize = prizeFor(difficulty);
        bool won = false, lost = false;
        // Place 0 is tapped in every round and the outcome varies, so the rounds go on until both
        // a win and a loss were seen, with 60 as the limit.
        for (int round = 0; round < 60 && !(won && lost); ++round) {
            const Coins coins = hero.coins();
            const auto before = collection();
            const std::size_t noticed = notices();
            start(difficulty);
            EXPECT_TRUE(playedAt(kShellGame, entered));
            EXPECT_FALSE(hero.seesPicture("backbtn") || hero.seesPicture("homebtn"));
            world.wait(shuffleEnd(shellGameRules(difficulty)));
            hero.tap(card(difficulty, 0));
            world.wait(2s);
            world.jump(5s);
            const bool right = !hero.seesKey("you_lose");
            // Read directly before the tap that closes the window, because the record is expected
            // to move from the entry to this moment.
            const UnixTime closed = hero.game().now();
            EXPECT_GT(closed, entered);
            hero.tap(right ? "ОК" : hero.tr("ok"));
            EXPECT_EQ(hero.scene(), "menu");
            EXPECT_TRUE(playedAt(kShellGame, closed));
            EXPECT_EQ(notices(), noticed + 1);
            if (right) {
                won = true;
                EXPECT_EQ(hero.coins(), coins + prize.coins);
                const auto copy = gained(before);
                ASSERT_TRUE(copy);
                EXPECT_EQ(stampOf(*copy)->type, prize.stampType);
                // The type alone would not rule these out: a prize has to stay outside series 13
                // and chance 3.
                EXPECT_NE(stampOf(*copy)->series, 13);
                EXPECT_NE(stampOf(*copy)->chance, 3);
            } else {
                lost = true;
                EXPECT_EQ(hero.coins(), coins);
                EXPECT_EQ(collection(), before);
            }
        }
        EXPECT_TRUE(won && lost) << difficulty;
    }
}

TEST_F(ShellGameTest, CardsReactOnlyOnceTheShuffleIsOverAndOnlyOnce) {
    hero.open("ugadayka", {{"difficulty", 1}});
    hero.tap(card(1, 1));
    hero.tap(card(1, 2));
    EXPECT_FALSE(hero.seesPicture("ugadayka-error"));
    hero.tapKey("start_game");
    EXPECT_FALSE(hero.seesKey("start_game"));
    // The tap at exactly 2.5 s still has to be ignored, and the one a millisecond later has to
    // count.
    world.wait(2500ms);
    hero.tap(card(1, 0));
    world.wait(1ms);
    EXPECT_FALSE(revealed()) << "the cards react 2.501 s after the start";
    EXPECT_TRUE(hero.seesKey("guess_where"));
    hero.tap(card(1, 0));
    EXPECT_TRUE(revealed());
    hero.tap(card(1, 1));
    hero.tap(card(1, 2));
    // One error picture if the first choice was wrong and none if it was right; a second would
    // mean that a later tap was still accepted.
    EXPECT_LE(hero.withPicture("ugadayka-error").size(), 1u);
}

TEST_F(ShellGameTest, LeavingBeforeTheWindowPaysNothingAndSchedulesNothing) {
    const std::size_t noticed = notices();
    for (int round = 0; round < 10; ++round) {
        const Coins coins = hero.coins();
        start(2);
        world.wait(shuffleEnd(shellGameRules(2)));
        hero.tap(card(2, 0));
        // Half a second after the choice the result window is not open yet, so leaving now
        // forfeits even a right guess.
        world.wait(500ms);
        EXPECT_TRUE(hero.back());
        world.wait(1min);
        EXPECT_EQ(hero.scene(), "menu");
        EXPECT_EQ(hero.coins(), coins);
        EXPECT_EQ(notices(), noticed);
        // The play stays used up: the record made on entering is not taken back.
        EXPECT_TRUE(playedAt(kShellGame, entered));
    }
}

} // namespace
} // namespace quimbrell::games
