// The lottery as the client sees it: the contest endpoint's replies read into values, and how they are shown.
#pragma once

#include "core/online/gateway.h"
#include "core/texts.h"

namespace quimbrell::games {

constexpr Coins kTicketPrice = 50;
/// The server's wall-clock times are those of this zone, whatever the device's.
constexpr std::int64_t kContestZone = 2 * kHour;

struct ContestInit {
    std::int64_t contest_id = 0;
    std::string contest_state;
};

struct ContestStats {
    std::string contest_status;
    Coins prize_total = 0, grand_prize = 0, prize_2_3 = 0, prize_each_5 = 0;
    std::vector<std::int64_t> my_tickets;
    std::string contest_start, contest_end;
    std::int64_t users_count = 0;
};

struct TicketEntry {
    std::int64_t number = 0;
    bool takeable = false;
    Coins reward = 0;
};

struct Winner {
    std::string login;
    Coins reward = 0;
};

struct ContestResults {
    std::int64_t tickets_total = 0, tickets_count_with_reward = 0;
    std::array<Winner, 3> winners;
    std::string next_contest_date;
    std::vector<TicketEntry> my_tickets;
};

struct TakenReward {
    Coins taken_reward = 0;
    std::vector<TicketEntry> my_tickets;
};

// Each reads a reply whose `response` is "ok", and nothing else.
std::optional<ContestInit> readContestInit(const Reply& reply);
std::optional<ContestStats> readContestStats(const Reply& reply);
std::optional<std::vector<std::int64_t>> readBoughtTickets(const Reply& reply);
std::optional<ContestResults> readContestResults(const Reply& reply);
std::optional<TakenReward> readTakenReward(const Reply& reply);

/// "#" and the number's last six digits.
std::string ticketLabel(std::int64_t number);

/// How far below its full height the participants gauge is filled; 545 is empty.
int gaugeDrop(std::int64_t users);
constexpr int kEmptyGauge = 545;

/// The days, hours and minutes until the contest ends, on two lines; all zero once it has ended.
std::string remainingText(const Texts& texts, std::string_view contestEnd, UnixTime now);

/// The start as sent, without its seconds, followed by the zone.
std::string startText(std::string_view contestStart);

} // namespace quimbrell::games
