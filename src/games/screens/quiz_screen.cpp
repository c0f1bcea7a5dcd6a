// The quiz: a run of questions on masked stamps, each with four answers, until the first wrong one.

#include "games/model.h"
#include "games/quiz.h"
#include "games/screens/screens.h"
#include "games/windows.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::games {
namespace {

constexpr double kCounterY = 160;
constexpr Point kPicture{kCenterX, 445};
constexpr double kPictureScale = 0.8;
constexpr int kMasks = 16;
constexpr Point kPrompt{kCenterX, 745};
constexpr Size kPromptStrip{569, 46};
constexpr double kAnswersLabelY = 805;
constexpr double kAnswerColumn = 150;
constexpr double kAnswerRows[] = {865, 950};
constexpr Millis kNextDelay = 500ms;
constexpr Millis kShowRightDelay = 1000ms;
constexpr Millis kLoseDelay = 2000ms;

/// The caption and the note of a stamp lie within the bottom fifth of its picture, below the frame's edge.
constexpr double kCaptionShare = 0.2;
constexpr double kFrameEdge = (kStampFrame.height - kStampPicture.height) / 2;

constexpr ButtonLook kAnswerLook{kWideButton.picture, kWideButton.size, serifBold(22)};

// nextQuestion builds a question and opens it for answers, and userAnswer closes it and leads
// either back to nextQuestion or to the lose window. The questions live in content, which is
// emptied for each new one, while the counter and prompt stay in background and have their text
// replaced.
class QuizScreen : public Screen {
public:
    explicit QuizScreen(Shell& shell)
        : Screen(shell, {.stack = StackRule::Never, .titleKey = "quiz_title", .barButtons = false}),
          difficulty_(difficultyOf(params)), kinds_(drawKindOrder(difficulty_, game.random)) {
        game.events.clearNotifications();
        startGame(game, kQuiz);
        counter_ = &background.addText("", serifBold(26).embossed().cutTo(500), {kCenterX, kCounterY});
        background.addImage("images/meta-bg", kPromptStrip, kPrompt);
        prompt_ = &background.addText("", serifBold(24).cutTo(540), kPrompt);
        background.addText(tr("answers"), serifBold(24).embossed().cutTo(400), {kCenterX, kAnswersLabelY});
        // Comes last because it writes to counter_ and prompt_, which are null until the lines
        // above have run.
        nextQuestion();
    }

private:
    void nextQuestion() {
        content.clear();
        // These entries point at buttons held by content, so both are emptied together; old
        // pointers must not outlast the clear.
        buttons_.clear();
        // asked_ counts the questions already put, so with 10 kinds this holds after the tenth
        // right answer and not while the tenth is on show.
        if (asked_ == std::ssize(kinds_))
            return gameWin();
        const QuestionKind kind = kinds_[static_cast<std::size_t>(asked_)];
        const auto question =
            drawQuestion(game.catalogue, game.random, kind, game.translation_main.language());
        // Raised after the kind is read and before the counter is written: index 0 is shown as
        // question 1.
        ++asked_;
        counter_->setText(concat(tr("question"), " ", asked_, " ", tr("of"), " ", kinds_.size()));
        prompt_->setText(tr(kind == QuestionKind::Stamp    ? "say_stamp_name"
                            : kind == QuestionKind::Series ? "say_series_name"
                                                           : "say_theme_name"));
        if (!question)
            return;
        showPicture(plainUid(question->stamp->id));

        // The four places, two columns by two rows, are handed out at random without repeats. An
        // answer takes one of those left, which is then erased, so the first has four to choose
        // from and the last has one. More than four answers would find the list empty.
        std::vector<Point> free;
        for (const double y : kAnswerRows)
            for (const double side : {-1, 1})
                free.push_back({kCenterX + side * kAnswerColumn, y});
        for (const Answer& answer : question->answers) {
            const auto place = free.begin() + game.random.between(0, std::ssize(free) - 1);
            Button& button = content.add<Button>(shell, kAnswerLook, answer.text, *place, Task());
            button.setAlpha(1);
            // The flag is copied because the question is local to this call and gone by the time
            // of a press. The button is held by reference and stays valid until content is
            // cleared.
            button.onPress([this, &button, right = answer.right] { userAnswer(button, right); });
            buttons_.push_back({&button, answer.right});
            free.erase(place);
        }
        // Set once the answers are in place; until then userAnswer ignores presses.
        answering_ = true;
    }

