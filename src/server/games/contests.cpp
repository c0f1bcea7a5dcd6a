#include "server/games/contests.h"

#include "server/router.h"
#include "server/shared/events.h"

namespace quimbrell::server {
namespace {

// A ticket's id is its number. Its reward is fixed by the draw; `taken` marks it paid.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS contests (
        id INTEGER PRIMARY KEY,
        starts INTEGER NOT NULL,
        ends INTEGER NOT NULL,
        next INTEGER NOT NULL,
        drawn INTEGER NOT NULL DEFAULT 0);

    CREATE TABLE IF NOT EXISTS contest_tickets (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        contest INTEGER NOT NULL,
        player INTEGER NOT NULL,
        place INTEGER NOT NULL DEFAULT 0,
        reward INTEGER NOT NULL DEFAULT 0,
        taken INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS contest_tickets_by_contest ON contest_tickets (contest);
    CREATE INDEX IF NOT EXISTS contest_tickets_by_player ON contest_tickets (player, contest);
)";

constexpr int kGrandPercent = 30;
constexpr int kPlacePercent = 10;
/// What every fifth ticket wins, unless the places of a small contest win less: a lesser prize never passes
/// a place's.
constexpr Coins kEachFifth = 40;
constexpr int kFifth = 5;
constexpr int kPlaces = 3;

void openContest(World& world) {
    world.db.run("INSERT INTO contests (starts, ends, next) VALUES (?, ?, ?)", world.now,
                 world.now + kContestLength, world.now + kContestLength + kResultsShown);
    announceToAll(world, kLotteryStarted);
}

/// Three tickets take the places, and every fifth ticket bought that took none gets its own prize.
void draw(World& world, const Contest& contest) {
    const auto tickets = world.db.all<std::int64_t>(
        "SELECT id FROM contest_tickets WHERE contest = ? ORDER BY id", contest.id);
    const ContestPrizes prizes = prizesFor(std::ssize(tickets));
    std::vector<std::int64_t> drawn = tickets;
    world.random.shuffle(drawn);
    for (int place = 1; place <= kPlaces && place <= std::ssize(drawn); ++place)
        world.db.run("UPDATE contest_tickets SET place = ?, reward = ? WHERE id = ?", place,
                     place == 1 ? prizes.grand_prize : prizes.prize_2_3,
                     drawn[static_cast<std::size_t>(place - 1)]);
    for (std::size_t i = kFifth - 1; i < tickets.size(); i += kFifth)
        world.db.run("UPDATE contest_tickets SET reward = ? WHERE id = ? AND place = 0", prizes.prize_each_5,
                     tickets[i]);
    world.db.run("UPDATE contests SET drawn = 1 WHERE id = ?", contest.id);
    announceToAll(world, kLotteryEnded);
}

/// Contests begin with the first visit to the lottery, and then follow one another.
void settleContests(World& world) {
    const auto latest = latestContest(world);
    if (!latest)
        return;
    if (!latest->drawn && latest->ends <= world.now)
        draw(world, *latest);
    if (latest->next <= world.now)
        openContest(world);
}

} // namespace

ContestPrizes prizesFor(std::int64_t tickets) {
    const Coins fund = tickets * kTicketPrice;
    const Coins place = fund * kPlacePercent / 100;
    return {fund, fund * kGrandPercent / 100, place, std::min(kEachFifth, place)};
}

std::string_view statusFor(std::int64_t players) {
    if (players < 500)
        return "iron";
    return players < 1500 ? "platinum" : "diamond";
}

std::optional<Contest> findContest(const World& world, std::int64_t id) {
    return world.db.one<Contest>("SELECT id, starts, ends, next, drawn FROM contests WHERE id = ?", id);
}

std::optional<Contest> latestContest(const World& world) {
    return world.db.one<Contest>(
        "SELECT id, starts, ends, next, drawn FROM contests ORDER BY id DESC LIMIT 1");
}

Contest currentContest(World& world) {
    if (const auto latest = latestContest(world))
        return *latest;
    openContest(world);
    return latestContest(world).value();
}

void addContests(Router& router) {
    router.tables(kTables);
    router.settle(settleContests);
}

} // namespace quimbrell::server
