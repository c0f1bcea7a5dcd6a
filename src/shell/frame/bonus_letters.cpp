/*
 * Decides which bonus letters are due and adds them to the player's letters. Both redeem methods
 * compare the shared game state with the current time or balance and send their letters through
 * write. The highest rewarded threshold goes into the guarded settings and, after the commit, into
 * last_redeemed_score_, which from then on outranks the value in the state.
 */
#include "shell/frame/bonus_letters.h"

#include "core/online/sync.h"

namespace quimbrell {
namespace {

constexpr Coins redeemable_scores[] = {50,   100,  300,  500,  700,  900,  1100, 1300, 1500, 1800,
                                       2100, 2300, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000,
                                       6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000};

/// Dated ahead, the daily letter stays at the top of the mailbox for a while.
constexpr std::int64_t kDailyLetterLead = 1000;

} // namespace

bool BonusLetters::redeemDaily() {
    SharedState& state = game_.state;
    const UnixTime now = game_.now();
    // Exactly one day after the last bonus is still too early; the time must be past it.
    if (state.bonus_sent || state.stop_bonus || now <= state.last_bonus + kDay)
        return false;
    write(game_.translation_main["bonus_email1"], now + kDailyLetterLead, kDailyBonus);
    state.bonus_sent = true;
    return true;
}

void BonusLetters::redeemScores(Coins balance) {
    const SharedState& state = game_.state;
    const Texts& texts = game_.translation_main;
    const UnixTime now = game_.now();
    const Coins redeemed = last_redeemed_score_.value_or(state.last_redeemed_score);
    Coins highest = redeemed;
    for (const Coins threshold : redeemable_scores) {
        // With 300 rewarded and a balance of 950, letters go out for 500, 700 and 900. A balance
        // of exactly 900 stops at 700. The table must stay ascending, since the last match becomes
        // the highest.
        if (threshold <= redeemed || threshold >= balance)
            continue;
        write(concat(texts["bonus_email2"], " ", threshold, " ", texts["points"], "."), now, kScoreBonus);
        highest = threshold;
    }
    if (highest == redeemed)
        return;
    game_.settings.setGuarded("last_redeemed_score", highest);
    game_.actions.afterCommit([this, highest] { last_redeemed_score_ = highest; });
    go_sync(game_);
}

void BonusLetters::write(const std::string& text, UnixTime date, const char* kind) {
    game_.letters.add(
        {.user = "Grand Dorvantis", .text = text, .date = date, .origin = "info", .attach_1 = kind});
}

} // namespace quimbrell
