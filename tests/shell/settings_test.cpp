/*
 * Works the settings screen by tapping its checkboxes and checks that choices survive a restart
 * and what they do to the sound. Boxes are addressed by their position among the checkbox
 * pictures.
 */
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

using testing::ElementsAre;

class SettingsTest : public GameTest {
protected:
    SettingsTest() { player.tapPicture("images/settings"); }

    void toggle(std::size_t index) { player.tap(player.withPicture("checkbox").at(index).bounds.center()); }
    std::size_t ticks() { return player.withPicture("checkbox-galko").size(); }

    Player& player = world.join();
};

TEST_F(SettingsTest, ChoicesOutlastARestart) {
    EXPECT_EQ(ticks(), 2u);
    // Turns two boxes off and one on, so the two ticks at the start become one after the restart.
    for (const std::size_t box : {0, 1, 2})
        toggle(box);

    player.restart();
    player.audio.log.clear();
    world.wait(10s);
    player.tapPicture("images/settings");
    EXPECT_EQ(ticks(), 1u);
    EXPECT_TRUE(player.game().state.downloadDisabled);
    EXPECT_EQ(player.game().state.allSettingsArray.foil_priority, 1);
    EXPECT_THAT(player.audio.log, testing::IsEmpty());
}

TEST_F(SettingsTest, SoundClicksWhenSwitchedOffButNotWhenSwitchedOn) {
    player.audio.log.clear();
    toggle(1);
    toggle(1);
    // The first three entries are checked as one sequence: switching off clicks before the music
    // stops, and switching on starts the music without a click.
    EXPECT_THAT(player.audio.log, ElementsAre("click.mp3", "stop 0", "groove_grove.mp3"));
}

TEST_F(SettingsTest, TheTwoTracksAlternateWithASecondBetween) {
    player.audio.log.clear();
    player.audio.finishTrack();
    world.wait(999ms);
    // The pause between tracks is silent for a full second.
    EXPECT_THAT(player.audio.log, testing::IsEmpty());
    world.wait(1ms);
    player.audio.finishTrack();
    world.wait(1s);
    EXPECT_THAT(player.audio.log, ElementsAre("mining_by_moonlight.mp3", "groove_grove.mp3"));
}

} // namespace
} // namespace quimbrell
