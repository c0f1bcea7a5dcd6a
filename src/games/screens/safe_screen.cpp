// The safe: a hidden code of distinct digits, tried on a keypad by turning the dial, against the clock.

#include "games/model.h"
#include "games/safe.h"
#include "games/screens/screens.h"
#include "games/windows.h"
#include "shell/frame/screen.h"
#include "shell/sprite_sheets.h"

namespace quimbrell::games {
namespace {

/// The game layer lies this much lower than the screen's top; every place below is in its units.
constexpr double kLayerTop = 50;
constexpr Point kSafePicture{384, 512};
constexpr Size kSafeSize{665, 751};
constexpr Point kDial{260, 728};
constexpr Size kDialSize{237, 237};
constexpr Point kStatus{400, 200};
constexpr Point kUpperLamp{420, 275};
constexpr Point kLowerLamp{420, 315};
constexpr Point kEntry{195, 318};
constexpr double kEntryPitch = 32;
constexpr Point kClock{521, 318};
constexpr double kClockDrop = 7;
// Offsets from the colon: two figures to its left for the minutes and two to its right for the
// seconds.
constexpr double kClockFigures[] = {-32, -13, 18, 37};
constexpr Point kTimeLeft{522, 289};
constexpr Point kCombinations{522, 370};
constexpr Point kAttempts{460, 395};
constexpr double kAttemptPitch = 38;
constexpr double kAttemptDigitPitch = 20;
constexpr double kAttemptScale = 0.6;
constexpr double kKeyColumns[] = {167, 254, 341};
constexpr double kKeyRows[] = {375, 435, 495, 555};
constexpr Point kNoDigit{485, 635};
constexpr Point kDigitRight{500, 685};
constexpr Point kDigitWrong{500, 716};
constexpr Color kWrongInk{180, 180, 155};
constexpr Color kBrightRed{236, 86, 72};
constexpr Color kBrightGreen{110, 220, 120};
// Height over width. A width of 768 needs a height above 1075.2 before the large legend is added.
constexpr double kTallScreen = 1.4;
constexpr double kLargeLegendTop = 900;
constexpr double kLargeLegendHeight = 180;
constexpr double kLargeLegendLines[] = {930, 980, 1030};

constexpr double kOpenDial = 45;
constexpr double kWrongDial = 10;
constexpr Millis kOpening = 4500ms;
constexpr Millis kSwing = 1000ms;
constexpr Millis kWinDelay = 3000ms;
constexpr Millis kLeaveAfterLoss = 3000ms;

/// The keys in reading order: -1 starts again and -2 takes the last digit back.
constexpr int kRestart = -1;
constexpr int kBackspace = -2;
constexpr int kKeys[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, kRestart, 0, kBackspace};

std::string keyName(int key) {
    return key == kRestart ? "restart" : key == kBackspace ? "backspace" : toText(key);
}

// A name the sheet does not have falls back to frame 1, so a misspelt name shows up as a wrong
// picture and not as an error.
int frameOf(const SpriteSheet& sheet, const std::string& name) {
    return sheet.getFrameIndex(name).value_or(1);
}

std::string colourName(DigitColour colour) {
    return colour == DigitColour::Green ? "green-" : colour == DigitColour::Yellow ? "yellow-" : "red-";
}

// Keys fill entry_, the dial tries it against code_, and recordTry adds a wrong try to the list.
// The clock runs beside them. The game is in play while the status line is hidden; opening_ and
// swinging_ cover the dial's two movements within that time.
class SafeScreen : public Screen {
public:
    explicit SafeScreen(Shell& shell)
        : Screen(shell, {.stack = StackRule::Never, .titleKey = "safe", .barButtons = false}),
          difficulty_(difficultyOf(params)), rules_(safeRules(difficulty_)),
          code_(drawCode(rules_.codeLength, game.random)), entry_(rules_.codeLength), clock_(rules_.seconds),
          layer_(modal.addGroup({0, kLayerTop})), windows_(modal.addGroup()) {
        game.events.clearNotifications();
        startGame(game, kSafe);
        // Has to come before tick, which runs at once and uses the status line and the clock
        // figures built here.
        buildLayer();
        tick();
    }

