// The ways a moment is written in the databases and on the wire.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quimbrell {

/// Seconds since 1970, UTC.
using UnixTime = std::int64_t;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kWeek = 7 * kDay;

/// Formats with the codes of strftime, in the device's time zone or in UTC.
std::string formatLocal(UnixTime time, const char* format);
std::string formatUtc(UnixTime time, const char* format);

/// "2026-06-15 12:00:00", the form of SQLite's date-time texts.
std::string utcText(UnixTime time);
std::optional<UnixTime> parseUtcText(std::string_view text);

/// The local calendar day as the number YYYYMMDD.
int localDay(UnixTime time);
int utcDay(UnixTime time);

/// The last Monday, 00:00 UTC, that is not after `time`.
UnixTime weekStart(UnixTime time);

} // namespace quimbrell
