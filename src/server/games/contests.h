// The lottery's contests: one open for tickets, or the last one drawn until the next opens.
#pragma once

#include "rules/prices.h"
#include "server/world.h"

namespace quimbrell::server {

class Router;

constexpr Coins kTicketPrice = 50;
constexpr int kMostTickets = 3;
constexpr std::int64_t kContestLength = kWeek;
/// How long the results of a draw are shown before the next contest opens.
constexpr std::int64_t kResultsShown = kDay;

struct Contest {
    std::int64_t id;
    UnixTime starts;
    UnixTime ends;
    UnixTime next;
    bool drawn;
};

/// What a contest pays, from the fund that its tickets paid, which the rewards together never exceed.
struct ContestPrizes {
    Coins fund;
    Coins grand_prize;
    Coins prize_2_3;
    Coins prize_each_5;
};
ContestPrizes prizesFor(std::int64_t tickets);

/// "iron", "platinum" or "diamond", by the number of players.
std::string_view statusFor(std::int64_t players);

void addContests(Router& router);

std::optional<Contest> findContest(const World& world, std::int64_t id);
std::optional<Contest> latestContest(const World& world);
/// The latest contest, which the first visit to the lottery opens.
Contest currentContest(World& world);

} // namespace quimbrell::server
