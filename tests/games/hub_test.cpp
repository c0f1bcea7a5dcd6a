/*
 * Plays the hub screen as a user would, by opening it, tapping its tiles and reading what it
 * shows. Each game has a settings row with the time it was last played, and the hub derives from
 * it whether a tile is open or counts down three hours. The tests write those rows first and then
 * open the hub.
 */
#include "tests/games/games_fixture.h"

namespace quimbrell::games {
namespace {

class HubTest : public GamesTest {
protected:
    // Writes the row with setGuarded, so that it carries a matching hash. The time counts back
    // from the game's own clock.
    void playedAgo(const GameKind& kind, std::int64_t seconds) {
        hero.act([&](Game& game) { game.settings.setGuarded(kind.cooldownRow, game.now() - seconds); });
    }
    void lockAll() {
        for (const GameKind* kind : {&kShellGame, &kQuiz, &kSafe, &kWheel})
            playedAgo(*kind, 60);
    }
    // An open tile shows the start text, while a locked one shows its countdown, so counting the
    // text counts the open tiles.
    std::size_t openTiles() { return hero.withText(hero.tr("start_game")).size(); }
};

TEST_F(HubTest, ALockedTileCountsDownToItsEndAndTheHubReopensWithItOpen) {
    // Three hours are 10800 seconds, so the quiz has 3 seconds left. The wheel was played 8995
    // seconds ago and has 1805 left, which reads 00:30:05.
    playedAgo(kQuiz, 10797);
    playedAgo(kSafe, 10800);
    playedAgo(kWheel, 2 * 3600 + 29 * 60 + 55);
    hero.open("choose_game");
    EXPECT_EQ(openTiles(), 2u) << "a row written exactly three hours ago leaves its tile open";

    const std::pair<const char*, const char*> seconds[] = {
        {"00:00:03", "00:30:05"}, {"00:00:02", "00:30:04"}, {"00:00:01", "00:30:03"}};
    for (const auto& [quiz, wheel] : seconds) {
        EXPECT_TRUE(hero.sees(quiz) && hero.sees(wheel)) << quiz;
        EXPECT_EQ(openTiles(), 2u);
        world.wait(1s);
    }
    EXPECT_EQ(hero.scene(), "choose_game");
    EXPECT_EQ(openTiles(), 3u);
    EXPECT_FALSE(hero.sees("00:00:00"));
    EXPECT_TRUE(hero.sees("00:30:02")) << "the reopened hub counts on from the stored rows";
    world.wait(1s);
    EXPECT_TRUE(hero.sees("00:30:01"));
}

TEST_F(HubTest, TheDifficultyPopupOpensTheGameAtItsLevel) {
    hero.open("choose_game");
    // With all tiles open, the positions follow the tiles: 1 is the quiz, 0 the shell game and 3
    // the wheel.
    hero.tap(hero.withText(hero.tr("start_game")).at(1).bounds.center());
    EXPECT_TRUE(hero.sees("3") && hero.sees("5") && hero.sees("7"));
    EXPECT_TRUE(hero.seesKey("questiona") && hero.seesKey("questionov"));
    EXPECT_TRUE(hero.sees(concat("50 ", hero.tr("COINS"))));
    hero.tapKey("expert");
    EXPECT_EQ(hero.scene(), "millionaire");
    EXPECT_TRUE(hero.sees(concat(hero.tr("question"), " 1 ", hero.tr("of"), " 7")));
    EXPECT_EQ(hero.stack().back(), "choose_game") << "the games push nothing";

    hero.open("choose_game");
    hero.tap(hero.withText(hero.tr("start_game")).at(0).bounds.center());
    EXPECT_FALSE(hero.seesKey("questiona"));
    hero.tapPicture("minigames-ugadayka2");
    EXPECT_EQ(hero.scene(), "ugadayka");
}

TEST_F(HubTest, ClearingAllCostsFourHundredAndOpensEveryGame) {
    lockAll();
    hero.open("choose_game");
    EXPECT_EQ(openTiles(), 0u);
    EXPECT_TRUE(hero.seesKey("tired_of_waiting")) << "the puzzle's row plays no part";

    hero.act([](Game& game) { game.wallet.set_balance(399); });
    hero.tapKey("buy");
    EXPECT_EQ(hero.coins(), 399);
    EXPECT_EQ(openTiles(), 0u);

    // One more coin makes exactly 400, which is enough and leaves nothing.
    hero.giveCoins(1);
    hero.tapKey("buy");
    EXPECT_EQ(hero.coins(), 0);
    EXPECT_EQ(openTiles(), 4u);
    for (const GameKind& kind : kAllGames)
        EXPECT_EQ(played(kind), 0);

    // The shell game's row stays at 0, so one tile is open and the offer to clear all is not made.
    playedAgo(kQuiz, 60);
    playedAgo(kSafe, 60);
    playedAgo(kWheel, 60);
    hero.open("choose_game");
    EXPECT_FALSE(hero.seesKey("tired_of_waiting"));
    EXPECT_EQ(openTiles(), 1u);
}

TEST_F(HubTest, TheWheelOpensOnlyWhenTheServerAnswers) {
    hero.open("choose_game");
    hero.network.fates["getPing"] = Fate::loseReply();
    hero.tap(hero.withText(hero.tr("start_game")).at(3).bounds.center());
    EXPECT_EQ(hero.scene(), "choose_game");
    // The failed ping leaves the tile dimmed, but it can still be tapped to try again.
    EXPECT_LT(hero.withText(hero.tr("start_game")).at(3).alpha, 0.6);
    hero.network.fates.clear();
    hero.tap(hero.withText(hero.tr("start_game")).at(3).bounds.center());
    EXPECT_EQ(hero.scene(), "wheel");
    EXPECT_EQ(hero.network.lastForm("getPing").find("action"), "getPing");
}

TEST_F(HubTest, AGameLeftEarlyStaysLockedWithoutANotice) {
    const std::size_t noticed = notices();
    enter("safe", 1);
    EXPECT_TRUE(hero.back());
    EXPECT_EQ(hero.scene(), "menu");
    hero.open("choose_game");
    EXPECT_EQ(openTiles(), 3u);
    // The lock starts when the game opens, not when it ends, so the full three hours are still to
    // run.
    EXPECT_TRUE(hero.sees("03:00:00"));
    EXPECT_EQ(notices(), noticed);
}

} // namespace
} // namespace quimbrell::games
