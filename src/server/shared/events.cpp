#include "server/shared/events.h"

#include "server/router.h"

namespace quimbrell::server {
namespace {

// A game remembers the ids that its player dismissed, so ids are never used twice.
// An event for one player has no `expires` until it is first fetched.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL,
        menu_group INTEGER NOT NULL,
        text TEXT NOT NULL,
        expires INTEGER);
    CREATE INDEX IF NOT EXISTS events_by_account ON events (account, expires);
    CREATE INDEX IF NOT EXISTS events_by_expiry ON events (expires);
)";

constexpr AccountId kEverybody = 0;

/// A game drops an event after three days, and would take it for a new one if it were still sent then.
constexpr std::int64_t kLifetime = 3 * kDay;

/// A game ignores a shorter reply, and would not drop its old events while the feed is empty.
constexpr std::size_t kShortestReply = 11;

void add(World& world, AccountId account, const FeedEvent& event, const SqlValue& expires) {
    world.db.run("DELETE FROM events WHERE expires <= ?", world.now);
    world.db.run("INSERT INTO events (account, menu_group, text, expires) VALUES (?, ?, ?, ?)", account,
                 event.group, event.russian, expires);
}

Reply getActualEvents(Call& call) {
    struct Row {
        std::int64_t id;
        int group;
        std::string text;
    };
    const AccountId account = call.account().id;
    call.db.run("UPDATE events SET expires = ? WHERE account = ? AND expires IS NULL", call.now + kLifetime,
                account);
    std::vector<Json> events;
    for (const Row& row : call.db.all<Row>(
             "SELECT id, menu_group, text FROM events WHERE account IN (?, ?) AND expires > ? ORDER BY id",
             account, kEverybody, call.now))
        events.push_back(Json::object({{"server_id", row.id}, {"group", row.group}, {"text", row.text}}));
    Reply reply = Json::array(events);
    reply.response.body.resize(std::max(reply.response.body.size(), kShortestReply), ' ');
    return reply;
}

} // namespace

void addEvents(Router& router) {
    router.tables(kTables);
    router.action(endpoint::kProduct, "getActualEvents", getActualEvents);
}

void announce(World& world, AccountId account, const FeedEvent& event) {
    add(world, account, event, std::nullopt);
}

void announceToAll(World& world, const FeedEvent& event) {
    add(world, kEverybody, event, world.now + kLifetime);
}

} // namespace quimbrell::server
