// What the small games share: their cooldown rows, difficulties, prizes and the notice that a game is open
// again.
#pragma once

#include "core/game.h"

namespace quimbrell::games {

/// A game can be played once in this many seconds.
constexpr std::int64_t kCooldown = 10800;

struct GameKind {
    std::string_view scene;
    /// The settings row that holds the time of the last play.
    std::string_view cooldownRow;
    std::string_view notification;
};

inline constexpr GameKind kShellGame{"ugadayka", "lottery", "ugadayka"};
inline constexpr GameKind kQuiz{"millionaire", "quiz", "millionaire"};
inline constexpr GameKind kSafe{"safe", "safe", "safe"};
inline constexpr GameKind kWheel{"wheel", "fortuna", "fortuna"};
inline constexpr GameKind kPuzzle{"pyatn", "pyatn", "pyatn"};

/// The games whose rows the offer to reopen every game clears.
inline constexpr std::array kAllGames{kShellGame, kQuiz, kSafe, kPuzzle, kWheel};

struct Prize {
    Coins coins;
    int stampType;
};

constexpr int kLowestDifficulty = 1;
constexpr int kHighestDifficulty = 3;

/// Difficulty 1 (novice), 2 (pro) or 3 (expert); anything else counts as the nearest of them.
int difficultyOf(const Params& params);
Prize prizeFor(int difficulty);

/// Seconds until the game opens again: it is locked while this is 1 or more.
std::int64_t remainingTime(std::int64_t lastPlayed, UnixTime now);
/// Hours, minutes and seconds, each of at least two digits: "02:30:05".
std::string hoursText(std::int64_t seconds);
/// Minutes and seconds: "01:30".
std::string minutesText(std::int64_t seconds);

/// A plain copy of a random stamp of the type that is not scarce and passes `test`; empty when none does.
std::string drawPrizeCopy(const Catalogue& catalogue, Random& random, int type,
                          const std::function<bool(const Stamp&)>& test = {});

/// The time of the game's last play as the hub reads it, without its hash.
std::int64_t lastPlayed(const Game& game, const GameKind& kind);

// --- What every game does with the model ---

/// On entry: the cooldown runs from now, whatever follows.
void startGame(Game& game, const GameKind& kind);
/// The cooldown row is written anew with the current time.
void stampCooldown(Game& game, const GameKind& kind);
/// At the end of a game, won or lost: the row again, and the notice that comes when the game opens.
void endGame(Game& game, const GameKind& kind);
/// Coins and a copy, then the data version.
void payPrize(Game& game, Coins coins, const std::string& uid);

} // namespace quimbrell::games
