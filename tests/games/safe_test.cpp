/*
 * Plays the safe from its screen, by taps on fixed points and by moving the clock on. The fixture
 * foresees the code by drawing from a copy of the hero's random state, and reads the digits and
 * the clock back from sprite frames, since they are pictures and not text. The tests check the
 * opening, the colours of the tries, the keypad, and the exact moment at which the time ends, also
 * when the player has already left the screen.
 */
#include "games/safe.h"
#include "shell/sprite_sheets.h"
#include "tests/games/games_fixture.h"

namespace quimbrell::games {
namespace {

// Centres of the keys on the stage. The taps go to these points, so a keypad moved on the screen
// needs them changed as well.
constexpr double kKeyColumns[] = {167, 254, 341};
constexpr double kKeyRows[] = {425, 485, 545, 605};
constexpr Point kDial{260, 778};

class SafeTest : public GamesTest {
protected:
    /// Opens the safe, and says what its code is: the first thing that it draws.
    std::vector<int> open(int difficulty) {
        // Must be copied before the safe opens, because drawing the code there advances
        // hero.random.
        Random copy = hero.random;
        const auto code = drawCode(safeRules(difficulty).codeLength, copy);
        enter("safe", difficulty);
        entered = hero.game().now();
        return code;
    }

    void key(int digit) {
        // Keys 1 to 9 fill three rows and 0 stands in the middle of the fourth. Digit 8 has index
        // 7, so row 2 and column 1; digit 0 takes index 10, so row 3 and column 1, between restart
        // and backspace.
        const int index = digit == 0 ? 10 : digit - 1;
        hero.tap(Point(kKeyColumns[index % 3], kKeyRows[index / 3]));
    }
    void type(const std::vector<int>& digits) {
        for (const int digit : digits)
            key(digit);
    }
    void restart() { hero.tap(Point(kKeyColumns[0], kKeyRows[3])); }
    void backspace() { hero.tap(Point(kKeyColumns[2], kKeyRows[3])); }
    void dial() { hero.tap(kDial); }

    /// The digits shown, in the entry or in the list, by the colour of their frames.
    std::vector<std::string> digitsShown() {
        const SpriteSheet& sheet = digitsSheet();
        std::vector<std::string> shown;
        for (const VisibleObject& object : hero.withPicture("digits")) {
            const int frame = dynamic_cast<const Image&>(*object.node).frame();
            // The sheet maps names to frame numbers, so the name is found by searching for the
            // number.
            for (const auto& [name, index] : sheet.frameIndex)
                if (index == frame)
                    shown.push_back(name);
        }
        return shown;
    }

    /// The clock's four figures, read from their frames from left to right, with the colon between.
    std::string clockShown() {
        const SpriteSheet& sheet = timerSheet();
        std::vector<std::pair<double, char>> figures;
        for (const VisibleObject& object : hero.withPicture("timer")) {
            const int frame = dynamic_cast<const Image&>(*object.node).frame();
            // Only names of seven characters are figures, and their last character is the digit
            // shown. Other frames of the sheet are passed over.
            for (const auto& [name, index] : sheet.frameIndex)
                if (index == frame && name.size() == 7)
                    figures.emplace_back(object.bounds.center().x, name.back());
        }
        std::ranges::sort(figures);
        std::string shown;
        // The colon is put in before the third figure, when two characters are already there: 0,
        // 1, 3, 0 become "01:30".
        for (const auto& [x, figure] : figures)
            shown += shown.size() == 2 ? std::string{':', figure} : std::string(1, figure);
        return shown;
    }

