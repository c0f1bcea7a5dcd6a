/*
 * Plays the guided tour through the interface and checks that the step number and the open scene
 * move together. tapLight serves a step that has a highlight, next a step that has none; both read
 * the step number, act, wait a second, and expect a number one higher and the named scene. tryGame
 * starts a game from a light and brings the player back to the menu. The helpers work on one
 * shared player, so they must be called in the tour's own order, with the actions that a step asks
 * for in between.
 */
#include "games/model.h"
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

/// A new player who follows the owl: taps wherever a step lights something up, presses Next wherever one
/// asks, and in between does what the last step said.
class TourTest : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    TourTest() : player(world.launch({.screen = GetParam()})) { world.wait(10s); }

    int step() { return player.game().state.tutorial_active_step; }

    /// The step asks for a tap inside its light, and the control beneath answers it.
    void tapLight(const std::string& expectedScene) {
        // A failed ASSERT returns from this helper only. The test itself goes on, so one missing
        // light can be followed by further failures that it caused.
        const auto light = player.shell().tour.highlight();
        ASSERT_TRUE(light) << "no highlight at step " << step();
        const int before = step();
        player.tap(light->center());
        world.wait(1s);
        EXPECT_EQ(step(), before + 1);
        EXPECT_EQ(player.scene(), expectedScene) << "after the light of step " << before;
    }

    void next(const std::string& expectedScene) {
        // A step with a light waits for a tap there, so a light at this point means that the walk
        // and the tour are out of step.
        ASSERT_FALSE(player.shell().tour.highlight()) << "step " << step() << " has a light, not a button";
        const int before = step();
        player.tapKey("next");
        world.wait(1s);
        EXPECT_EQ(step(), before + 1);
        EXPECT_EQ(player.scene(), expectedScene) << "after the next button of step " << before;
    }

    void home() {
        player.tapPicture("images/homebtn");
        world.wait(1s);
    }

    /// Picks the easiest level in the window that a step lit up, unless the tap on the light already did;
    /// then leaves the game at once, which is one of the ways in which a game ends.
    void tryGame(const std::string& scene) {
        const auto light = player.shell().tour.highlight();
        ASSERT_TRUE(light) << "no highlight at step " << step();
        const int before = step();
        player.tap(light->center());
        // Checked without a wait: the step has to move with the tap itself, whichever scene the
        // tap led to.
        EXPECT_EQ(step(), before + 1);
        if (player.scene() != scene)
            player.tapKey("novice");
        world.wait(1s);
        EXPECT_EQ(player.scene(), scene);
        player.back();
        world.wait(1s);
        // Going back may end in the menu or in a scene before it, and the next light is looked for
        // from the menu.
        if (player.scene() != "menu")
            home();
    }

    /// A copy that the packet brought.
    std::string someCopy() {
        const auto rows = player.game().collection.rows();
        EXPECT_FALSE(rows.empty());
        // The check above reports an empty collection but does not stop the function; the empty
        // string keeps front() from being called on no rows.
        return rows.empty() ? "" : rows.front().stamp_unique_id;
    }

    Player& player;
};

