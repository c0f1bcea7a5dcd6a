// The wheel of fortune: one spin, or more while it stops on "again", and the result of its sector.

#include "games/model.h"
#include "games/screens/screens.h"
#include "games/wheel.h"
#include "games/windows.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"

#include <cmath>
#include <numbers>

namespace quimbrell::games {
namespace {

constexpr Point kWheelCentre{kCenterX + 5, 480};
constexpr Size kWheelSize{638, 638};
constexpr double kWheelRadius = 319;
constexpr Size kCap{240, 254};
constexpr Point kSpinButton{kCenterX, 890};
constexpr Size kSpinFace{312, 98};
constexpr Size kArrowHolder{173, 43};
constexpr Size kArrow{45, 95};
/// The pointer turns about this point of its picture, counted from its centre.
constexpr double kArrowPivot = 70 - 95 / 2.0;
constexpr double kArrowAbove = 30;

constexpr double kCopySticker = 0.15;
constexpr Size kAgainSticker{55, 55};
constexpr TextStyle kAmountSticker{.font = Font::Sans, .size = 40, .color = kWhite, .emboss = true};

constexpr Millis kTurn = 8000ms;
constexpr Millis kFade = 500ms;
constexpr double kSpinningAlpha = 0.35;
constexpr Millis kPointerRest = 1000ms;
constexpr Millis kWindowFade = 300ms;
constexpr Millis kContentFade = 700ms;

constexpr WindowLook kCopyWindow = kTallWindow;
constexpr double kCopyScale = 0.6;
constexpr double kCopyWindowText = 200;

// Each spin runs startWheel(), then checkPrize() when the turn ends. An "again" sector gives the
// button back; any other goes to showWinWindow(), which books the result and ends the game.
class WheelScreen : public Screen {
public:
    explicit WheelScreen(Shell& shell)
        : Screen(shell, {.stack = StackRule::Never, .titleKey = "wheel_of_fortune", .barButtons = false}) {
        startGame(game, kWheel);
        // The stickers are added to this group and turn with it; the cap, the button and the
        // pointer belong to controls and do not.
        wheel_ = &content.addGroup(kWheelCentre);
        wheel_->addImage("images/wheel-638x638", kWheelSize);
        controls.addImage("images/wheel-blyamba-240x254", kCap, kWheelCentre);
        spin_ = &controls.add<Button>(shell, ButtonLook{"images/wheel-btn", kSpinFace, serifBold(30)},
                                      tr("wheel_rotate"), kSpinButton, [this] { startWheel(); });
        spin_->silent();
        const Point lowest = kWheelCentre + Point(0, kWheelRadius);
        controls.addImage("images/wheel-arrow-holder", kArrowHolder, lowest);
        pointer_ = &controls.addGroup(lowest - Point(0, kArrowAbove));
        // Raising the picture by 22.5 puts its pivot point on the group's origin, about which
        // setRotation() turns it.
        pointer_->addImage("images/wheel-arrow", kArrow, {0, -kArrowPivot});
        generateWheelStickers();
    }

private:
    void generateWheelStickers() {
        sectors_ = arrangeSectors(drawWheelCopies(game.catalogue, game.random), game.random);
        for (int n = 1; n <= kSectors; ++n) {
            const Sector& sector = sectors_[static_cast<std::size_t>(n - 1)];
            const double angle = markerAngle(n);
            const double radians = angle * std::numbers::pi / 180;
            // Sector 1, at 27.2 degrees, lands about 205 units right of the centre and 105 below
            // it, as y grows downwards.
            const Point marker{kMarkerRadius * std::cos(radians), kMarkerRadius * std::sin(radians)};
            Node* sticker = nullptr;
            double turn = angle;
            if (sector.kind == Sector::Kind::Copy) {
                // Without a view the sector has no sticker, yet it still counts on the wheel.
                StampView* const copy = showPostMark(game, *wheel_, sector.uid, kSmallPicture);
                if (copy) {
                    copy->setScale(kCopySticker);
                    const Rect drawn = copy->localBounds();
                    // At the plain angle a sticker's width points outwards along the radius. A
                    // copy at least as tall as it is wide is turned back 90 degrees, so that its
                    // height does instead.
                    if (drawn.height >= drawn.width)
                        turn -= 90;
                }
                sticker = copy;
            } else if (sector.kind == Sector::Kind::Again) {
                sticker = &wheel_->addImage("images/refresh-forum", kAgainSticker);
            } else {
                sticker = &wheel_->addText(toText(sector.amount), kAmountSticker);
            }
            if (sticker)
                sticker->setPosition(marker).setRotation(turn);
        }
    }

