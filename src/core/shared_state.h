// What the game remembers in memory. It is a plain value, so that an action that cannot be saved is undone
// here too.
#pragma once

#include "rules/calendar.h"
#include "rules/prices.h"

#include <set>

namespace quimbrell {

constexpr int clientVersion = 2;

/// The settings rows that are read from memory. Whoever writes such a row also sets it here.
struct SettingsCache {
    int max_postmark = 0;
    UnixTime stempel_start = 0;
    int banner_shown = 0;
    int foil_priority = 0;
    int is_moderator = 0;
    std::string userlang = "ru";
};

struct SharedState {
    // --- Account ---
    /// The account that requests speak for; 0 when there is none, or when it must stay silent for this run.
    AccountId userid = 0;
    /// The account that the stored values belong to and are hashed under.
    AccountId account = 0;
    std::string username;
    int userlevel = 1;
    bool is_online = false;
    bool status_connected = false;
    bool status_mobile = false;

    // --- Synchronisation ---
    std::int64_t current_version = 1;
    std::int64_t server_data_version = 1;
    bool stop_bonus = false;
    bool taxBan = false;
    bool ban_warned = false;
    bool showingDialogWindowConnectionInterrupted = false;

    // --- Bonuses and daily limits. The counters start above every limit, until a real count is known ---
    UnixTime last_bonus = 1000;
    Coins last_redeemed_score = 0;
    bool bonus_sent = false;
    int today_outbox = 100;
    Coins today_shopsell = 20000;

    // --- Game network ---
    bool loggedIntoGC = false;
    /// 1 for Game Center, 2 for Google Play games, once a player is loaded.
    std::optional<int> gctype;
    std::string GClogin;
    std::string gc_login_clear;
    std::set<std::string> achievementsList;
    bool scoreIsDue = false;

    // --- Guided tour and preferences ---
    bool tutorial_active = false;
    int tutorial_active_step = 1;
    bool downloadDisabled = false;
    SettingsCache allSettingsArray;
};

} // namespace quimbrell
