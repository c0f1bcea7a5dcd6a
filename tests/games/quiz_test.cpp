/*
 * Plays the quiz from its screen and works out the right answer for itself. The fixture reads
 * which question is asked, takes the matching name from the catalogue, and taps an answer on the
 * grid by comparing its text with that name. The tests follow a full win, a loss at the first
 * wrong answer, a second touch while an answer is judged, and leaving midway.
 */
#include "tests/games/games_fixture.h"

namespace quimbrell::games {
namespace {

class QuizTest : public GamesTest {
protected:
    /// The right answer, named from the stamp whose picture is asked about.
    std::string rightAnswer() {
        const Stamp* const stamp = stampShown();
        if (!stamp)
            return "";
        const Texts& texts = hero.game().translation_main;
        // The phrase on the screen decides what is named: the stamp's series, its section, or the
        // stamp itself when neither phrase is shown.
        if (hero.seesKey("say_series_name"))
            return texts.nameOf(*hero.game().catalogue.series(stamp->series));
        if (hero.seesKey("say_theme_name"))
            return texts.nameOf(*hero.game().catalogue.section(stamp->section));
        return texts.nameOf(*stamp);
    }

    /// The centres of the answers on the grid, with their texts.
    std::vector<std::pair<Point, std::string>> answers() {
        std::vector<std::pair<Point, std::string>> found;
        // A text belongs to the button whose bounds hold the text's centre, and the point kept for
        // the tap is the button's centre.
        for (const VisibleObject& button : hero.withPicture("victorina-button-def"))
            for (const VisibleObject& object : visibleObjects(hero.stage()))
                if (object.text && button.bounds.contains(object.bounds.center()))
                    found.push_back({button.bounds.center(), *object.text});
        return found;
    }

    // Taps the first answer that reads right and stops there. If none does, the test fails here
    // instead of going on with an unanswered question.
    void answerRight() {
        const std::string right = rightAnswer();
        for (const auto& [at, text] : answers())
            if (text == right)
                return hero.tap(at);
        ADD_FAILURE() << "no answer reads " << right;
    }

    /// False when every answer on the grid reads as the right one.
    bool answerWrong() {
        const std::string right = rightAnswer();
        for (const auto& [at, text] : answers())
            if (text != right) {
                hero.tap(at);
                return true;
            }
        return false;
    }
};

TEST_F(QuizTest, AllAnswersRightWinTheDifficultysPrize) {
    const int questions[] = {3, 5, 7};
    for (const int difficulty : {1, 2, 3}) {
        const Coins coins = hero.coins();
        const auto before = collection();
        const std::size_t noticed = notices();
        enter("millionaire", difficulty);
        const UnixTime entered = hero.game().now();
        EXPECT_TRUE(playedAt(kQuiz, entered));
        EXPECT_FALSE(hero.seesPicture("backbtn"));
        for (int asked = 1; asked <= questions[difficulty - 1]; ++asked) {
            EXPECT_TRUE(hero.sees(
                concat(hero.tr("question"), " ", asked, " ", hero.tr("of"), " ", questions[difficulty - 1])));
            answerRight();
            world.wait(500ms);
        }
        EXPECT_TRUE(hero.sees(concat(hero.tr("you_won_in_quiz"), " ", prizeFor(difficulty).coins, " ",
                                     hero.tr("coins_and_stamp"), ".")));
        EXPECT_EQ(hero.coins(), coins) << "nothing is given before the button";
        // The minute separates the entry from the button, so the played time checked at the end
        // cannot be the one set on entry.
        world.jump(1min);
        hero.tap("ОК");
        EXPECT_EQ(hero.scene(), "menu");
        EXPECT_EQ(hero.coins(), coins + prizeFor(difficulty).coins);
        const auto copy = gained(before);
        ASSERT_TRUE(copy);
        EXPECT_EQ(stampOf(*copy)->type, prizeFor(difficulty).stampType);
        EXPECT_NE(stampOf(*copy)->series, kRareSeries);
        EXPECT_EQ(notices(), noticed + 1);
        EXPECT_TRUE(playedAt(kQuiz, hero.game().now()));
    }
}

TEST_F(QuizTest, TheFirstWrongAnswerLosesAtEveryDifficulty) {
    for (const int difficulty : {1, 2, 3}) {
        const Coins coins = hero.coins();
        const auto before = collection();
        const std::size_t noticed = notices();
        enter("millionaire", difficulty);
        // A grid on which every text reads as the right one offers nothing wrong to touch, so that
        // question is answered right and the next one is tried.
        while (!answerWrong()) {
            answerRight();
            world.wait(500ms);
        }
        // Two stages follow a wrong answer: after one second the right button is green, and after
        // two the loss is announced.
        world.wait(1000ms);
        EXPECT_EQ(hero.withPicture("victorina-button-green").size(), 1u) << "the right answer is shown";
        world.wait(1000ms);
        ASSERT_TRUE(hero.seesKey("you_lose"));
        hero.tap("ОК");
        EXPECT_EQ(hero.scene(), "menu");
        EXPECT_EQ(hero.coins(), coins);
        EXPECT_EQ(collection(), before);
        EXPECT_EQ(notices(), noticed + 1);
    }
}

TEST_F(QuizTest, ASecondTouchWhileJudgingDoesNothingAndLeavingGivesNothing) {
    enter("millionaire", 2);
    const UnixTime entered = hero.game().now();
    const std::size_t noticed = notices();
    answerRight();
    // Falls while the first answer is still judged. Had it been taken, a red button would show or
    // the quiz would be lost, instead of question 2 coming up.
    answerWrong();
    world.wait(500ms);
    EXPECT_TRUE(hero.sees(concat(hero.tr("question"), " 2 ", hero.tr("of"), " 5")));
    EXPECT_EQ(hero.withPicture("victorina-button-red").size(), 0u);
    answerRight();
    EXPECT_TRUE(hero.back());
    // Long enough for any step still waiting from the answer to run, so the unchanged notices show
    // that leaving ended the quiz for good.
    world.wait(1min);
    EXPECT_EQ(hero.scene(), "menu");
    EXPECT_EQ(notices(), noticed);
    EXPECT_TRUE(playedAt(kQuiz, entered));
}

TEST_F(QuizTest, ThePictureHidesItsCaption) {
    enter("millionaire", 1);
    for (const VisibleObject& object : visibleObjects(hero.stage()))
        if (object.picture.find("stamps/stamp") != std::string::npos) {
            // The bounds cover the whole picture and inView the part left visible: of a height of
            // 200, less than 170 may show. Equal tops mean that the part cut away is at the
            // bottom.
            EXPECT_LT(object.inView.height, object.bounds.height * 0.85);
            EXPECT_EQ(object.inView.top, object.bounds.top);
        }
}

} // namespace
} // namespace quimbrell::games
