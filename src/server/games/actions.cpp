/*
 * Answers the lottery's requests by reading and marking rows in the contests and contest_tickets
 * tables. Each handler first works out which player asks, where that matters, then finds a contest
 * and builds its reply through ok or refused. Nothing here draws winners or fixes rewards: that
 * happens in the contests' settling, and the handlers only report the outcome and mark a reward
 * taken. State lives in the database, so the handlers share nothing else between calls.
 */
#include "server/games/actions.h"

#include "server/core/login.h"
#include "server/games/contests.h"
#include "server/router.h"

namespace quimbrell::server {
namespace {

constexpr std::size_t kLongestDeviceId = 200;
/// The contest's times are written in this zone.
constexpr std::int64_t kContestZone = 2 * kHour;

// Takes the members by value, so putting the response first changes only this copy.
Json ok(Json::Members members) {
    members.insert(members.begin(), {"response", "ok"});
    return Json::object(members);
}

// The answer when the lottery's own rules say no, such as a contest that is over. A request for an
// account that is not the caller's throws Refusal instead.
Reply refused() {
    return Json::object({{"response", "refused"}});
}

// Shifts the moment and then prints it as if it were UTC, so 22:30 UTC reads 00:30 of the next
// day. The shift is fixed and knows no summer time.
std::string contestTime(UnixTime time) {
    return utcText(time + kContestZone);
}

/// The account, when the install that asks plays it. A request without an account sends 0.
std::optional<AccountId> playerOf(const Call& call) {
    const std::int64_t id = call.integer("userid");
    // Leaves before the device is looked at, so a visitor without an account needs none.
    if (id == 0)
        return std::nullopt;
    const std::string device = call.line("device_id", kLongestDeviceId);
    const auto account = call.account("userid");
    if (accountOfDevice(call, device) != account.id)
        throw Refusal(Status::Forbidden, "The install does not play this account.");
    return account.id;
}

AccountId requiredPlayer(const Call& call) {
    const auto player = playerOf(call);
    if (!player)
        throw Refusal(Status::Forbidden, "There is no such account.");
    return *player;
}

std::int64_t ticketCount(const World& world, std::int64_t contest) {
    return world.db.number("SELECT count(*) FROM contest_tickets WHERE contest = ?", contest);
}

// Oldest ticket first; an empty array without a player.
Json ticketNumbers(const World& world, std::int64_t contest, std::optional<AccountId> player) {
    std::vector<Json> numbers;
    if (player)
        for (const std::int64_t id : world.db.all<std::int64_t>(
                 "SELECT id FROM contest_tickets WHERE contest = ? AND player = ? ORDER BY id", contest,
                 *player))
            numbers.emplace_back(id);
    return Json::array(numbers);
}

struct TicketRow {
    std::int64_t id;
    Coins reward;
    bool taken;
};

// One triple per ticket: its number, 1 while a reward waits to be taken, and the reward. Ticket 7
// with 40 coins gives [7, 1, 40], and [7, 0, 40] once taken; a ticket that won nothing gives [7,
// 0, 0].
Json ticketEntries(const World& world, std::int64_t contest, std::optional<AccountId> player) {
    std::vector<Json> entries;
    if (player)
        for (const TicketRow& row : world.db.all<TicketRow>("SELECT id, reward, taken FROM contest_tickets "
                                                            "WHERE contest = ? AND player = ? ORDER BY id",
                                                            contest, *player))
            entries.push_back(Json::array({row.id, row.reward > 0 && !row.taken ? 1 : 0, row.reward}));
    return Json::array(entries);
}

/// A player with a reward still to take from an earlier draw is shown that draw first.
Reply initContest(Call& call) {
    const auto player = playerOf(call);
    const Contest latest = currentContest(call);
    // An aggregate such as min returns a row even when no ticket matches, so having a value is not
    // enough and the contest must also be above 0. The latest contest is left out, so its own
    // untaken rewards do not change its state.
    if (player)
        if (const auto unpaid = call.db.one<std::int64_t>(
                "SELECT min(contest) FROM contest_tickets WHERE player = ? AND reward > 0 AND NOT taken "
                "AND contest < ?",
                *player, latest.id);
            unpaid && *unpaid > 0)
            return ok({{"contest_id", *unpaid}, {"contest_state", "3"}});
    return ok({{"contest_id", latest.id}, {"contest_state", latest.drawn ? "2" : "0"}});
}

Reply getContestStats(Call& call) {
    const auto contest = findContest(call, call.integer("contest_id"));
    const auto player = playerOf(call);
    if (!contest)
        return refused();
    // Worked out from the tickets sold so far, so the figures rise with each sale. Five tickets
    // make a fund of 250: 75 for the first place, 25 for each of the other two, and 25 for a fifth
    // ticket, since 40 would pass a place's prize.
    const ContestPrizes prizes = prizesFor(ticketCount(call, contest->id));
    // A player with three tickets counts once here, while the fund counts all three.
    const std::int64_t players =
        call.db.number("SELECT count(DISTINCT player) FROM contest_tickets WHERE contest = ?", contest->id);
    return ok({{"contest_status", std::string(statusFor(players))},
               {"prize_total", prizes.fund},
               {"grand_prize", prizes.grand_prize},
               {"prize_2_3", prizes.prize_2_3},
               {"prize_each_5", prizes.prize_each_5},
               {"my_tickets", ticketNumbers(call, contest->id, player)},
               {"contest_start", contestTime(contest->starts)},
               {"users_count", players},
               {"contest_end", contestTime(contest->ends)}});
}

Reply buyTicket(Call& call) {
    const AccountId player = requiredPlayer(call);
    const auto contest = latestContest(call);
    // The end is checked as well as the draw, because a contest can be over before it is marked
    // drawn.
    if (!contest || contest->drawn || contest->ends <= call.now)
        return refused();
    // The limit holds for each contest separately.
    const std::int64_t held = call.db.number(
        "SELECT count(*) FROM contest_tickets WHERE contest = ? AND player = ?", contest->id, player);
    if (held >= kMostTickets)
        return refused();
    // Place, reward and taken start at the table's default of 0, and the new id is the ticket's
    // number.
    call.db.run("INSERT INTO contest_tickets (contest, player) VALUES (?, ?)", contest->id, player);
    return ok({{"my_tickets", ticketNumbers(call, contest->id, player)}});
}

Reply getContestResults(Call& call) {
    const auto contest = findContest(call, call.integer("contest_id"));
    const auto player = playerOf(call);
    if (!contest || !contest->drawn)
        return refused();
    Json::Members members{
        {"tickets_total", ticketCount(call, contest->id)},
        {"tickets_count_with_reward",
         call.db.number("SELECT count(*) FROM contest_tickets WHERE contest = ? AND reward > 0",
                        contest->id)},
        {"next_contest_date", contestTime(contest->next)},
        {"my_tickets", ticketEntries(call, contest->id, player)}};
    for (int place = 1; place <= 3; ++place) {
        struct Winner {
            std::string login;
            Coins reward;
        };
        // With fewer than three tickets some places stay empty. Their keys are still sent, with an
        // empty login and a reward of 0.
        const auto winner =
            call.db.one<Winner>("SELECT accounts.login, contest_tickets.reward FROM contest_tickets "
                                "JOIN accounts ON accounts.id = contest_tickets.player "
                                "WHERE contest = ? AND place = ?",
                                contest->id, place);
        members.push_back({concat("winner_", place, "_place_login"), winner ? winner->login : ""});
        members.push_back({concat("winner_", place, "_place_reward"), winner ? winner->reward : 0});
    }
    return ok(members);
}

/// Each reward is paid once, whichever contest is open by then.
Reply takeReward(Call& call) {
    const std::int64_t ticket = call.integer("ticket_id");
    const AccountId player = requiredPlayer(call);
    struct Claim {
        std::int64_t contest;
        Coins reward;
    };
    // Checking and marking are one statement, so a repeated request matches no row and is refused.
    // The player condition keeps anyone from taking the reward of another's ticket.
    const auto claim = call.db.one<Claim>(
        "UPDATE contest_tickets SET taken = 1 WHERE id = ? AND player = ? AND reward > 0 AND NOT taken "
        "RETURNING contest, reward",
        ticket, player);
    if (!claim)
        return refused();
    // Lists the tickets of the contest that the reward came from, which may be older than the
    // latest.
    return ok({{"taken_reward", claim->reward}, {"my_tickets", ticketEntries(call, claim->contest, player)}});
}

} // namespace

// The contests bring the tables that these actions query and the settling that draws and opens
// contests.
void addGameActions(Router& router) {
    addContests(router);
    router.action(endpoint::kLottery, "initContest", initContest);
    router.action(endpoint::kLottery, "getContestStats", getContestStats);
    router.action(endpoint::kLottery, "buyTicket", buyTicket);
    router.action(endpoint::kLottery, "getContestResults", getContestResults);
    router.action(endpoint::kLottery, "takeReward", takeReward);
}

} // namespace quimbrell::server
