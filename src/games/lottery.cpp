/*
 * Turns the contest endpoint's replies into plain values, and ticket numbers, user counts and
 * times into what the player sees. Each reader passes its reply through okObject first and gives
 * nullopt when that refuses it. Within an accepted reply the readers are lenient: a missing number
 * becomes 0, a missing text becomes empty and malformed list items are dropped. The taken reward
 * is the exception, since without a valid amount the whole reply is refused. The functions keep no
 * state between calls, and the current time is passed in.
 */
#include "games/lottery.h"

#include <cmath>

namespace quimbrell::games {
namespace {

constexpr std::int64_t kLabelDigits = 6;

// Returns the parsed value itself, so a reader owns it and can hold references into it while
// building its result.
std::optional<Json> okObject(const Reply& reply) {
    const Json json = reply.json();
    if (!json.isObject() || json["response"].text() != "ok")
        return std::nullopt;
    return json;
}

// An absent or non-integer field reads as 0, so callers cannot tell it from a real zero.
Coins number(const Json& json, std::string_view key) {
    return json[key].integer().value_or(0);
}

std::vector<std::int64_t> numbers(const Json& list) {
    std::vector<std::int64_t> read;
    for (const Json& item : list.items())
        if (const auto value = item.integer())
            read.push_back(*value);
    return read;
}

// Each item is a list of number, flag and reward: [123, 1, 50] is ticket 123, takeable, worth 50.
// Items with fewer than three fields or no integer number are skipped; a flag other than 1 means
// not takeable.
std::vector<TicketEntry> entries(const Json& list) {
    std::vector<TicketEntry> read;
    for (const Json& item : list.items()) {
        const auto fields = item.items();
        if (fields.size() < 3 || !fields[0].integer())
            continue;
        read.push_back({*fields[0].integer(), fields[1].integer() == 1, fields[2].integer().value_or(0)});
    }
    return read;
}

} // namespace

std::optional<ContestInit> readContestInit(const Reply& reply) {
    const auto json = okObject(reply);
    if (!json)
        return std::nullopt;
    return ContestInit{number(*json, "contest_id"), (*json)["contest_state"].text().value_or("")};
}

std::optional<ContestStats> readContestStats(const Reply& reply) {
    const auto json = okObject(reply);
    if (!json)
        return std::nullopt;
    const Json& j = *json;
    return ContestStats{.contest_status = j["contest_status"].text().value_or(""),
                        .prize_total = number(j, "prize_total"),
                        .grand_prize = number(j, "grand_prize"),
                        .prize_2_3 = number(j, "prize_2_3"),
                        .prize_each_5 = number(j, "prize_each_5"),
                        .my_tickets = numbers(j["my_tickets"]),
                        .contest_start = j["contest_start"].text().value_or(""),
                        .contest_end = j["contest_end"].text().value_or(""),
                        .users_count = number(j, "users_count")};
}

// An accepted reply without tickets gives an empty list, which differs from nullopt for a refused
// one.
std::optional<std::vector<std::int64_t>> readBoughtTickets(const Reply& reply) {
    const auto json = okObject(reply);
    if (!json)
        return std::nullopt;
    return numbers((*json)["my_tickets"]);
}

std::optional<ContestResults> readContestResults(const Reply& reply) {
    const auto json = okObject(reply);
    if (!json)
        return std::nullopt;
    const Json& j = *json;
    ContestResults results{.tickets_total = number(j, "tickets_total"),
                           .tickets_count_with_reward = number(j, "tickets_count_with_reward"),
                           .next_contest_date = j["next_contest_date"].text().value_or(""),
                           .my_tickets = entries(j["my_tickets"])};
    // Places count from 0 here and from 1 in the keys: the first winner is read from
    // "winner_1_place_login" and "winner_1_place_reward".
    for (std::size_t place = 0; place < results.winners.size(); ++place) {
        const std::string prefix = concat("winner_", place + 1, "_place_");
        results.winners[place] = {j[prefix + "login"].text().value_or(""), number(j, prefix + "reward")};
    }
    return results;
}

// Zero is a valid reward; a missing or negative one is refused. `taken` can hold a value only if
// `json` does, which makes the later dereference valid.
std::optional<TakenReward> readTakenReward(const Reply& reply) {
    const auto json = okObject(reply);
    const auto taken = json ? (*json)["taken_reward"].integer() : std::nullopt;
    if (!taken || *taken < 0)
        return std::nullopt;
    return TakenReward{*taken, entries((*json)["my_tickets"])};
}

// 42 gives "#000042" and 1234567 gives "#234567"; a negative number is shown as zero. Cutting
// before padding keeps the count of zeros from going below zero.
std::string ticketLabel(std::int64_t number) {
    std::string digits = toText(std::max<std::int64_t>(number, 0));
    if (std::ssize(digits) > kLabelDigits)
        digits = digits.substr(digits.size() - kLabelDigits);
    return concat("#", std::string(static_cast<std::size_t>(kLabelDigits - std::ssize(digits)), '0'), digits);
}

// Straight segments of differing slope: 545 at 0 users, 475 at 500, 275 at 1500, 75 at 6500, 38 at
// 7000 and 0 at 7500. So 1000 users give 475 - 100 = 375. Above 7500 no branch applies and the
// drop stays 0.
int gaugeDrop(std::int64_t n) {
    double d = 0;
    if (n <= 500)
        d = 545 - n * 70.0 / 500;
    else if (n <= 1500)
        d = 475 - (n - 500) * 200.0 / 1000;
    else if (n <= 6500)
        d = 275 - (n - 1500) * 200.0 / 5000;
    else if (n <= 7000)
        d = 75 - (n - 6500) * 37.0 / 500;
    else if (n <= 7500)
        d = 37 - (n - 7000) * 37.0 / 500;
    // Rounds to the nearest whole number. Three users give 544.58, still 545, so the gauge first
    // moves at the fourth.
    return static_cast<int>(std::floor(std::max(d, 0.0) + 0.5));
}

std::string remainingText(const Texts& texts, std::string_view contestEnd, UnixTime now) {
    // Nineteen characters hold "YYYY-MM-DD HH:MM:SS"; anything after the seconds is cut off before
    // parsing.
    const auto end = parseUtcText(contestEnd.substr(0, 19));
    // The text is parsed as if it were UTC, so the zone's two hours are taken off: an end of 18:00
    // is 16:00 UTC. An unreadable end counts as already over.
    const std::int64_t t = end ? std::max<std::int64_t>(*end - kContestZone - now, 0) : 0;
    // Each unit is a total less what the larger units hold. For 93784 seconds: 1 day, 26 - 24 = 2
    // hours, 1563 - 1440 - 120 = 3 minutes; the 4 seconds left are not shown.
    const std::int64_t days = t / kDay;
    const std::int64_t hours = t / kHour - 24 * days;
    const std::int64_t minutes = t / kMinute - 1440 * days - 60 * hours;
    // One day takes the first form, two to four the third, and zero or five and more the second.
    const std::string dayWord = texts[days == 1                ? "days_ending1"
                                      : days >= 2 && days <= 4 ? "days_ending3"
                                                               : "days_ending2"];
    return concat(days, " ", dayWord, ",\n", hours, " ", texts["hours"], " ", minutes, " ", texts["mins"]);
}

// Drops the last three characters, so "18:00:00" becomes "18:00(CET)". A text shorter than three
// leaves just "(CET)".
std::string startText(std::string_view contestStart) {
    const std::string_view kept =
        contestStart.substr(0, contestStart.size() >= 3 ? contestStart.size() - 3 : 0);
    return concat(kept, "(CET)");
}

} // namespace quimbrell::games
