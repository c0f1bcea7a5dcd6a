// Which postmark the post office sells this week. It follows from the clock alone.
#pragma once

#include "rules/calendar.h"
#include "rules/catalogue.h"

namespace quimbrell::server {

struct PostmarkPeriod {
    const Postmark* postmark; ///< null while none has been released
    UnixTime start;           ///< a Monday, 00:00 UTC
    UnixTime end;             ///< the start of the next period
};

PostmarkPeriod postmarkPeriod(const Catalogue& catalogue, UnixTime now);

} // namespace quimbrell::server
