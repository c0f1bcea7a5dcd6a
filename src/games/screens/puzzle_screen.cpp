// The sliding puzzle: a stamp's picture cut into a square board, put back together against the clock.

#include "games/model.h"
#include "games/puzzle.h"
#include "games/screens/screens.h"
#include "games/windows.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::games {
namespace {

constexpr const char* kTitle = "Пятнашки";
constexpr const char* kTimeLabel = "У вас осталось:";
constexpr const char* kLost = "Проиграл";
constexpr Point kClockLabel{kCenterX - 40, 165};
constexpr double kClockGap = 12;
constexpr Millis kSlide = 100ms;
constexpr Millis kWinDelay = 2000ms;
// The first tick repeats the reading the constructor already showed, and the seconds are counted
// from there.
constexpr Millis kFirstTick = 1ms;
constexpr Millis kTick = 1000ms;
constexpr Millis kLeaveAfterLoss = 3000ms;

// A press moves the piece in board_, posPieces slides the views after it, and solveTest then
// either unlocks the board or starts the win. The tick chain runs beside this, and solved_ and
// lost_ tell each side that the other has ended the game.
class PuzzleScreen : public Screen {
public:
    explicit PuzzleScreen(Shell& shell)
        : Screen(shell, {.stack = StackRule::Never}), difficulty_(difficultyOf(params)),
          rules_(puzzleRules(difficulty_)), board_(Board::deal(rules_.side, game.random)),
          remaining_(rules_.seconds) {
        game.events.clearNotifications();
        startGame(game, kPuzzle);
        addTitle(background, kTitle);
        const Text& label = background.addText(kTimeLabel, serifBold(28).embossed(), kClockLabel);
        clock_ = &background.addText(minutesText(remaining_), serifBold(30).embossed(),
                                     label.bounds().point(Anchor::Right) + Point(kClockGap, 0), Anchor::Left);
        // Must come before buildBoard, which looks the stamp up by uid_. The mask picture is
        // chosen by the same orientation that the filter tests.
        uid_ = drawPrizeCopy(
            game.catalogue, game.random, prizeFor(difficulty_).stampType,
            [](const Stamp& stamp) { return stamp.orientation == 2 || stamp.orientation == 4; });
        buildBoard();
        after(kFirstTick, [this] { tick(); });
    }

private:
    // Each piece is a view of the entire stamp, stacked on the same centre and masked down to its
    // home cell. A piece at home therefore sits at position zero, and moving the view carries its
    // cut-out along.
    void buildBoard() {
        const Stamp* const stamp = game.catalogue.stampOf(uid_);
        const Point centre = area().center();
        pieces_ = &content.addGroup(centre);
        for (int piece = 0; piece < rules_.side * rules_.side; ++piece) {
            const bool blank = piece == board_.blank();
            StampView* const view = showPostMark(game, *pieces_, blank ? uid_ + "Z" : uid_);
            // Stopping here leaves the board without its touch zone, so no move can be made.
            if (!view || !stamp)
                return;
            cell_ = {view->bounds().width * rules_.cellScale, view->bounds().height * rules_.cellScale};
            // The mask is shifted to the piece's home cell. On a side of 3, piece 5 has column 2
            // and row 1, so its offset is one cell right and none down.
            view->setMask(Mask{.picture = concat("images/masks/", stamp->orientation),
                               .offset = {offsetOf(piece % rules_.side) * cell_.width,
                                          offsetOf(piece / rules_.side) * cell_.height},
                               .scale = {rules_.cellScale, rules_.cellScale}});
            views_.push_back(view);
        }
        posPieces();
        const Size board{cell_.width * rules_.side, cell_.height * rules_.side};
        boardArea_ = Rect::around(centre, board);
        content.addZone(boardArea_).onTouch([this](const Touch& touch) {
            if (touch.began())
                pressed(touch.position);
            return true;
        });
        whole_ = showPostMark(game, controls, uid_);
        if (whole_) {
            whole_->setPosition(centre);
            whole_->setVisible(false);
        }
    }

    /// From the middle of the picture, in cells, for a home row or column counted from 0.
    double offsetOf(int index) const { return index + 1 - (rules_.side + 1) / 2.0; }

