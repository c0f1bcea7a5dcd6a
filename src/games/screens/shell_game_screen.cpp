// The shell game: one copy face up among face-down cards, a shuffle, and one guess where it went.

#include "games/model.h"
#include "games/screens/screens.h"
#include "games/shell_game.h"
#include "games/windows.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::games {
namespace {

constexpr double kCardScale = 0.32;
constexpr double kInstructionY = 190;
constexpr double kStartButtonY = 930;
constexpr double kErrorCover = 0.92;
constexpr Millis kWinDelay = 2000ms;
constexpr Millis kLoseDelay = 1000ms;
constexpr double kShuffleLeft = 50;
constexpr double kShuffleRightMargin = 100;
constexpr double kShuffleTop = 200;
constexpr double kShuffleBottomMargin = 250;

// The constructor deals the cards and shows the prize copy in place of one of them. The start
// button runs shuffle(), and when the last pass has ended the cards accept one guess(), which
// leads to showWin() or showLose().
class ShellGameScreen : public Screen {
public:
    explicit ShellGameScreen(Shell& shell)
        : Screen(shell, {.stack = StackRule::Never, .titleKey = "lottery_small", .barButtons = false}),
          difficulty_(difficultyOf(params)), rules_(shellGameRules(difficulty_)) {
        game.events.clearNotifications();
        startGame(game, kShellGame);
        instruction_ = &background.addText(tr("remember_stamp"), serifBold(30).embossed().cutTo(700),
                                           {kCenterX, kInstructionY});
        // The face-up card is the very copy that can be won: showWin() shows and pays this same
        // uid.
        uid_ = drawPrizeCopy(game.catalogue, game.random, prizeFor(difficulty_).stampType,
                             [](const Stamp& stamp) { return stamp.series != 11 && stamp.series != 13; });

        const auto places = cardPlaces(rules_.cards);
        for (const Point place : places) {
            // Every card, the right one too, is built from the same uid with "Z" added, so the
            // pictures give nothing away.
            StampView& card = addCopy(game, content, uid_ + "Z", lifted(place));
            card.setScale(kCardScale);
            cards_.push_back(&card);
        }
        // Indexes both cards_ and places, which are in the same order; with three cards it is 0, 1
        // or 2.
        right_ = static_cast<std::size_t>(game.random.between(0, rules_.cards - 1));
        for (std::size_t i = 0; i < cards_.size(); ++i)
            cards_[i]->onPress([this, i] { guess(i); });
        // The hidden card and the face-up copy share one place until shuffle() swaps them.
        cards_[right_]->setVisible(false);
        faceUp_ = &addCopy(game, content, uid_, lifted(places[right_]));
        faceUp_->setScale(kCardScale);

        start_ = &controls.add<Button>(shell, kButton, tr("start_game"), Point{kCenterX, kStartButtonY},
                                       [this] { shuffle(); });
        start_->actingOnPress();
    }

    /// A shuffle cut short does not go on sounding.
    ~ShellGameScreen() override {
        if (shuffleSound_)
            game.sounds.stop(shuffleSound_);
    }

private:
    static Point lifted(Point place) { return place - Point(0, kCardLift); }

    void shuffle() {
        start_->setVisible(false);
        instruction_->setVisible(false);
        faceUp_->setVisible(false);
        for (StampView* card : cards_)
            card->setVisible(true);
        shuffleSound_ = game.sounds.play(Sound::shuffle);

        const Rect screen = area();
        const int right = static_cast<int>(screen.width - kShuffleRightMargin);
        const int bottom = static_cast<int>(screen.height - kShuffleBottomMargin);
        // All passes are scheduled at once and run later from their own copies of pass, right and
        // bottom. At difficulty 1 the five passes start at 1, 501, 1001, 1501 and 2001 ms.
        for (int pass = 1; pass <= rules_.passes; ++pass)
            content.after(passStart(rules_, pass), [this, pass, right, bottom] {
                const bool last = pass == rules_.passes;
                // Emptying the channel as the sound stops keeps the destructor from stopping it a
                // second time.
                if (last && shuffleSound_)
                    game.sounds.stop(std::exchange(shuffleSound_, std::nullopt));
                std::vector<Point> free(cardPlaces(rules_.cards).begin(), cardPlaces(rules_.cards).end());
                for (StampView* card : cards_) {
                    Point to{static_cast<double>(game.random.between(static_cast<int>(kShuffleLeft), right)),
                             static_cast<double>(game.random.between(static_cast<int>(kShuffleTop), bottom))};
                    if (last) {
                        // On the last pass each card takes a random place and removes it from the
                        // list, so no two cards end on the same one.
                        const auto drawn = free.begin() + game.random.between(0, std::ssize(free) - 1);
                        to = lifted(*drawn);
                        free.erase(drawn);
                    }
                    // At the harder levels a step of 450 or 400 ms is shorter than the 500 ms
                    // move, so a card may still be on its way when the next pass begins.
                    card->cancelTransitions();
                    card->transition(kCardMove, {.x = to.x, .y = to.y});
                }
            });
        content.after(shuffleEnd(rules_), [this] {
            instruction_->setText(tr("guess_where"));
            instruction_->setVisible(true);
            reacting_ = true;
        });
    }

    void guess(std::size_t card) {
        if (!reacting_)
            return;
        // One guess per game: later taps stop at the check above while the result window is still
        // to come.
        reacting_ = false;
        StampView& tapped = *cards_[card];
        // The shuffle moves the cards but not their order in cards_, so the index still names the
        // right card.
        if (card == right_) {
            // The copy stayed hidden where it was first dealt, so it has to be brought to the
            // tapped card and above it.
            faceUp_->setPosition(tapped.position());
            faceUp_->setVisible(true);
            faceUp_->toFront();
            content.after(kWinDelay, [this] { showWin(); });
            return;
        }
        const Size covered = tapped.bounds().size();
        content.addImage("images/ugadayka-error", {covered.width * kErrorCover, covered.height * kErrorCover},
                         tapped.position());
        content.after(kLoseDelay, [this] { showLose(); });
    }

    void showWin() {
        const Coins coins = prizeFor(difficulty_).coins;
        // The amount captured for the payment is the one written in the window. Coins and copy are
        // paid when the button is pressed, before the game is ended.
        showPrizeWindow(shell, modal, prizeText(game.translation_main, "you_won", coins), uid_, kCyrillicOk,
                        [this, coins] {
                            game.sounds.play(Sound::coins);
                            payPrize(game, coins, uid_);
                            endGame(game, kShellGame);
                            open("menu");
                        });
    }

    void showLose() {
        showLoseWindow(shell, modal, tr("you_lose"), tr("ok"), [this] {
            endGame(game, kShellGame);
            open("menu");
        });
    }

    // Declared before rules_, whose initialiser reads it: members are initialised in the order of
    // their declaration.
    const int difficulty_;
    const ShellGameRules rules_;
    std::string uid_;
    std::vector<StampView*> cards_;
    std::size_t right_ = 0;
    StampView* faceUp_ = nullptr;
    Text* instruction_ = nullptr;
    Button* start_ = nullptr;
    bool reacting_ = false;
    Sounds::Channel shuffleSound_;
};

} // namespace

void addShellGameScene(Shell& shell) {
    shell.addScene<ShellGameScreen>("ugadayka");
}

} // namespace quimbrell::games
