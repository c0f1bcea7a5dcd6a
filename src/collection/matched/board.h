// A matched series: eight pieces which, once all are held, are traded for the stamp that they make up.
#pragma once

#include "core/game.h"

namespace quimbrell::collection {

constexpr std::size_t kPieces = 8;

struct Piece {
    int stamp = 0; ///< 0 when the catalogue has none for this place
    /// The copy of the oldest row in each finish; empty where there is none.
    std::array<std::string, 3> byFinish;

    bool held() const { return !finest().empty(); }
    /// Both are empty for a piece that is not held.
    std::string finest() const;
    std::string plainest() const;
};

using Board = std::array<Piece, kPieces>;

struct Trade {
    std::vector<std::string> pieces;
    int finish = kPlain;
};

/// The newest first.
std::vector<const Series*> matchedSeries(const Catalogue& catalogue);

Board readBoard(const Game& game, const Series& series);

/// The finest finish in which all pieces are held, else the plainest copy of each for a plain result.
std::optional<Trade> tradeOf(const Board& board);

/// Trades the board as it stands now, and gives the new copy. Nothing changes when a piece is missing.
std::optional<std::string> tradeBoard(Game& game, const Series& series);

} // namespace quimbrell::collection