    UnixTime entered = 0;
};

TEST_F(SafeTest, TheRightCodeOpensTheSafeAtEveryDifficulty) {
    for (const int difficulty : {1, 2, 3}) {
        const Coins coins = hero.coins();
        const auto before = collection();
        const std::size_t noticed = notices();
        const auto code = open(difficulty);
        EXPECT_TRUE(playedAt(kSafe, entered));
        EXPECT_FALSE(hero.seesPicture("backbtn"));
        type(code);
        dial();
        world.wait(4500ms);
        EXPECT_TRUE(hero.seesKey("safe_opens"));
        EXPECT_EQ(hero.coins(), coins);
        world.wait(3000ms);
        EXPECT_EQ(hero.coins(), coins + prizeFor(difficulty).coins) << "given as the window opens";
        const auto copy = gained(before);
        ASSERT_TRUE(copy);
        EXPECT_EQ(stampOf(*copy)->type, prizeFor(difficulty).stampType);
        EXPECT_NE(stampOf(*copy)->chance, 3);
        EXPECT_EQ(notices(), noticed + 1);
        // The two waits put the prize 4.5 + 3 = 7.5 s after entry, and the played mark is renewed
        // by then.
        EXPECT_TRUE(playedWithin(kSafe, entered + 7, entered + 8));
        hero.tap("ОК");
        EXPECT_EQ(hero.scene(), "menu");
    }
}

TEST_F(SafeTest, AWrongTryIsListedInColoursOnceTheDialIsBack) {
    const auto code = open(2);
    std::vector<int> swapped = code;
    // The digits of a code are distinct, so exchanging the first two leaves both in the code but
    // out of place, hence yellow, and the other three green.
    std::swap(swapped[0], swapped[1]);
    type(swapped);
    dial();
    world.wait(1000ms);
    key((code[0] + 5) % 10);
    EXPECT_EQ(digitsShown().size(), 5u) << "the keys rest while the dial swings";
    // Together with the second before, 2001 ms from the dial, just past the two seconds after
    // which the keys answer again.
    world.wait(1001ms);
    EXPECT_THAT(digitsShown(),
                testing::ElementsAre(concat("yellow-", swapped[0]), concat("yellow-", swapped[1]),
                                     concat("green-", swapped[2]), concat("green-", swapped[3]),
                                     concat("green-", swapped[4])));

    std::vector<int> none;
    // The code uses five of the ten digits, so exactly five are left to make a try with nothing
    // right in it.
    for (int digit = 0; none.size() < 5; ++digit)
        if (std::ranges::count(code, digit) == 0)
            none.push_back(digit);
    // With the swapped try this makes six. The swapped one falls out of the list, leaving 5 rows
    // of 5 digits, all red.
    for (int attempt = 0; attempt < 5; ++attempt) {
        type(none);
        dial();
        world.wait(2001ms);
    }
    const auto shown = digitsShown();
    EXPECT_EQ(shown.size(), 25u) << "five rows at most";
    EXPECT_EQ(std::ranges::count_if(shown, [](const std::string& name) { return name.starts_with("red-"); }),
              25);
}

TEST_F(SafeTest, BackspaceFreesOneDigitAndRestartAll) {
    open(1);
    type({1, 2});
    backspace();
    // The 1 is still in the entry, so this touch is refused. The 2 was freed by the backspace and
    // is taken again.
    key(1);
    key(2);
    EXPECT_EQ(digitsShown(), (std::vector<std::string>{"green-1", "green-2"}));
    restart();
    EXPECT_TRUE(digitsShown().empty());
    // Four digits are typed but the entry holds three at this difficulty, so the 4 is not taken.
    type({2, 1, 3, 4});
    EXPECT_EQ(digitsShown(), (std::vector<std::string>{"green-2", "green-1", "green-3"}));
}

TEST_F(SafeTest, TheClockRunsOutAtEveryDifficultyAndWarnsOnceAtTenSeconds) {
    const std::pair<int, const char*> clocks[] = {{1, "00:45"}, {2, "01:00"}, {3, "01:30"}};
    for (const auto& [difficulty, start] : clocks) {
        const Coins coins = hero.coins();
        const std::size_t noticed = notices();
        const auto warnings = [&] { return std::ranges::count(hero.audio.log, "timer.mp3"); };
        // The log goes on through all three rounds, so warnings are counted from where each round
        // begins.
        const auto before = warnings();
        open(difficulty);
        EXPECT_EQ(clockShown(), start);
        const auto seconds = std::chrono::seconds(safeRules(difficulty).seconds);
        // Stops 1 ms short of ten seconds before the end, which for 45 s is 34.999 s after entry,
        // to pin the warning to its millisecond.
        world.wait(seconds - 10s - 1ms);
        EXPECT_EQ(warnings(), before);
        world.wait(1ms);
        EXPECT_EQ(clockShown(), "00:10");
        EXPECT_EQ(warnings(), before + 1);
        world.wait(10s - 1ms);
        EXPECT_FALSE(hero.seesKey("time_is_up"));
        world.wait(1ms);
        EXPECT_TRUE(hero.seesKey("time_is_up"));
        EXPECT_EQ(clockShown(), "00:00");
        EXPECT_EQ(notices(), noticed + 1);
        world.wait(3s);
        EXPECT_EQ(hero.scene(), "menu");
        EXPECT_EQ(warnings(), before + 1);
        EXPECT_EQ(hero.coins(), coins);
    }
}

TEST_F(SafeTest, TimeRunsOutEvenOnTheRightCodeAndTheLastStepOutlastsTheScreen) {
    const Coins coins = hero.coins();
    const std::size_t noticed = notices();
    const auto code = open(1);
    // Dialled at 41 s, the right code would show the safe opening by 45.5 s, but the limit of 45 s
    // comes first.
    world.wait(41s);
    type(code);
    dial();
    world.wait(3999ms);
    EXPECT_FALSE(hero.seesKey("time_is_up"));
    world.wait(1ms);
    EXPECT_TRUE(hero.seesKey("time_is_up"));
    EXPECT_EQ(notices(), noticed + 1);
    // The loss itself does not renew the mark, which still holds the time of entry. The last step
    // does so three seconds later, at 48 s, although the player has left by then.
    EXPECT_TRUE(playedAt(kSafe, entered));
    EXPECT_TRUE(hero.back());
    world.wait(2999ms);
    EXPECT_TRUE(playedAt(kSafe, entered));
    hero.open("sections_album");
    world.wait(1ms);
    EXPECT_EQ(hero.scene(), "menu");
    EXPECT_TRUE(playedWithin(kSafe, entered + 47, entered + 48));
    world.wait(1min);
    EXPECT_EQ(hero.coins(), coins);
}

TEST_F(SafeTest, LeavingMidGameGivesNothing) {
    const Coins coins = hero.coins();
    const std::size_t noticed = notices();
    const auto code = open(3);
    type(code);
    dial();
    // The right code is in, but the player leaves before the safe opens. The five minutes let any
    // waiting step run, and still no coins or notice may come.
    world.wait(2s);
    EXPECT_TRUE(hero.back());
    world.wait(5min);
    EXPECT_EQ(hero.scene(), "menu");
    EXPECT_EQ(hero.coins(), coins);
    EXPECT_EQ(notices(), noticed);
}

} // namespace
} // namespace quimbrell::games
