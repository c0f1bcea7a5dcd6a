/*
 * Picks the small games' prizes, formats their times and writes their cooldowns. The state lives
 * in the Game passed in. startGame writes the cooldown row and endGame writes it again, so the
 * wait runs from the end of a finished game but from the entry to an abandoned one.
 */
#include "games/model.h"

namespace quimbrell::games {
namespace {

// Indexed by difficulty minus one, so the order matters: difficulty 2 pays 50 coins and a kSpecial
// copy.
constexpr Prize kPrizes[] = {{35, kRegular}, {50, kSpecial}, {70, kSpecial}};
constexpr int kScarce = 3;

std::string twoDigits(std::int64_t value) {
    return value < 10 ? concat("0", value) : toText(value);
}

} // namespace

int difficultyOf(const Params& params) {
    return std::clamp(params.integer("difficulty", kLowestDifficulty), kLowestDifficulty, kHighestDifficulty);
}

Prize prizeFor(int difficulty) {
    return kPrizes[std::clamp(difficulty, kLowestDifficulty, kHighestDifficulty) - 1];
}

std::int64_t remainingTime(std::int64_t lastPlayed, UnixTime now) {
    return lastPlayed + kCooldown - now;
}

std::string hoursText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return concat(twoDigits(seconds / 3600), ":", twoDigits(seconds / 60 % 60), ":", twoDigits(seconds % 60));
}

std::string minutesText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return concat(twoDigits(seconds / 60), ":", twoDigits(seconds % 60));
}

std::string drawPrizeCopy(const Catalogue& catalogue, Random& random, int type,
                          const std::function<bool(const Stamp&)>& test) {
    // An empty `test` must be checked for first, since calling an empty std::function throws.
    const auto stamps = catalogue.stampsWhere([&](const Stamp& stamp) {
        return stamp.type == type && stamp.chance != kScarce && (!test || test(stamp));
    });
    return stamps.empty() ? "" : plainUid(random.pick(stamps)->id);
}

std::int64_t lastPlayed(const Game& game, const GameKind& kind) {
    return game.settings.integer(kind.cooldownRow);
}

void startGame(Game& game, const GameKind& kind) {
    game.version.incr_version();
    stampCooldown(game, kind);
}

void stampCooldown(Game& game, const GameKind& kind) {
    game.settings.setGuarded(kind.cooldownRow, game.now());
}

void endGame(Game& game, const GameKind& kind) {
    stampCooldown(game, kind);
    game.events.sendGameNotification(kind.notification);
}

// An empty uid, as drawPrizeCopy returns when no stamp fits, still pays the coins. The version
// rises last, after both changes.
void payPrize(Game& game, Coins coins, const std::string& uid) {
    game.wallet.add(coins);
    if (!uid.empty())
        game.collection.addStamp(uid, 1);
    game.version.incr_version();
}

} // namespace quimbrell::games