    /// The warning of the last seconds ends with the screen.
    ~SafeScreen() override {
        if (warned_)
            game.sounds.stop();
    }

private:
    void buildLayer() {
        layer_.addImage("images/safe", kSafeSize, kSafePicture);
        dial_ = &layer_.addImage("images/vrashalko", kDialSize, kDial);
        // The dial is the enter key: tryCode itself checks whether the entry is complete.
        dial_->onPress([this] { tryCode(); });
        layer_.addText(tr("time_left"), serifBold(17).colored(kBlack).cutTo(150), kTimeLeft);
        layer_.addText(tr("combinations"), serifBold(17).colored(kBlack).cutTo(150), kCombinations);
        addLegend(serifBold(17), std::array<Point, 3>{kNoDigit, kDigitRight, kDigitWrong}, 220);
        if (area().height > kTallScreen * area().width) {
            const Rect box(50, kLargeLegendTop, area().width - 100, kLargeLegendHeight);
            layer_.addRect(box, {.fill = kBlack.withAlpha(0.7), .radius = 30});
            addLegend(serifBold(30),
                      std::array<Point, 3>{Point{kCenterX, kLargeLegendLines[0]},
                                           Point{kCenterX, kLargeLegendLines[1]},
                                           Point{kCenterX, kLargeLegendLines[2]}},
                      box.width - 40);
        }
        status_ = &layer_.addText("", serifBold(24).colored(kBlack).cutTo(380), kStatus);
        // Hidden means the game is in play, so the line must not be shown for any passing message.
        status_->setVisible(false);

        const SpriteSheet& keys = dialButtonsSheet();
        for (std::size_t i = 0; i < std::size(kKeys); ++i) {
            const int key = kKeys[i];
            // Three keys to a row. The 0 key is at index 10, which gives column 1 and row 3, the
            // middle of the bottom row.
            const Point at{kKeyColumns[i % 3], kKeyRows[i / 3]};
            Image& face = layer_.addFrame(keys.picture, keys.getSheet(), frameOf(keys, keyName(key)), at);
            // The key is copied because it belongs to the loop, while the sheet is held by
            // reference and must outlive the screen's keys.
            face.onTouch([this, &face, &keys, key](const Touch& touch) {
                // A key looks pushed only if it acted, so a refused digit gives no sign. The end
                // of the touch restores the plain face either way.
                if (touch.began() && tryPushDigit(key))
                    face.setFrame(frameOf(keys, keyName(key) + "-pushed"));
                if (touch.over())
                    face.setFrame(frameOf(keys, keyName(key)));
                return true;
            });
        }
        const SpriteSheet& lamps = indicatorsSheet();
        upperLamp_ =
            &layer_.addFrame(lamps.picture, lamps.getSheet(), frameOf(lamps, "allow-active"), kUpperLamp);
        lowerLamp_ =
            &layer_.addFrame(lamps.picture, lamps.getSheet(), frameOf(lamps, "deny-active"), kLowerLamp);

        const SpriteSheet& timer = timerSheet();
        colon_ = &layer_.addFrame(timer.picture, timer.getSheet(), frameOf(timer, "timer-dots"), kClock);
        // Added from left to right, the order in which tick deals out the characters.
        for (const double x : kClockFigures)
            clockFigures_.push_back(&layer_.addFrame(
                timer.picture, timer.getSheet(), frameOf(timer, "timer-0"), kClock + Point(x, kClockDrop)));
        // Kept apart from the fixed pictures so that showEntry and recordTry can clear and refill
        // them without touching the rest of the layer.
        entryGroup_ = &layer_.addGroup();
        attemptsGroup_ = &layer_.addGroup();
    }

