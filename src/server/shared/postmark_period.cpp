#include "server/shared/postmark_period.h"

namespace quimbrell::server {

PostmarkPeriod postmarkPeriod(const Catalogue& catalogue, UnixTime now) {
    const UnixTime start = weekStart(now);
    // A release in the middle of a week must not change what is on sale.
    const auto released = catalogue.releasedPostmarks(utcDay(start));
    const auto week = static_cast<std::size_t>(start / kWeek);
    return {released.empty() ? nullptr : released[week % released.size()], start, start + kWeek};
}

} // namespace quimbrell::server
