/*
 * Keeps one row for each inviter, invited player and kind, and sums those rows per inviter over a
 * stretch of time.
 */
#include "server/shared/invites.h"

#include "server/router.h"

namespace quimbrell::server {

void addInvites(Router& router) {
    router.tables(R"(
        CREATE TABLE IF NOT EXISTS invites (
            inviter INTEGER NOT NULL,
            invited INTEGER NOT NULL,
            kind INTEGER NOT NULL,
            date INTEGER NOT NULL,
            PRIMARY KEY (inviter, invited, kind)) WITHOUT ROWID;
        CREATE INDEX IF NOT EXISTS invites_by_date ON invites (date);
    )");
}

bool recordInvite(World& world, InviteKind kind, AccountId inviter, AccountId invited) {
    // A repeat meets the primary key and is ignored, so no row changes and the first date stands.
    // The kind is part of the key, so one friend can count once as an invite and once as a repost.
    return inviter != invited && world.db.run("INSERT OR IGNORE INTO invites VALUES (?, ?, ?, ?)", inviter,
                                              invited, kind, world.now) > 0;
}

std::vector<InviteTally> inviteTallies(const World& world, UnixTime start, UnixTime end) {
    // A comparison is 1 or 0 in SQLite, so each SUM counts the rows of one kind.
    return world.db.all<InviteTally>(
        "SELECT inviter, SUM(kind = ?) AS invites, SUM(kind = ?) AS reposts FROM invites "
        "WHERE date >= ? AND date < ? GROUP BY inviter "
        "ORDER BY invites DESC, reposts DESC, MAX(date), inviter",
        InviteKind::Invite, InviteKind::Repost, start, end);
}

} // namespace quimbrell::server
