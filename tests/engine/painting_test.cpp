/*
 * Paints scenes on a stage and checks pixels, timing and text sizes. The main rule is that
 * painting piece by piece into a kept frame must give the same picture as a fresh shot of the
 * whole stage. Tests of this let time pass in steps, paint only when the stage asks for it, and
 * then compare the two images. The others read single pixels or check how transitions end and
 * which faults the stage reports.
 */
#include "tests/engine/stage_fixture.h"

#include <QImage>

namespace quimbrell {
namespace {

class PaintingTest : public StageTest {
protected:
    // A plain colour under each test's scene, so that blending and masking have known values to
    // work on.
    PaintingTest() { root.addRect(stage.area(), {.fill = {200, 100, 50}}); }

    QRgb pixel(int x, int y) { return stage.shot().pixel(x, y); }
};

TEST_F(PaintingTest, TransitionsFollowTheirEasingAndEndOnTime) {
    Node& node = root.addZone({0, 0, 10, 10}).setPosition({});
    bool done = false;
    node.transition(1s, {.x = 100, .alpha = 0.5, .easing = easing::outCubic}, [&] { done = true; });
    wait(500ms);
    // At half time outCubic gives 1 - 0.5³ = 0.875, so x is 87.5 of 100.
    EXPECT_DOUBLE_EQ(node.position().x, 87.5);
    wait(499ms);
    EXPECT_FALSE(done);
    wait(1ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(node.alpha(), 0.5);
    EXPECT_FALSE(scheduler.animating());
}

TEST_F(PaintingTest, EffectsOfAGroupReachWhatItHolds) {
    // The rectangle is centred on the group's origin, so each square reaches 40 to either side of
    // x. The effect is set on the group and has to act on the rectangle inside.
    const auto square = [&](int x, Color color) -> Group& {
        Group& group = root.addGroup({x, 50});
        group.addRect(Rect::around({}, {80, 80}), {.fill = color, .radius = 4});
        return group;
    };
    // Multiplying by full red and blue and no green keeps 200 and 50 of the background and turns
    // its 100 of green into 0.
    square(50, {255, 0, 255}).setMultiply();
    square(150, kWhite).setTint({10, 20, 30});
    square(250, {255, 0, 0}).setDesaturated();
    // The mask's edge runs through this square: 20 left of the centre the background shows, 20
    // right of it the black remains.
    square(350, kBlack).setMask(Mask{"images/mask_568_208", {284, 0}});

    EXPECT_EQ(pixel(50, 50), qRgb(200, 0, 50));
    EXPECT_EQ(pixel(150, 50), qRgb(10, 20, 30));
    EXPECT_TRUE(qIsGray(pixel(250, 50)));
    EXPECT_EQ(pixel(330, 50), qRgb(200, 100, 50));
    EXPECT_EQ(pixel(370, 50), qRgb(0, 0, 0));
}

TEST_F(PaintingTest, OnlyWhatChangedIsRepaintedAndTheResultIsTheWholePicture) {
    Node& picture = root.addImage("images/del", {59, 59}, {100, 100});
    Text& label = root.addText("first", {}, {400, 600});
    // Painted through its mask once, and again only as the stripes of the mask move within its bounds.
    Node& masked = root.addRect(Rect::around({400, 300}, {300, 120}), {.fill = kBlack});
    masked.setMask(Mask{"images/diag-mask"});
    QImage frame(768, 1024, QImage::Format_RGB32);
    EXPECT_EQ(stage.paint(frame), frame.rect());
    wait(1s);
    EXPECT_FALSE(stage.needsPaint());

    label.setText("second");
    // The returned area has to cover the old and the new word, yet stay within 120 by 60 around
    // the label at (400, 600).
    EXPECT_TRUE(QRect(340, 570, 120, 60).contains(stage.paint(frame)));

    picture.transition(300ms, {.x = 300, .scale = 2});
    masked.transition(200ms, {.maskX = 30});
    label.remove();
    // Forty steps of 16ms make 640ms, more than the longest transition of 300ms, so the loop also
    // covers the frames after things come to rest.
    for (int frames = 0; frames < 40; ++frames, wait(16ms))
        if (stage.needsPaint())
            stage.paint(frame);
    EXPECT_FALSE(stage.needsPaint());
    // Anything left behind by the moved picture, the old mask or the removed label would show as a
    // difference here.
    EXPECT_EQ(frame, stage.shot());
}

TEST_F(PaintingTest, WhatLiesStillBeneathAMovingThingShowsAsItIsNow) {
    Group& below = root.addGroup();
    Node& still = below.addRect(Rect::around({300, 300}, {200, 200}), {.fill = {0, 0, 255}});
    // Half transparent, so an outdated copy of what lies beneath would show through it.
    Node& moving = root.addRect(Rect::around({100, 300}, {80, 80}), {.fill = {0, 255, 0, 0.5}});
    QImage frame(768, 1024, QImage::Format_RGB32);
    stage.paint(frame);
    // Time passes in whole steps, so 200ms becomes 13 steps, or 208ms. The three calls together
    // make 1120ms, which is beyond the one-second move.
    const auto paintFor = [&](Millis duration) {
        for (Millis passed{0}; passed < duration; passed += 16ms) {
            wait(16ms);
            if (stage.needsPaint())
                stage.paint(frame);
        }
    };

    moving.transition(1s, {.x = 500});
    paintFor(200ms);
    EXPECT_EQ(frame, stage.shot());
    // What lay still changes, comes to rest again, and gains a neighbour beneath the moving square.
    still.transition(100ms, {.alpha = 0.5});
    paintFor(200ms);
    EXPECT_EQ(frame, stage.shot());
    // Lies in the path of the moving square, which ends at x = 500, and is added while that is
    // still under way.
    below.addRect(Rect::around({400, 300}, {60, 300}), {.fill = {255, 0, 0}});
    paintFor(700ms);
    EXPECT_FALSE(scheduler.animating());
    EXPECT_EQ(frame, stage.shot());
}

TEST_F(PaintingTest, ATextShrinksToItsLimitAndOneThatCannotIsAFault) {
    const TextStyle style;
    const double natural = root.addText("Exhibitions", style).size().width;
    // Shrinking may miss the width by up to 4 units. The long word below has no place to break,
    // and must still be cut to a height of 70.
    EXPECT_LE(root.addText("Exhibitions", style.within(natural * 0.8)).size().width, natural * 0.8 + 4);
    EXPECT_LE(root.addText(std::string(5000, 'W'), style.wrapped(200).cutTo(200, 70)).size().height, 70);
    EXPECT_THAT(stage.faults(), testing::IsEmpty());

    // A third of the natural width is below what shrinking can reach, and the missing picture is
    // the second fault. Both are collected, not thrown.
    root.addText("Exhibitions", style.within(natural / 3));
    root.addImage("images/no-such-picture", {10, 10});
    EXPECT_EQ(stage.faults().size(), 2u);
    // Drawing the stage must still work with both faults present.
    stage.shot();
}

} // namespace
} // namespace quimbrell