    /// Masked, and cut off above the caption so that the answer cannot be read from it.
    void showPicture(const std::string& uid) {
        Group& holder = content.addGroup(kPicture);
        StampView* const view = showPostMark(game, holder, uid);
        if (!view)
            return;
        const Rect drawn = view->bounds();
        // The share is taken of the picture without its two edges, and the bottom edge is added
        // back. With a drawn height of 500 and an edge of 10, that is 480 * 0.2 + 10 = 106,
        // leaving the top 394 visible.
        const double caption = (drawn.height - 2 * kFrameEdge) * kCaptionShare + kFrameEdge;
        holder.setClip(Rect(drawn.left, drawn.top, drawn.width, drawn.height - caption));
        view->setMask(Mask{concat("images/victorina-mask/victorina-mask", game.random.between(1, kMasks))});
        // The clip was worked out from the view's bounds before scaling, so the picture and its
        // clip shrink together.
        holder.setScale(kPictureScale);
    }

    void userAnswer(Button& button, bool right) {
        if (!answering_)
            return;
        // The first press decides. Further presses during the delays are dropped until
        // nextQuestion opens a new question.
        answering_ = false;
        game.sounds.play(Sound::click);
        if (right) {
            button.face().setPicture(kWideGreenButton.picture);
            content.after(kNextDelay, [this] { nextQuestion(); });
            return;
        }
        button.face().setPicture(kWideRedButton.picture);
        // Both delays count from the press: the right answer turns green after one second and
        // stays in view for another before the lose window comes at two.
        content.after(kShowRightDelay, [this] {
            for (const auto& [shown, isRight] : buttons_)
                if (isRight)
                    shown->face().setPicture(kWideGreenButton.picture);
        });
        content.after(kLoseDelay, [this] { showLose(); });
    }

    // Reached from nextQuestion after content is cleared, so no question is left behind the prize
    // window. The prize is paid when the button is pressed, and the callback keeps its own copies
    // of uid and coins because these locals end with the call.
    void gameWin() {
        const std::string uid = drawQuizPrize(game.catalogue, game.random, difficulty_);
        const Coins coins = prizeFor(difficulty_).coins;
        showPrizeWindow(shell, modal, prizeText(game.translation_main, "you_won_in_quiz", coins), uid,
                        kCyrillicOk, [this, uid, coins] {
                            game.sounds.play(Sound::coins);
                            payPrize(game, coins, uid);
                            endGame(game, kQuiz);
                            open("menu");
                        });
    }

    void showLose() {
        // The loss is recorded and the game ended on the button press, before the menu opens.
        showLoseWindow(shell, modal, tr("you_lose"), kCyrillicOk, [this] {
            game.version.incr_version();
            endGame(game, kQuiz);
            open("menu");
        });
    }

    const int difficulty_;
    // One kind per question, so its length is also the length of the game. It is drawn from
    // difficulty_, which must stay declared above it.
    const std::vector<QuestionKind> kinds_;
    int asked_ = 0;
    bool answering_ = false;
    Text* counter_ = nullptr;
    Text* prompt_ = nullptr;
    // Each button with whether it is the right one, kept so that a wrong answer can still reveal
    // the right button.
    std::vector<std::pair<Button*, bool>> buttons_;
};

} // namespace

void addQuizScene(Shell& shell) {
    shell.addScene<QuizScreen>("millionaire");
}

} // namespace quimbrell::games
