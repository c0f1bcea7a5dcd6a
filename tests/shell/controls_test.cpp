/*
 * Puts controls on the stage and works them as a finger would: a control goes into the overlays of
 * a joined player, taps, drags and clock steps act on it, and its callbacks, offsets or drawn text
 * show the outcome. The sprite sheet test reads frame tables directly and needs no game.
 */
#include "shell/controls/carousel.h"
#include "shell/controls/list_view.h"
#include "shell/controls/switch_widget.h"
#include "shell/sprite_sheets.h"
#include "shell/windows/copy_picker.h"
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

using testing::ElementsAre;

class ControlsTest : public GameTest {
protected:
    ControlsTest() { player.open("template"); }

    Player& player = world.join();
    Group& layer = player.shell().overlays;
};

TEST_F(ControlsTest, ASwitchReportsEachChoiceWhenItsHighlightArrives) {
    std::vector<int> chosen;
    // Three labels can report a 3, so choices count from one, not zero. The log is still empty
    // after 199 ms.
    newSwitcher(
        {"A", "Second", "Third"}, layer.addGroup({384, 400}), [&](int index) { chosen.push_back(index); }, 2);
    world.wait(199ms);
    EXPECT_THAT(chosen, ElementsAre());
    player.tap({384 + 309, 400});
    player.tap({384 - 309, 400});
    player.tap({384 - 311, 400});
    world.wait(200ms);
    EXPECT_THAT(chosen, ElementsAre(2, 3, 1));
}

TEST_F(ControlsTest, ACarouselRestsOnWholePages) {
    auto& carousel = layer.add<Carousel>(Rect(0, 200, 765, 300), CarouselPaging{160, 50, true});
    carousel.setPageCount(4);
    // The drags act on one carousel in turn, so each expected page builds on the one before. From
    // page 1 a drag of -170 goes on two pages to 3, and -300 then changes nothing because page 3
    // is the last of four, at offset 480.
    for (const auto& [drag, page] : {std::pair{-40, 0}, {-60, 1}, {-170, 3}, {-300, 3}, {60, 2}}) {
        player.drag({400, 300}, {400 + drag, 300});
        world.wait(300ms);
        EXPECT_EQ(carousel.offset(), 160 * page) << drag;
    }
}

TEST_F(ControlsTest, ALongListBuildsOnlyTheRowsInView) {
    auto& list = layer.add<ListView>(Rect(0, 100, 768, 500));
    int built = 0;
    list.setRows({10000, 100}, [&](Group& row, std::size_t index) {
        ++built;
        row.addText(concat("row ", index), serif(20), {384, 50});
    });
    // Far past the end, so the scroll must stop at the last row, index 9999. The count of built
    // rows runs from the start of the test and includes any built before this jump.
    list.scrollTo(1e9);
    EXPECT_TRUE(player.sees("row 9999"));
    EXPECT_LE(built, 12);
}

TEST_F(ControlsTest, ThePickerOffersWhatIsHeldAndClosesOnATouchOutside) {
    const Stamp& stamp = *player.game().catalogue.stamp(17);
    player.giveStamp("000170000000000000", 2);
    player.giveStamp("000171000000000000", 5);
    player.giveStamp("000172000000000000", 7, Placement::IndividualAlbum);
    std::vector<std::string> picked;
    const auto openPicker = [&] {
        layer.add<CopyPicker>(player.shell(),
                              PickerOffer{[](const CopyRow& row) { return row.variant().foil != kPlain; }},
                              [&](const CopyRow& row) { picked.push_back(row.stamp_unique_id); });
    };
    openPicker();
    player.tap({20, 500});
    EXPECT_TRUE(layer.empty());

    openPicker();
    player.tap(player.game().catalogue.series(stamp.series)->en);
    world.wait(200ms);
    // One row is left of three holdings: the offer's filter drops the two plain copies, and the
    // seven in the individual album are not offered.
    EXPECT_EQ(player.withText(stamp.en).size(), 1u);
    player.tap("Quantity: 5");
    EXPECT_THAT(picked, ElementsAre("000171000000000000"));
    EXPECT_TRUE(layer.empty());
}

TEST(SpriteSheets, FramesAreInTheirBindingOrder) {
    EXPECT_EQ(dialButtonsSheet().getFrameIndex("restart-pushed"), 23);
    EXPECT_EQ(dialButtonsSheet().getSheet().frames[22], Rect(338, 167, 82, 53));
    EXPECT_EQ(digitsSheet().getFrameIndex("yellow-0"), 21);
    EXPECT_EQ(timerSheet().getSheet().frames[6], Rect(2, 32, 17, 29));
    EXPECT_FALSE(indicatorsSheet().getFrameIndex("other"));
}

} // namespace
} // namespace quimbrell
