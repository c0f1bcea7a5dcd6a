/*
 * Brings the player's database to the shape that the storage code relies on: first the tables,
 * then a settings row for each predefined name. The order matters, because the rows go into one of
 * those tables. Both steps skip what exists, so running it again keeps the player's values.
 */
#include "core/storage/schema.h"

namespace quimbrell {
namespace {

// IF NOT EXISTS skips a table by its name alone, so a column added here does not reach a database
// that already has the table; that takes a separate ALTER TABLE. `settings.var` is not declared
// unique, so the table itself does not stop two rows from sharing a name. The name "group" is
// quoted because it is an SQL keyword.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS settings (
        id INTEGER PRIMARY KEY AUTOINCREMENT, var TEXT, text TEXT, int INTEGER, date TIMESTAMP, hash TEXT);
    CREATE TABLE IF NOT EXISTS stamps_in_game (
        id INTEGER PRIMARY KEY, stamp INT, stamp_unique_id TEXT, series INT, release_date DATE,
        receive_date INTEGER, placement INTEGER, type INTEGER, hash TEXT);
    CREATE TABLE IF NOT EXISTS stamps_collection (
        id INTEGER PRIMARY KEY, stamp INT, stamp_unique_id TEXT, series INT, placement INTEGER, count INTEGER,
        type INTEGER, hash TEXT);
    CREATE TABLE IF NOT EXISTS completed_series (
        id INTEGER PRIMARY KEY, series INT, date DATETIME, date_end DATETIME,
        series_interrupted INTEGER DEFAULT '0', last_time_money_received DATETIME,
        bonuses_received INT DEFAULT '0', bonuses_total INT, hash TEXT, bonus INT DEFAULT '0');
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY, text TEXT, "group" INT, date DATETIME, server_side INT DEFAULT '0', server_id INT);
    CREATE TABLE IF NOT EXISTS events_deleted (id INTEGER PRIMARY KEY, deleted_item INT);
    CREATE TABLE IF NOT EXISTS messages (
        id INTEGER NOT NULL, type INTEGER NOT NULL, user TEXT, text TEXT, userid INTEGER, date TIMESTAMP,
        status INTEGER NOT NULL, origin TEXT, attach_1 TEXT, attach_2 TEXT, attach_3 TEXT, PRIMARY KEY (id ASC));
    CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY, name TEXT, date TIMESTAMP, date_end DATETIME);
    CREATE TABLE IF NOT EXISTS achievements (id INTEGER PRIMARY KEY, name TEXT, status INT DEFAULT '0');
    CREATE TABLE IF NOT EXISTS gloryhall (
        id INTEGER PRIMARY KEY, name TEXT, type INT, date DATETIME, place INT, hash TEXT, event_type INT);
)";

// clang-format off
constexpr std::string_view predefined_vars[] = {
    "client_version", "balance", "db_version", "last_online", "version", "username", "device_id", "userid",
    "userid_alternate", "user_level", "stempel_id", "stempel_start", "stempel_end", "lottery", "quiz", "safe",
    "fortuna", "events_last_updated", "last_bonus", "download_disabled", "sounds_disabled", "last_redeemed_score",
    "tutorial_active", "rated", "individual_album", "today_outbox", "today_shopsell", "shopsell_date",
    "update_status", "max_postmark", "postmarks_album", "pyatn", "banner_shown", "userlang", "foil_priority",
    "alti_album", "vk", "vkName", "gc_id", "autosell_stamps"};
// clang-format on

} // namespace

void createPlayerTables(Database& db, Settings& settings) {
    db.script(kTables);
    // The list does not cover each name in use: is_moderator is read at start but has no row made
    // here.
    for (const std::string_view var : predefined_vars)
        if (!settings.has(var))
            settings.setRow(var, {});
}

} // namespace quimbrell
