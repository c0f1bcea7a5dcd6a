/*
 * Moves the account and its values between the settings rows and the shared state. At start the
 * account is settled first, because the guarded rows are hashed under it; after that each value is
 * taken from its row if the check holds. The setters change the state and the row together, and
 * must use the same hash form as the matching read.
 */
#include "core/storage/stored_state.h"

namespace quimbrell {
namespace {

// Hashes the account where a guarded number would have its value, so Settings::guarded() cannot
// read this row.
std::string tourHash(const Game& game) {
    return game.hashes.enhash(game.state.account, game.hashes.tag("stored.tutorial_active"));
}

void storeAlternateId(Game& game, AccountId account) {
    game.settings.setRow("userid_alternate", {.integer = account, .hash = game.hashes.enhashfake(account)});
}

/// The second row keeps the account when the install id, and with it the first row's hash, has changed.
AccountId restoreAccountId(Game& game) {
    // A valid first row is copied over the second, and the answer is then taken from the second
    // alone. If the first holds 42 with a good hash, the second becomes 42 and 42 is returned. If
    // the first fails, the second still counts when its own hash holds; otherwise the result is 0,
    // meaning no account.
    const SettingsRow first = game.settings.row("userid");
    if (first.integer > 0 && first.hash == game.hashes.enhashdid(first.integer))
        storeAlternateId(game, first.integer);
    const SettingsRow second = game.settings.row("userid_alternate");
    return second.integer > 0 && second.hash == game.hashes.enhashfake(second.integer) ? second.integer : 0;
}

SettingsCache readSettingsCache(const Game& game) {
    const Settings& settings = game.settings;
    const SettingsRow moderator = settings.row("is_moderator");
    // This row is hashed over its tag alone, so it is checked here instead of through guarded(). A
    // failed check reads as 0.
    const bool isModerator = moderator.hash == game.hashes.enhash(game.hashes.tag("stored.is_moderator"));
    SettingsCache cache{.max_postmark = static_cast<int>(settings.integer("max_postmark")),
                        .stempel_start = settings.integer("stempel_start"),
                        .banner_shown = static_cast<int>(settings.integer("banner_shown")),
                        .foil_priority = static_cast<int>(settings.integer("foil_priority")),
                        .is_moderator = isModerator ? static_cast<int>(moderator.integer) : 0};
    // An empty text leaves the default of SettingsCache in place.
    if (const std::string country = settings.text("userlang"); !country.empty())
        cache.userlang = country;
    return cache;
}

} // namespace

void restoreStoredState(Game& game) {
    SharedState& state = game.state;
    const Settings& settings = game.settings;

    for (std::string& name : game.db_storage.all<std::string>("SELECT name FROM achievements"))
        state.achievementsList.insert(std::move(name));
    // Must stay ahead of the reads below, which compute their hashes with state.account.
    state.userid = state.account = restoreAccountId(game);
    state.allSettingsArray = readSettingsCache(game);
    state.downloadDisabled = settings.integer("download_disabled") != 0;

    state.username = game.purify_name(settings.guardedText("username", "").value_or(""));
    state.userlevel = static_cast<int>(settings.guardedPositive("user_level").value_or(state.userlevel));
    state.last_redeemed_score =
        settings.guardedPositive("last_redeemed_score").value_or(state.last_redeemed_score);
    // For the two daily totals a stored 0 is a real value; guardedPositive() would drop it in
    // favour of what the state held before.
    state.today_outbox = static_cast<int>(settings.guarded("today_outbox").value_or(state.today_outbox));
    state.today_shopsell = settings.guarded("today_shopsell").value_or(state.today_shopsell);
    state.current_version = settings.guardedPositive("version").value_or(state.current_version);
    state.last_bonus = settings.guardedPositive("last_bonus").value_or(state.last_bonus);

    const SettingsRow tour = settings.row("tutorial_active");
    state.tutorial_active = tour.integer > 0 && tour.hash == tourHash(game);
    // Has no row of its own, but follows from the letters kept.
    state.bonus_sent = game.letters.hasUnpaidDailyBonus();
}

// Rows guarded under a former account stop matching after this, so values that should carry over
// must be stored again.
void storeAccountId(Game& game, AccountId account) {
    game.state.userid = game.state.account = account;
    game.settings.setRow("userid", {.integer = account, .hash = game.hashes.enhashdid(account)});
    // The second row wins at start, so it must never go on naming an account that was left.
    storeAlternateId(game, account);
}

void setUsername(Game& game, const std::string& name) {
    game.state.username = game.purify_name(name);
    // The prefix must be the one restoreStoredState() reads with, or the name is lost at the next
    // start.
    game.settings.setGuardedText("username", "", game.state.username);
}

void setTourActive(Game& game, bool active) {
    game.state.tutorial_active = active;
    game.settings.setRow("tutorial_active", {.integer = active, .hash = tourHash(game)});
}

} // namespace quimbrell
