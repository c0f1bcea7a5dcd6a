/*
 * Ranks players by the friends they brought in the current UTC month and lets each of the top
 * three claim one random rare foil stamp for it. Both actions take the month from the time of the
 * call and rank through the same standings, so the table and the claim go by one podium. A claim
 * changes the stored state and leaves a row in partner_stamps. The upload hook reads the rows
 * still undelivered, puts the stamp back into uploads that lack it, and closes a row once an
 * upload holds enough copies.
 */
#include "server/exhibitions/partners.h"

#include "server/exhibitions/leader_rows.h"
#include "server/shared/invites.h"
#include "server/shared/player_state.h"

namespace quimbrell::server {
namespace {

// A claimed stamp is added to the stored state, and again to every upload that still lacks it, until one
// holds `count` of it: the count that the state had with it.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS partner_stamps (
        account INTEGER NOT NULL,
        period INTEGER NOT NULL,
        stamp TEXT NOT NULL,
        count INTEGER NOT NULL,
        delivered INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (account, period)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS partner_stamps_due ON partner_stamps (account) WHERE NOT delivered;
)";

constexpr std::size_t kRows = 15;
constexpr std::size_t kPodium = 3;

/// A contest lasts a calendar month, in UTC.
struct Period {
    // The end is the first second of the next month. The start doubles as the key of the month in
    // partner_stamps.
    UnixTime start, end;
};

// A time in December 2024 gives 2024-12-01 00:00:00 to 2025-01-01 00:00:00: month 13 does not
// exist, so December takes the first of the next year.
Period periodOf(UnixTime now) {
    const int year = std::stoi(formatUtc(now, "%Y"));
    const int month = std::stoi(formatUtc(now, "%m"));
    const auto first = [](int y, int m) {
        return parseUtcText(concat(y, "-", m < 10 ? "0" : "", m, "-01 00:00:00")).value();
    };
    return {first(year, month), month == 12 ? first(year + 1, 1) : first(year, month + 1)};
}

// The month is matched by its exact start, so the period must come from periodOf.
std::optional<std::string> claimedStamp(const World& world, AccountId account, const Period& period) {
    return world.db.one<std::string>("SELECT stamp FROM partner_stamps WHERE account = ? AND period = ?",
                                     account, period.start);
}

/// The last stamp that the player claimed, in any month.
std::string personalStamp(const World& world, AccountId account) {
    return world.db
        .one<std::string>("SELECT stamp FROM partner_stamps WHERE account = ? ORDER BY period DESC LIMIT 1",
                          account)
        .value_or("");
}

std::vector<InviteTally> standings(const World& world, const Period& period) {
    std::vector<InviteTally> tallies = inviteTallies(world, period.start, period.end);
    // Dropping accounts that no longer exist moves the players below them up a place, and rowOf
    // relies on it when it takes the account without a check.
    std::erase_if(tallies, [&](const InviteTally& tally) { return !findAccount(world, tally.account); });
    return tallies;
}

// The place counts from 1. Only the first three rows carry a personal stamp, which may date from
// an earlier month.
Json rowOf(const World& world, std::size_t place, const InviteTally& tally) {
    const Account account = findAccount(world, tally.account).value();
    Json::Members figures{{"invites", tally.invites}, {"repost", tally.reposts}};
    if (place <= kPodium)
        figures.emplace_back("personal_stamp", personalStamp(world, tally.account));
    return leaderRow(static_cast<std::int64_t>(place), account.id, account.login, account.lang, figures);
}

Reply partnerRating(Call& call) {
    const auto player = call.accountIfAny();
    const Period period = periodOf(call.now);
    const std::vector<InviteTally> tallies = standings(call, period);
    std::vector<Json> rows;
    Json::Members redemption;
    std::optional<Json> own;
    // The walk goes through all the standings, because the caller's own row is wanted at any
    // place. A player at place 40 gets that row under "user" while the rating stops at 15.
    for (std::size_t index = 0; index < tallies.size(); ++index) {
        const bool mine = player && tallies[index].account == player->id;
        if (index < kRows || mine) {
            const Json row = rowOf(call, index + 1, tallies[index]);
            if (index < kRows)
                rows.push_back(row);
            if (mine)
                own = row;
        }
        // One flag for each podium place that is taken, true only at the caller's own place and
        // only until this month's claim. Without a player `mine` is false, so the claim is not
        // looked up.
        if (index < kPodium)
            redemption.emplace_back(toText(index + 1), mine && !claimedStamp(call, player->id, period));
    }
    // Whole days, rounded down: 36 hours before the end gives 1, and the last day gives 0.
    Json::Members reply{{"rating", Json::numberedList(rows)},
                        {"days_to_go", (period.end - call.now) / kDay},
                        {"redemption", Json::object(redemption)}};
    if (own)
        reply.emplace_back("user", *own);
    return Json::object(reply);
}

/// A foil copy of a rare stamp, once a month for each of the three at the top.
Reply partnerStampRequest(Call& call) {
    const Account player = call.account();
    call.checkHash(concat(call.config.text("tag.partnerStamp"), player.id), player.id);
    const Period period = periodOf(call.now);
    const std::vector<InviteTally> tallies = standings(call, period);
    // With fewer than three players the podium is shorter, since a span may not be cut beyond its
    // size.
    const auto podium = std::span(tallies).first(std::min(kPodium, tallies.size()));
    auto state = loadState(call, player.id);
    if (!state || claimedStamp(call, player.id, period) ||
        std::ranges::none_of(podium, [&](const InviteTally& tally) { return tally.account == player.id; }))
        return Json::object({{"isok", "no"}});

    const auto rare = call.catalogue.stampsWhere(
        [](const Stamp& stamp) { return stamp.type == kRare && stamp.series != kRareSeries; });
    // Stamp 1 stands in when the catalogue has no fitting rare stamp, so pick is not given an
    // empty list.
    const StampUid copy{.stamp = rare.empty() ? 1 : call.random.pick(rare)->id, .foil = kFoil};
    state->addCopy(call, player.id, copy);
    storeState(call, player.id, *state);
    // Counted after addCopy, so the new copy is included. Read before it, the count would already
    // be met by an upload that lacks the stamp.
    const std::int64_t count =
        std::ranges::find(state->stamps, copy.text(), &CopyRow::stamp_unique_id)->count;
    // The primary key of account and month admits one claim a month, backing the check above.
    call.db.run("INSERT INTO partner_stamps (account, period, stamp, count) VALUES (?, ?, ?, ?)", player.id,
                period.start, copy.text(), count);
    return Json::object({{"isok", "ok"}, {"stamp", copy.text()}});
}

struct Delivery {
    std::int64_t period;
    std::string stamp;
    std::int64_t count;
};

/// An upload from a game that has not restored the stamp yet would take it away again.
void keepPartnerStamps(World& world, AccountId account, PlayerState& state) {
    for (const Delivery& due : world.db.all<Delivery>(
             "SELECT period, stamp, count FROM partner_stamps WHERE account = ? AND NOT delivered",
             account)) {
        std::int64_t held = 0;
        for (const CopyRow& row : state.stamps)
            if (row.stamp_unique_id == due.stamp)
                held += row.count;
        // With a count of 3, an upload holding 2 is raised to 3 but the row stays due, as the game
        // itself has not shown the stamp yet. A later upload that arrives with 3 closes it.
        if (held >= due.count)
            world.db.run("UPDATE partner_stamps SET delivered = 1 WHERE account = ? AND period = ?", account,
                         due.period);
        else
            state.addCopy(world, account, *StampUid::parse(due.stamp));
    }
}

} // namespace

// The amendUpload hook receives the uploaded state by reference and changes it in place.
void addPartners(Router& router) {
    router.tables(kTables);
    router.amendUpload(keepPartnerStamps);
    router.action(endpoint::kProduct, "partnerRating", partnerRating);
    router.action(endpoint::kProduct, "partnerStampRequest", partnerStampRequest);
}

} // namespace quimbrell::server