    void startWheel() {
        spin_->setEnabled(false);
        spin_->setAlpha(1);
        spin_->transition(kFade, {.alpha = kSpinningAlpha});
        // After "again" the button comes back in 500 ms, while the stop set by checkPrize() is due
        // after 1000 ms. Renewing here drops that stop, which could otherwise end the tremor of
        // the new spin.
        pointerLife_.renew();
        game.scheduler.eachFrame(pointerLife_, [this] { showArrowTremor(); });
        // Two to three full turns, added to the last resting angle so that the wheel goes on from
        // where it stands.
        const int turn = game.random.between(kLeastTurn, kMostTurn);
        wheel_->transition(kTurn, {.rotation = rest_ + turn, .easing = easing::outCubic},
                           [this] { checkPrize(); });
    }

    void showArrowTremor() {
        pointer_->setRotation(pointerAngle(pointer_->rotation(), lowestMarkerOffset(wheel_->rotation())));
    }

    void checkPrize() {
        // Rounding gives lowestSector() and the next spin a whole degree to work from. At 900, two
        // and a half turns, sector 14 is lowest; it is at index 13 and is an "again".
        rest_ = std::lround(wheel_->rotation());
        wheel_->setRotation(static_cast<double>(rest_));
        game.scheduler.after(pointerLife_, kPointerRest, [this] { pointerLife_.renew(); });
        const Sector& sector =
            sectors_[static_cast<std::size_t>(lowestSector(static_cast<double>(rest_)) - 1)];
        if (sector.kind == Sector::Kind::Again) {
            spin_->transition(kFade, {.alpha = 1}, [this] { spin_->setEnabled(true); });
            return;
        }
        showWinWindow(sector);
    }

    // The result is booked as the window opens, not when its button is pressed; the button just
    // opens the menu.
    void showWinWindow(const Sector& sector) {
        Group& frame = modal.addGroup();
        Group& body = modal.addGroup(area().center());
        frame.setAlpha(0);
        body.setAlpha(0);
        addBlocker(frame, kNoticeShade);
        const bool copy = sector.kind == Sector::Kind::Copy;
        const WindowLook look = copy ? kCopyWindow : kShortWindow;
        frame.addImage(look.picture, look.size, area().center());
        Task leave = opening("menu");
        if (copy) {
            body.addText(tr("you_won"), serifBold(32).embossed().cutTo(440), {0, -kCopyWindowText});
            if (StampView* const view = showPostMark(game, body, sector.uid, kSmallPicture))
                view->setScale(kCopyScale);
            body.add<Button>(shell, kButton, "OK", Point{0, kCopyWindowText}, leave).silent();
            game.collection.addStamp(sector.uid, 1);
        } else {
            // The amount of a coin sector is never zero, so its sign picks the heading. For -500
            // the window reads 500 under the "you_lose" text, and the wallet is given -500.
            body.addText(tr(sector.amount > 0 ? "you_won" : "you_lose"), serifBold(32).embossed().cutTo(440),
                         {0, -125});
            body.addText(concat(std::abs(sector.amount), " ", tr("coins")),
                         serifBold(40).embossed().cutTo(440), {0, -20});
            body.add<Button>(shell, kButton, tr("ok"), Point{0, 90}, leave).silent();
            game.wallet.add(sector.amount);
        }
        game.version.incr_version();
        game.version.incr_version();
        endGame(game, kWheel);
        frame.transition(kWindowFade, {.alpha = 1, .easing = easing::inExpo});
        body.after(kWindowFade,
                   [&body] { body.transition(kContentFade, {.alpha = 1, .easing = easing::inExpo}); });
    }

    Group* wheel_ = nullptr;
    Group* pointer_ = nullptr;
    Button* spin_ = nullptr;
    Sectors sectors_;
    // The whole-degree angle of the last stop. It grows from spin to spin and is not brought back
    // under 360.
    long rest_ = 0;
    // Governs the per-frame tremor and the timer that ends it; renew() drops both.
    Lifetime pointerLife_;
};

} // namespace

void addWheelScene(Shell& shell) {
    shell.addScene<WheelScreen>("wheel");
}

} // namespace quimbrell::games
