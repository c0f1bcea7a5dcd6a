/*
 * Keeps a sliding board in one vector, where the index is the cell and the value is the piece.
 * Boards start as a permutation of 0 to side * side - 1 and moves only swap two entries, which the
 * solved and parity tests rely on. Dealing repeats a random draw until those tests accept it.
 */
#include "games/puzzle.h"

#include <algorithm>
#include <cstdlib>

namespace quimbrell::games {
namespace {

constexpr PuzzleRules kRules[] = {{3, 0.33, 180}, {4, 0.25, 360}, {5, 0.2, 600}};

} // namespace

PuzzleRules puzzleRules(int difficulty) {
    return kRules[std::clamp(difficulty, 1, 3) - 1];
}

Board::Board(int side) : side_(side), cells_(static_cast<std::size_t>(side * side)) {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i] = static_cast<int>(i);
}

Board Board::deal(int side, Random& random) {
    Board board(side);
    // The side must be at least 2: a single cell is always solved, so the loop would not end.
    do {
        std::vector<int> pool = board.cells_;
        std::ranges::sort(pool);
        for (int& cell : board.cells_) {
            const auto drawn = pool.begin() + random.between(0, std::ssize(pool) - 1);
            cell = *drawn;
            pool.erase(drawn);
        }
    } while (board.solved() || !board.solvable());
    return board;
}

std::optional<Board> Board::arranged(int side, std::vector<int> pieces) {
    Board board(side);
    std::vector<int> sorted = pieces;
    std::ranges::sort(sorted);
    // The fresh board still holds 0, 1, 2 and so on, so one comparison catches a wrong count, a
    // duplicate and a foreign number.
    if (sorted != board.cells_)
        return std::nullopt;
    board.cells_ = std::move(pieces);
    return board;
}

int Board::cellOf(int piece) const {
    return static_cast<int>(std::ranges::find(cells_, piece) - cells_.begin());
}

bool Board::move(int cell) {
    if (cell < 0 || cell >= std::ssize(cells_))
        return false;
    const int empty = cellOf(blank());
    const int rows = std::abs(cell / side_ - empty / side_);
    const int columns = std::abs(cell % side_ - empty % side_);
    // On a side of 3, cells 2 and 3 are one row and two columns apart, giving 3, so rows do not
    // wrap; the blank itself gives 0.
    if (rows + columns != 1)
        return false;
    std::swap(cells_[static_cast<std::size_t>(cell)], cells_[static_cast<std::size_t>(empty)]);
    return true;
}

bool Board::solved() const {
    return std::ranges::is_sorted(cells_);
}

/// Every move swaps the blank with a neighbour, so the parity of the arrangement and that of the blank's
/// distance from home change together.
bool Board::solvable() const {
    int inversions = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i)
        for (std::size_t j = i + 1; j < cells_.size(); ++j)
            inversions += cells_[i] > cells_[j];
    const int empty = cellOf(blank());
    // One move from home on a side of 3, the blank is in cell 7: one inversion, distance 1, both
    // odd.
    const int distance = (side_ - 1 - empty / side_) + (side_ - 1 - empty % side_);
    return inversions % 2 == distance % 2;
}

} // namespace quimbrell::games