    void addLegend(TextStyle style, std::array<Point, 3> at, double width) {
        layer_.addText(tr("no_digit"), style.colored(kBrightRed).cutTo(width), at[0]);
        layer_.addText(tr("digit_right"), style.colored(kBrightGreen).cutTo(width), at[1]);
        layer_.addText(tr("digit_wrong"), style.colored(kWrongInk).cutTo(width), at[2]);
    }

    // openSafe and timeUp both show the status line, and by that alone they stop the clock, the
    // keys and the dial.
    bool playing() const { return !status_->visible(); }

    void tick() {
        if (!playing())
            return;
        const SafeClock::Step step = clock_.step();
        const std::string shown = minutesText(step.shown);
        const SpriteSheet& timer = timerSheet();
        // The index skips the colon: for "03:25" the figures take characters 0, 1, 3 and 4. The
        // text must have two digits for the minutes, or the figures would be misread.
        for (std::size_t i = 0; i < clockFigures_.size(); ++i)
            clockFigures_[i]->setFrame(frameOf(timer, "timer-" + shown.substr(i < 2 ? i : i + 1, 1)));
        colon_->setVisible(step.colon);
        // Checked after the figures are set, so the last reading stays on show, and before the
        // next step is scheduled, so the chain ends here.
        if (step.timeUp)
            return timeUp();
        if (step.warn) {
            game.sounds.play(Sound::timer);
            warned_ = true;
        }
        layer_.after(SafeClock::kStep, [this] { tick(); });
    }

    /// True when the key acted.
    bool tryPushDigit(int key) {
        // The entry must not change during a wrong swing, because recordTry judges it when the
        // swing is over.
        if (!playing() || swinging_)
            return false;
        if (key == kRestart) {
            entry_.clear();
            showEntry();
        } else if (key == kBackspace) {
            entry_.undo();
            // A digit that the entry refuses makes no sound and leaves the key's face as it was.
            showEntry();
        } else if (!entry_.push(key)) {
            return false;
        } else {
            showEntry();
        }
        game.sounds.play(Sound::buttons);
        return true;
    }

    // Draws the entry afresh from entry_, so pushing, undoing and clearing share one path. The
    // digits stand 32 apart: the third is at 195 + 64 = 259.
    void showEntry() {
        entryGroup_->clear();
        const SpriteSheet& digits = digitsSheet();
        for (std::size_t i = 0; i < entry_.digits().size(); ++i)
            entryGroup_->addFrame(digits.picture, digits.getSheet(),
                                  frameOf(digits, concat("green-", entry_.digits()[i])),
                                  kEntry + Point(kEntryPitch * static_cast<double>(i), 0));
    }

    // An incomplete entry does nothing, not even a sound. A press while the dial is already
    // turning is dropped too, so one entry cannot be tried twice at once.
    void tryCode() {
        if (!playing() || opening_ || swinging_ || !entry_.full())
            return;
        game.sounds.play(Sound::open);
        if (entry_.digits() == code_) {
            opening_ = true;
            dial_->transition(kOpening, {.rotation = kOpenDial});
            // The clock runs on while the dial opens. If the time runs out within these 4500 ms,
            // playing() is false by now and the safe stays shut, even though the code was right.
            layer_.after(kOpening, [this] {
                if (playing())
                    openSafe();
            });
            return;
        }
        // A wrong try takes about two seconds: the dial turns to 10 degrees, the upper lamp shows
        // the denial, the dial turns back, and then the lamp is reset and the try recorded.
        swinging_ = true;
        dial_->transition(kSwing, {.rotation = kWrongDial}, [this] {
            game.sounds.play(Sound::deny);
            showLamp(*upperLamp_, "deny-active");
        });
        // Waits a millisecond longer than the first turn lasts, so that the turn back does not cut
        // it short.
        layer_.after(kSwing + 1ms, [this] {
            dial_->transition(kSwing, {.rotation = 0}, [this] {
                showLamp(*upperLamp_, "allow-active");
                recordTry();
            });
        });
    }

    void showLamp(Image& lamp, const std::string& frame) { lamp.setFrame(frameOf(indicatorsSheet(), frame)); }

