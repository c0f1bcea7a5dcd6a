/*
 * Works out how a bidder stands on a lot and puts spans of seconds into translated words.
 */
#include "auction/lots.h"

#include "rules/text.h"

namespace quimbrell::auction {
namespace {

struct Unit {
    std::int64_t seconds;
    std::string_view key;
};

constexpr Unit kDays{kDay, "days"};
constexpr Unit kHours{kHour, "hours"};
constexpr Unit kMinutes{kMinute, "mins"};
constexpr Unit kSeconds{1, "secs"};

std::string inUnit(const Texts& texts, std::int64_t seconds, Unit unit) {
    return concat(seconds / unit.seconds, " ", texts[unit.key]);
}

Unit unitOfDuration(std::int64_t seconds) {
    return seconds < kDay ? kHours : kDays;
}

} // namespace

BidState Lot::stateFor(AccountId bidder) const {
    // Without the first test, a bidder id of 0 would match a lot that nobody has bid on.
    if (hasWinner() && winner == bidder)
        return isRunning() ? BidState::Leading : BidState::Won;
    return isRunning() ? BidState::Outbid : BidState::Lost;
}

// Below 15 minutes the seconds show, and above a day the days. Exactly one day still reads as 24
// hours and 0 minutes, since the comparison is strict; 5400 seconds give 1 hour and 30 minutes.
std::string showCorrectTime(const Texts& texts, std::int64_t seconds) {
    const auto in = [&](Unit large, Unit small) {
        return concat(inUnit(texts, seconds, large), " ", inUnit(texts, seconds % large.seconds, small));
    };
    if (seconds < 0)
        return texts["auction_ended"];
    if (seconds < 15 * kMinute)
        return in(kMinutes, kSeconds);
    return seconds > kDay ? in(kDays, kHours) : in(kHours, kMinutes);
}

std::string durationText(const Texts& texts, std::int64_t seconds) {
    return inUnit(texts, seconds, unitOfDuration(seconds));
}

std::string durationLabel(const Texts& texts, std::int64_t seconds) {
    const Unit unit = unitOfDuration(seconds);
    // Cuts by character and not by byte, so a translated unit may begin with a multi-byte letter.
    return concat(seconds / unit.seconds, utf8sub(texts[unit.key], 1, 1));
}

} // namespace quimbrell::auction
