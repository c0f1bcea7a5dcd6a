/*
 * Plays the sliding picture through its screen, by taps and by moving the clock on. The fixture
 * learns the deal in advance by drawing from a copy of the hero's random state, a search over
 * boards finds the cells to touch, and each cell is turned into a point on the stage. The tests
 * then check the win, the loss when the time runs out, a slide that straddles that moment, and
 * which touches are taken.
 */
#include "games/puzzle.h"
#include "shell/stamps/stamp_view.h"
#include "tests/games/games_fixture.h"

#include <queue>

namespace quimbrell::games {
namespace {

// One letter for each cell, 'a' plus the piece in it, so equal keys mean equal arrangements and
// solve() can recognise a board it has met. A finished board with a side of three reads
// "abcdefghi".
std::string keyOf(const Board& board) {
    std::string key;
    for (int cell = 0; cell < board.side() * board.side(); ++cell)
        key += static_cast<char>('a' + board.pieceAt(cell));
    return key;
}

/// How far every piece but the blank lies from home, in moves.
int distance(const Board& board) {
    int total = 0;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) {
        const int piece = board.pieceAt(cell);
        // A piece's number is its home cell: piece 5 in cell 0 of a side of three adds 1 row and 2
        // columns. With the blank left out, a move changes the total by exactly one.
        if (piece != board.blank())
            total += std::abs(cell / board.side() - piece / board.side()) +
                     std::abs(cell % board.side() - piece % board.side());
    }
    return total;
}

/// The cells to touch, in order, that bring a board home: a greedy search, which finds a long way quickly.
std::vector<int> solve(const Board& start) {
    struct Step {
        int priority;
        std::string key;
    };
    // A priority queue keeps its greatest element on top, so the comparison is reversed to bring
    // out the lowest priority.
    const auto later = [](const Step& a, const Step& b) { return a.priority > b.priority; };
    std::priority_queue<Step, std::vector<Step>, decltype(later)> open(later);
    // Holds the board before and the cell touched for each board reached, and so also tells which
    // boards were already seen. The start has -1, where the walk back stops.
    std::map<std::string, std::pair<std::string, int>> cameFrom{{keyOf(start), {"", -1}}};
    std::map<std::string, Board> boards{{keyOf(start), start}};
    std::map<std::string, int> depth{{keyOf(start), 0}};
    open.push({distance(start), keyOf(start)});
    while (!open.empty()) {
        const std::string at = open.top().key;
        open.pop();
        const Board board = boards.at(at);
        if (board.solved()) {
            std::vector<int> moves;
            for (std::string step = at; cameFrom.at(step).second >= 0; step = cameFrom.at(step).first)
                moves.insert(moves.begin(), cameFrom.at(step).second);
            return moves;
        }
        for (int cell = 0; cell < board.side() * board.side(); ++cell) {
            Board next = board;
            // A refused touch must not be recorded, so the move comes first. A board already known
            // keeps the first way found to it.
            if (!next.move(cell) || !cameFrom.emplace(keyOf(next), std::pair(at, cell)).second)
                continue;
            const int steps = depth.at(at) + 1;
            depth.emplace(keyOf(next), steps);
            boards.emplace(keyOf(next), next);
            // Whole-number division makes the way behind count little: 9 steps with distance 4
            // give 2 + 12 = 14.
            open.push({steps / 4 + 3 * distance(next), keyOf(next)});
        }
    }
    return {};
}

class PuzzleTest : public GamesTest {
protected:
    /// Opens the puzzle, and says how it is dealt: the first thing that it draws.
    Board open(int difficulty) {
        // Copied before the game opens, because the deal there advances hero.random.
        Random copy = hero.random;
        const Board board = Board::deal(puzzleRules(difficulty).side, copy);
        hero.open("pyatn", {{"difficulty", difficulty}});
        entered = hero.game().now();
        return board;
    }

    /// The middle of a cell of the board, which lies where the whole picture would.
    Point cell(int difficulty, int index) {
        const PuzzleRules rules = puzzleRules(difficulty);
        const Size frame{kStampFrame.height, kStampFrame.width};
        const Size size{frame.width * rules.cellScale, frame.height * rules.cellScale};
        const Point centre = hero.stage().area().center();
        // Offsets count from the middle of the board: with a side of four, column 0 lies 1.5
        // widths to the left. Dividing by 2.0 keeps that half.
        return centre + Point((index % rules.side - (rules.side - 1) / 2.0) * size.width,
                              (index / rules.side - (rules.side - 1) / 2.0) * size.height);
    }