    // Places the views by how far each piece is from home, not by its cell. On a side of 3, piece
    // 5 standing in cell 7 goes one cell left and one down. The casts to int matter: unsigned
    // subtraction would wrap for moves left or up.
    void posPieces(Millis time = 1ms) {
        for (std::size_t piece = 0; piece < views_.size(); ++piece) {
            const int cell = board_.cellOf(static_cast<int>(piece));
            const Point to{(cell % rules_.side - static_cast<int>(piece) % rules_.side) * cell_.width,
                           (cell / rules_.side - static_cast<int>(piece) / rules_.side) * cell_.height};
            if (time > 1ms)
                views_[piece]->transition(time, {.x = to.x, .y = to.y});
            else
                views_[piece]->setPosition(to);
        }
        // The placing at build time uses the default and so skips the test; a timed slide has to
        // reach solveTest, or the board would stay locked.
        if (time > 1ms)
            after(time, [this] { solveTest(); });
    }

    void pressed(Point at) {
        if (locked_ || cell_.width <= 0)
            return;
        const Point local = at - boardArea_.point(Anchor::TopLeft);
        const int column = static_cast<int>(local.x / cell_.width);
        const int row = static_cast<int>(local.y / cell_.height);
        // A touch exactly on the right or bottom edge gives an index equal to the side, which is
        // past the last cell.
        if (column < 0 || row < 0 || column >= rules_.side || row >= rules_.side)
            return;
        // On a side of 3, row 2 and column 1 make cell 7. A refused move changes no lock and
        // starts no slide.
        if (!board_.move(row * rules_.side + column))
            return;
        // Held until solveTest, so a second press cannot start another slide over this one.
        locked_ = true;
        posPieces(kSlide);
    }

    /// A slide that ends after the time ran out leaves the board locked behind the lose window.
    void solveTest() {
        if (lost_)
            return;
        locked_ = false;
        if (!board_.solved())
            return;
        locked_ = true;
        // The next tick sees this and ends the chain, so the time cannot run out during the win
        // delay.
        solved_ = true;
        if (whole_)
            whole_->setVisible(true);
        after(kWinDelay, [this] { showWin(); });
    }

    // Shows the value before counting it down. Starting from 60, the 61st tick shows zero, takes
    // remaining_ to -1 and ends the game.
    void tick() {
        if (solved_)
            return;
        clock_->setText(minutesText(remaining_));
        if (--remaining_ < 0)
            return timeUp();
        after(kTick, [this] { tick(); });
    }

    void showWin() {
        const Coins coins = prizeFor(difficulty_).coins;
        showPrizeWindow(shell, modal, prizeText(game.translation_main, "you_won", coins), uid_, kCyrillicOk,
                        [this] {
                            game.sounds.play(Sound::coins);
                            open("menu");
                        });
        // Paid as soon as the window is put up; the button just plays the sound and opens the
        // menu.
        payPrize(game, coins, uid_);
        endGame(game, kPuzzle);
    }

    /// The board takes no more moves. The last step of a lost game goes on when the player has left.
    void timeUp() {
        locked_ = true;
        lost_ = true;
        Window& window = modal.add<Window>(shell, kShortWindow, 0);
        window.addParagraph(kLost, -60, 120, serifBold(32));
        window.add<Button>(shell, kButton, kCyrillicOk, Point{0, 100}, opening("menu")).actingOnPress();
        game.events.sendGameNotification(kPuzzle.notification);
        game.version.incr_version();
        // Holds references to the game and the scenes rather than to this screen, which may be
        // gone when the delay ends.
        game.scheduler.after(game.lifetime, kLeaveAfterLoss, [&game = game, &scenes = shell.scenes] {
            stampCooldown(game, kPuzzle);
            scenes.open("menu");
        });
    }

    // The order of these members matters: rules_ is built from difficulty_, and board_ and
    // remaining_ from rules_.
    const int difficulty_;
    const PuzzleRules rules_;
    Board board_;
    std::int64_t remaining_;
    std::string uid_;
    Text* clock_ = nullptr;
    Group* pieces_ = nullptr;
    // The index is the piece number, which posPieces passes to cellOf, so views must be added in
    // piece order.
    std::vector<StampView*> views_;
    StampView* whole_ = nullptr;
    Size cell_;
    Rect boardArea_;
    bool locked_ = false;
    bool solved_ = false;
    bool lost_ = false;
};

} // namespace

void addPuzzleScene(Shell& shell) {
    shell.addScene<PuzzleScreen>("pyatn");
}

} // namespace quimbrell::games
