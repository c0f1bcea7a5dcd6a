/*
 * Keeps each player's trophies in one table and lists them, newest first. award fills the table
 * from the server's side, and getTrophies is the action by which a game reads it. Both titles are
 * stored, so the language is chosen only when the list is sent.
 */
#include "server/shared/trophies.h"

#include "server/router.h"

namespace quimbrell::server {
namespace {

constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS trophies (
        account INTEGER NOT NULL,
        event_type INTEGER NOT NULL,
        event INTEGER NOT NULL,
        place INTEGER NOT NULL,
        type INTEGER NOT NULL,
        name TEXT NOT NULL,
        en TEXT NOT NULL,
        date INTEGER NOT NULL,
        PRIMARY KEY (account, event_type, event)) WITHOUT ROWID;
)";

/// The list is sent whatever `trophies_count` says: an equal count may hide another language or account.
Reply getTrophies(Call& call) {
    const auto account = call.accountIfAny();
    const Language language = call.language();
    // A caller without an account gets an `update` of 0 and an empty list, not an error. With an
    // account it is 1, even if there are no trophies yet.
    if (!account)
        return Json::object({{"update", 0}, {"trophies", Json::array()}});
    std::vector<Json> trophies;
    for (const Trophy& trophy : call.db.all<Trophy>("SELECT event_type, event, place, type, name, en, date "
                                                    "FROM trophies WHERE account = ? ORDER BY date DESC",
                                                    account->id))
        trophies.push_back(Json::object({{"name", nameOf(trophy, language)},
                                         {"date", utcText(trophy.date)},
                                         {"type", trophy.type},
                                         {"place", trophy.place},
                                         {"event", trophy.event},
                                         {"event_type", static_cast<int>(trophy.event_type)}}));
    return Json::object({{"update", 1}, {"trophies", Json::array(trophies)}});
}

} // namespace

void addTrophies(Router& router) {
    router.tables(kTables);
    router.query(endpoint::kProduct, "getTrophies", getTrophies);
}

void award(World& world, AccountId winner, const Trophy& trophy) {
    // The key is the account, the kind of event and the event, so the first award stands: after a
    // third place, a first place for the same event changes nothing.
    world.db.run("INSERT OR IGNORE INTO trophies VALUES (?, ?, ?, ?, ?, ?, ?, ?)", winner, trophy.event_type,
                 trophy.event, trophy.place, trophy.type, trophy.name, trophy.en, trophy.date);
}

} // namespace quimbrell::server
