// The rules of the sliding puzzle: a square board of pieces, one of them the blank, and the moves into it.
#pragma once

#include "rules/random.h"

#include <chrono>
#include <vector>

namespace quimbrell::games {

struct PuzzleRules {
    int side;
    /// The share of the picture that one cell takes, across and down.
    double cellScale;
    std::int64_t seconds;
};

PuzzleRules puzzleRules(int difficulty);

/// Cells and pieces are numbered in reading order from 0; a piece's number is its home cell. The blank is
/// the piece whose home is the last cell.
class Board {
public:
    /// Solved, to start from.
    explicit Board(int side);

    /// An arrangement that moves can bring home, and that is not home already.
    static Board deal(int side, Random& random);
    /// Any arrangement, as long as it holds every piece once.
    static std::optional<Board> arranged(int side, std::vector<int> pieces);

    int side() const { return side_; }
    int blank() const { return side_ * side_ - 1; }
    int pieceAt(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    int cellOf(int piece) const;

    /// Slides the piece on `cell` into the blank next to it. False when it is not next to the blank.
    bool move(int cell);
    bool solved() const;
    bool solvable() const;

private:
    int side_;
    std::vector<int> cells_;
};

} // namespace quimbrell::games