TEST_P(TourTest, LeadsANewPlayerFromTheFirstLetterToTheLastGame) {
    ASSERT_EQ(player.scene(), "menu");
    ASSERT_TRUE(player.seesKey("tour_welcome"));
    next("menu");

    tapLight("post");
    tapLight("post_read_message");
    player.tapKey("continue");
    EXPECT_EQ(player.coins(), 300);
    home();

    next("menu");
    // The first light opens the shop; the second asks a yes-or-no question within it, so the
    // scene's name stays the same.
    tapLight("shop");
    tapLight("shop");
    player.tapKey("yes");
    // Measured from the centre of the stage, so that the drag meets the strip at each of the three
    // screen sizes.
    const double strip = player.stage().area().center().y - 209;
    player.drag({100, strip}, {650, strip});
    world.wait(4s);
    player.tapKey("continue");
    world.wait(1s);
    EXPECT_TRUE(player.seesKey("tour_packet_opened"));
    next("menu");
    next("menu");

    tapLight("sections_album");
    const std::string copy = someCopy();
    player.open("stamp_info", {{"stampID", copy}});
    tapLight("sell");
    player.tap(player.withPicture("checkbox").at(0).bounds.center());
    player.tap(concat(player.tr("sell"), "\n", player.tr("to_system")));
    player.tapKey("sell");
    world.wait(1s);
    EXPECT_TRUE(player.seesKey("tour_sold"));
    next("menu");

    tapLight("auction_showroom");
    next("auction_showroom");
    next("auction_showroom");
    tapLight("auction_player_showroom");
    tapLight("auction_sell_series");
    const std::string available = player.tr("stamps_avail");
    // The caption is found by its beginning, since more may follow the translated words. The loop
    // ends at the first hit, because the tap may change the screen that the texts were read from.
    for (const std::string& text : player.texts())
        if (text.starts_with(available)) {
            player.tap(text);
            break;
        }
    player.tap(player.withPicture("checkbox").at(0).bounds.center());
    player.tapPicture("input-nick");
    world.wait(1s);
    for (const std::size_t key : {4, 10, 10}) // 5, 0, 0 on the keypad
        player.tap(player.withPicture("dial-buttons").at(key).bounds.center());
    player.tap(Point(kCenterX, 200));
    world.wait(1s);
    player.tapKey("sell");
    player.tapKey("add_item");
    world.wait(1s);
    EXPECT_TRUE(player.seesKey("tour_listed"));
    next("menu");

    tapLight("choose_game");
    tapLight("choose_game");
    tryGame("ugadayka");
    tapLight("choose_game");
    tapLight("choose_game");
    tryGame("millionaire");
    tapLight("choose_game");
    tapLight("choose_game");
    // The last game is started by its level button alone; tryGame would demand a light and one
    // more step.
    player.tapKey("novice");
    world.wait(1s);
    EXPECT_EQ(player.scene(), "safe");
    player.back();
    world.wait(1s);
    if (player.scene() != "menu")
        home();

    EXPECT_TRUE(player.seesKey("tour_end"));
    player.tapKey("next");
    EXPECT_FALSE(player.game().state.tutorial_active);
    // The restart shows that the end of the tour was saved and not just held in memory.
    player.restart();
    world.wait(10s);
    EXPECT_FALSE(player.game().state.tutorial_active);
}

TEST_P(TourTest, TheCrossAndTheNextButtonClick) {
    player.audio.log.clear();
    // Counts the whole log on each call, so the expected numbers add up: one for the cross, two
    // with "continue", three with "next".
    const auto clicks = [&] { return std::ranges::count(player.audio.log, "click.mp3"); };
    player.tapPicture("images/del");
    ASSERT_TRUE(player.seesKey("cancel_tutorial"));
    EXPECT_EQ(clicks(), 1);
    player.tapKey("continue");
    EXPECT_EQ(clicks(), 2);
    player.tapKey("next");
    world.wait(1s);
    EXPECT_TRUE(player.seesKey("tour_mail"));
    EXPECT_EQ(clicks(), 3);
}

TEST_P(TourTest, PassesOverGamesThatAreStillLocked) {
    // With a cooldown on each game of kAllGames there is nothing to light up in choose_game, and
    // the tour has to go on to its end instead of waiting there.
    player.act([](Game& game) {
        game.state.tutorial_active_step = 19;
        for (const games::GameKind& kind : games::kAllGames)
            games::stampCooldown(game, kind);
    });
    player.open("choose_game");
    world.wait(1s);
    EXPECT_FALSE(player.shell().tour.highlight());
    home();
    EXPECT_TRUE(player.seesKey("tour_end"));
}

TEST_P(TourTest, BeginsAgainAfterARestartWithTheBonusLetterAlreadyPaid) {
    next("menu");
    tapLight("post");
    tapLight("post_read_message");
    player.tapKey("continue");
    player.restart();
    world.wait(10s);

    ASSERT_EQ(step(), 1);
    next("menu");
    tapLight("post");
    tapLight("post_read_message");
    // The same 300 as after the first reading: the tour starts over, but the letter does not pay
    // again.
    EXPECT_EQ(player.coins(), 300);
    home();
    EXPECT_TRUE(player.seesKey("tour_coins"));
    next("menu");
    tapLight("shop");
}

// The sizes differ in shape as well as in scale: 2:3, 3:4 and 9:16.
INSTANTIATE_TEST_SUITE_P(Sizes, TourTest,
                         testing::Values(PixelSize{640, 960}, PixelSize{768, 1024}, PixelSize{1080, 1920}));

} // namespace
} // namespace quimbrell
