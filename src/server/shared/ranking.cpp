#include "server/shared/ranking.h"

#include "server/router.h"
#include "server/shared/player_state.h"

#include <bit>

namespace quimbrell::server {
namespace {

// Every version check asks for a rank, and counting all better accounts would take longer than the rest of
// it. So accounts are tallied in bands of similar scores, and only the caller's band is counted row by row.
constexpr const char* kTables = R"(
    CREATE INDEX IF NOT EXISTS accounts_by_score ON accounts (score);
    CREATE TABLE IF NOT EXISTS score_bands (top INTEGER PRIMARY KEY, accounts INTEGER NOT NULL);
)";

/// The highest score of the band. The scores of a band agree in their leading bits.
std::int64_t bandOf(std::int64_t score) {
    constexpr int kLeadingBits = 5;
    const int width = static_cast<int>(std::bit_width(static_cast<std::uint64_t>(score)));
    return score | ((std::int64_t{1} << std::max(width - kLeadingBits, 0)) - 1);
}

void tally(World& world, std::int64_t score, int change) {
    // A score of 0, with which accounts start, is above nobody.
    if (score > 0)
        world.db.run("INSERT INTO score_bands VALUES (?1, ?2) "
                     "ON CONFLICT (top) DO UPDATE SET accounts = accounts + ?2",
                     bandOf(score), change);
}

void keepScore(World& world, AccountId account, const PlayerState& state) {
    // Achievements stay on the device, so they count on the game network's leaderboard only.
    const std::int64_t score = playerScore(state.balance, state.stamps, 0);
    const std::int64_t before = findAccount(world, account).value().score;
    if (score == before)
        return;
    if (bandOf(score) != bandOf(before)) {
        tally(world, before, -1);
        tally(world, score, +1);
    }
    world.db.run("UPDATE accounts SET score = ? WHERE id = ?", score, account);
}

} // namespace

void addRanking(Router& router) {
    router.tables(kTables);
    router.keepFigures(keepScore);
}

std::int64_t rankOf(const World& world, const Account& account) {
    const std::int64_t top = bandOf(account.score);
    return 1 + world.db.number("SELECT sum(accounts) FROM score_bands WHERE top > ?", top) +
           world.db.number("SELECT count(*) FROM accounts WHERE score > ? AND score <= ?", account.score,
                           top);
}

} // namespace quimbrell::server
