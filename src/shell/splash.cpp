/*
 * Plays the title sequence on the splash layer and then opens the menu. Two timers set off at the
 * start drive it: the first builds the picture and fades it in, the second fades the layer out,
 * empties it and changes the scene.
 */
#include "shell/splash.h"

namespace quimbrell {
namespace {

constexpr Millis kDelay = 1000ms;
constexpr Millis kFadeIn = 2000ms;
// Counted from the start of the fade-in, so it must exceed kFadeIn. The logo starts at 1000 ms,
// the fade-out at 5010 ms, and the menu opens once that ends, at about 6010 ms.
constexpr Millis kShown = 2510ms + 1500ms;
constexpr Millis kFadeOut = 1000ms;

constexpr Color kNight{28, 19, 48};
constexpr Size kPicture{768, 1365};
constexpr Size kOrnament{663, 294};
constexpr double kOrnamentTop = 50;
constexpr double kTitleOffset = 45;
constexpr TextStyle kTitle = serifBold(70).colored({236, 195, 105}).embossed().within(560);

void show_logo(Shell& shell) {
    const Rect screen = shell.stage.area();
    const Texts& texts = shell.game.translation_main;
    Group& splash = shell.splashLayer.addGroup();
    splash.addRect(screen, {.fill = kNight});
    splash.addImage("images/splash-bg", kPicture, screen.point(Anchor::Bottom), Anchor::Bottom);
    const Point middle =
        splash.addImage("images/splash-uzory", kOrnament, {kCenterX, kOrnamentTop}, Anchor::Top)
            .bounds()
            .center();
    // The ornament's middle is at 50 + 294 / 2 = 197, so the two title lines are placed at 152 and
    // 242.
    splash.addText(texts["title1"], kTitle, middle - Point(0, kTitleOffset));
    splash.addText(texts["title2"], kTitle, middle + Point(0, kTitleOffset));
    // As one bitmap it fades evenly, without its layers showing through each other.
    splash.flatten("splash");

    shell.game.sounds.playLogo();
    shell.splashLayer.setAlpha(0).transition(kFadeIn, {.alpha = 1});
}

void continueLoading(Shell& shell) {
    shell.splashLayer.transition(kFadeOut, {.alpha = 0}, [&shell] {
        // The layer is emptied only after the fade, and the group of timers goes with it; both
        // have fired by then.
        shell.splashLayer.clear();
        shell.scenes.open("menu");
    });
}

} // namespace

void runSplash(Shell& shell) {
    Group& timers = shell.splashLayer.addGroup();
    timers.after(kDelay, [&shell] { show_logo(shell); });
    timers.after(kDelay + kShown, [&shell] { continueLoading(shell); });
}

} // namespace quimbrell