    UnixTime entered = 0;
};

TEST_F(PuzzleTest, PuttingThePictureTogetherInTimeWinsItsStampAtEveryDifficulty) {
    for (const int difficulty : {1, 2, 3}) {
        const Coins coins = hero.coins();
        const auto before = collection();
        const std::size_t noticed = notices();
        const Board board = open(difficulty);
        EXPECT_TRUE(playedAt(kPuzzle, entered));
        const std::vector<int> moves = solve(board);
        ASSERT_FALSE(moves.empty());
        // Each move takes 100 ms below, so a limit of 180 s admits at most 1799 moves.
        ASSERT_LT(moves.size() * 100ms, std::chrono::seconds(puzzleRules(difficulty).seconds));
        for (const int move : moves) {
            hero.tap(cell(difficulty, move));
            world.wait(100ms);
        }
        EXPECT_FALSE(hero.seesPicture("service-window2"));
        world.wait(2000ms);
        ASSERT_TRUE(hero.seesPicture("service-window2"));
        EXPECT_EQ(hero.coins(), coins + prizeFor(difficulty).coins);
        const auto copy = gained(before);
        ASSERT_TRUE(copy);
        const Stamp* const stamp = stampOf(*copy);
        EXPECT_EQ(stamp->type, prizeFor(difficulty).stampType);
        EXPECT_TRUE(stamp->orientation == 2 || stamp->orientation == 4);
        EXPECT_NE(stamp->chance, 3);
        EXPECT_EQ(notices(), noticed + 1);
        EXPECT_TRUE(playedWithin(kPuzzle, entered, hero.game().now()));
        // As long as the longest limit, 600 s, so a clock still running would have ended the game
        // at any difficulty.
        world.wait(10min);
        EXPECT_TRUE(hero.seesPicture("service-window2")) << "a solve stops the clock";
        EXPECT_FALSE(hero.sees("Проиграл"));
        hero.tap("ОК");
        EXPECT_EQ(hero.scene(), "menu");
    }
}

TEST_F(PuzzleTest, TheTimeRunsOutAtEveryDifficultyAndTheLastStepOutlastsTheScreen) {
    const std::int64_t seconds[] = {180, 360, 600};
    for (const int difficulty : {1, 2, 3}) {
        const Coins coins = hero.coins();
        const std::size_t noticed = notices();
        open(difficulty);
        // Waiting the whole limit is not yet a loss: the clock still shows one second, and the end
        // comes 1 ms later.
        world.wait(std::chrono::seconds(seconds[difficulty - 1]));
        EXPECT_FALSE(hero.sees("Проиграл"));
        EXPECT_TRUE(hero.sees("00:01"));
        world.wait(1ms);
        EXPECT_TRUE(hero.sees("Проиграл"));
        EXPECT_EQ(notices(), noticed + 1);
        // The first round goes to another screen and lets the delayed step bring the menu. The
        // others leave by the button, then wait so that this step is over before the next game
        // opens.
        if (difficulty == 1) {
            hero.open("sections_album");
            world.wait(3s);
            EXPECT_EQ(hero.scene(), "menu") << "the lost game's last step still opens the menu";
        } else {
            hero.tap("ОК");
            EXPECT_EQ(hero.scene(), "menu");
            world.wait(3s);
        }
        // The lower bound is later than the loss itself, so the mark must have been set again by
        // the last step.
        EXPECT_TRUE(playedWithin(kPuzzle, entered + seconds[difficulty - 1] + 3, hero.game().now()));
        EXPECT_EQ(hero.coins(), coins);
    }
}

TEST_F(PuzzleTest, ASlideThatEndsAfterTheTimeRanOutDoesNotWin) {
    const Coins coins = hero.coins();
    const auto before = collection();
    const std::size_t noticed = notices();
    const Board board = open(1);
    const std::vector<int> moves = solve(board);
    ASSERT_FALSE(moves.empty());
    Millis elapsed{0};
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        hero.tap(cell(1, moves[i]));
        world.wait(100ms);
        elapsed += 100ms;
    }
    // The time runs out 180.001 s after entry, halfway through the last slide.
    world.wait(180s + 1ms - 50ms - elapsed);
    EXPECT_FALSE(hero.sees("Проиграл"));
    // Touched at 179.951 s, so the slide ends at 180.051 s, after the loss at 180.001 s.
    hero.tap(cell(1, moves.back()));
    world.wait(100ms);
    EXPECT_TRUE(hero.sees("Проиграл"));
    world.wait(2500ms);
    EXPECT_FALSE(hero.seesPicture("service-window2"));
    EXPECT_EQ(hero.coins(), coins);
    EXPECT_EQ(collection(), before);
    EXPECT_EQ(notices(), noticed + 1);
    world.wait(1s);
    EXPECT_EQ(hero.scene(), "menu");
}

TEST_F(PuzzleTest, OnlyAPieceBesideTheBlankMovesAndNotDuringASlide) {
    const Board board = open(2);
    const int side = board.side();
    const int blank = board.cellOf(board.blank());
    const int row = blank / side, column = blank % side;
    const int otherRow = row ? row - 1 : row + 1;
    const int otherColumn = column ? column - 1 : column + 1;
    // A blank in column 1 takes column 3, so the board needs a side of at least four.
    const int farColumn = column >= 2 ? column - 2 : column + 2;
    const auto positions = [&] {
        std::vector<Point> at;
        for (const VisibleObject& object : visibleObjects(hero.stage()))
            if (object.picture.find("stamps/stamp") != std::string::npos)
                at.push_back(object.bounds.center());
        return at;
    };
    const auto start = positions();
    for (const int untouchable : {blank, otherRow * side + otherColumn, row * side + farColumn})
        hero.tap(cell(2, untouchable));
    world.wait(200ms);
    EXPECT_EQ(positions(), start) << "the blank, a diagonal piece and one two away stay";

    hero.tap(cell(2, row * side + otherColumn));
    world.wait(50ms);
    // The sliding piece is on its way to this cell. Were the touch kept for later, the piece would
    // go back and the positions would equal the start again.
    hero.tap(cell(2, blank));
    world.wait(200ms);
    const auto moved = positions();
    EXPECT_NE(moved, start);
    hero.tap(cell(2, blank));
    world.wait(200ms);
    EXPECT_EQ(positions(), start) << "the touch during the slide was not taken, this one is";
}

} // namespace
} // namespace quimbrell::games
