/*
 * Turns moments into text or day numbers and back. The local and UTC variants share format and
 * differ only in the C function that splits the time into its parts.
 */
#include "rules/calendar.h"

#include "rules/text.h"

#include <array>
#include <ctime>

namespace quimbrell {
namespace {

constexpr const char* kDateTime = "%Y-%m-%d %H:%M:%S";

std::string format(UnixTime time, const char* pattern, std::tm* (*split)(const std::time_t*, std::tm*)) {
    const std::time_t seconds = time;
    std::tm parts{};
    if (!split(&seconds, &parts))
        return {};
    std::array<char, 128> buffer{};
    // strftime returns 0 when the result does not fit into the buffer, which gives an empty
    // string.
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), pattern, &parts)};
}

} // namespace

std::string formatLocal(UnixTime time, const char* pattern) {
    return format(time, pattern, localtime_r);
}

std::string formatUtc(UnixTime time, const char* pattern) {
    return format(time, pattern, gmtime_r);
}

std::string utcText(UnixTime time) {
    return formatUtc(time, kDateTime);
}

std::optional<UnixTime> parseUtcText(std::string_view text) {
    const std::string terminated(text);
    std::tm parts{};
    const char* const rest = strptime(terminated.c_str(), kDateTime, &parts);
    // Anything left after the seconds is refused, so "2026-06-15 12:00:00Z" gives nothing.
    if (!rest || *rest != '\0')
        return std::nullopt;
    return timegm(&parts);
}

int localDay(UnixTime time) {
    return static_cast<int>(parseInteger(formatLocal(time, "%Y%m%d")).value_or(0));
}

int utcDay(UnixTime time) {
    return static_cast<int>(parseInteger(formatUtc(time, "%Y%m%d")).value_or(0));
}

UnixTime weekStart(UnixTime time) {
    // 1 January 1970 was a Thursday, so the Monday before it lies three days earlier. For time 0
    // the remainder is three days and the result is -3 * kDay.
    constexpr UnixTime kSomeMonday = -3 * kDay;
    return time - (time - kSomeMonday) % kWeek;
}

} // namespace quimbrell