    // Ends a wrong swing and lets the keys and the dial act again. The try is judged here and not
    // on the press, so its colours appear once the dial is back.
    void recordTry() {
        swinging_ = false;
        // Must come before the entry is cleared, as both the digits and their judgement are taken
        // from it.
        attempts_.add({entry_.digits(), judgeTry(code_, entry_.digits())});
        entry_.clear();
        showEntry();
        attemptsGroup_->clear();
        const SpriteSheet& digits = digitsSheet();
        // The list is redrawn whole from attempts_, in the order it gives: rows at 395, 433, 471
        // and so on, with digits 20 apart.
        double y = kAttempts.y;
        for (const TriedRow& row : attempts_.rows()) {
            for (std::size_t k = 0; k < row.digits.size(); ++k)
                attemptsGroup_
                    ->addFrame(digits.picture, digits.getSheet(),
                               frameOf(digits, concat(colourName(row.colours[k]), row.digits[k])),
                               {kAttempts.x + kAttemptDigitPitch * static_cast<double>(k), y})
                    .setScale(kAttemptScale);
            y += kAttemptPitch;
        }
    }

    void openSafe() {
        showLamp(*lowerLamp_, "allow-active");
        status_->setText(tr("safe_opens"));
        // Takes the game out of play, so the next tick stops and the time cannot run out during
        // the three seconds before the prize.
        status_->setVisible(true);
        game.sounds.play(Sound::allow);
        layer_.after(kWinDelay, [this] {
            const Prize prize = prizeFor(difficulty_);
            const std::string uid = drawPrizeCopy(game.catalogue, game.random, prize.stampType);
            // Goes into windows_, a group apart from the game layer, so the window is not lowered
            // by kLayerTop.
            showPrizeWindow(shell, windows_, prizeText(game.translation_main, "you_won", prize.coins), uid,
                            kCyrillicOk, [this] {
                                game.sounds.play(Sound::coins);
                                open("menu");
                            });
            // Paid when the window is put up, without waiting for its button, which plays the
            // sound and opens the menu.
            payPrize(game, prize.coins, uid);
            endGame(game, kSafe);
        });
    }

    /// The last step of a lost game goes on when the player has left.
    void timeUp() {
        status_->setText(tr("time_is_up"));
        // Ends play, so a dial still opening finds playing() false and does not open the safe.
        status_->setVisible(true);
        game.events.sendGameNotification(kSafe.notification);
        game.version.incr_version();
        // Refers to the game and the scenes and not to this screen, which may already be destroyed
        // when it runs.
        game.scheduler.after(game.lifetime, kLeaveAfterLoss, [&game = game, &scenes = shell.scenes] {
            stampCooldown(game, kSafe);
            scenes.open("menu");
        });
    }

    // Declaration order is initialisation order: code_, entry_ and clock_ are built from rules_,
    // which is built from difficulty_.
    const int difficulty_;
    const SafeRules rules_;
    const std::vector<int> code_;
    SafeEntry entry_;
    Attempts attempts_;
    SafeClock clock_;
    // Set by the right code and not reset: from then on the game ends either with the safe open or
    // with the time up.
    bool opening_ = false;
    bool swinging_ = false;
    // Remembers that the timer sound was started, so the destructor leaves the sounds alone if no
    // warning was given.
    bool warned_ = false;

    Group& layer_;
    Group& windows_;
    // Null until buildLayer has run; the pictures themselves belong to the layer.
    Image* dial_ = nullptr;
    Text* status_ = nullptr;
    Image* upperLamp_ = nullptr;
    Image* lowerLamp_ = nullptr;
    Image* colon_ = nullptr;
    std::vector<Image*> clockFigures_;
    Group* entryGroup_ = nullptr;
    Group* attemptsGroup_ = nullptr;
};

} // namespace

void addSafeScene(Shell& shell) {
    shell.addScene<SafeScreen>("safe");
}

} // namespace quimbrell::games
