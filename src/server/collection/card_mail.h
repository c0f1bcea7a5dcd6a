// An e-mail with a greeting card attached.
#pragma once

#include "server/server.h"

namespace quimbrell::server {

/// True for one plain address such as "ann@example.org", which is safe to put into a header.
bool isMailAddress(std::string_view address);

struct CardMail {
    std::string to;
    std::string senderName;
    Card card;
    UnixTime date;
    /// Names the message and its file.
    std::string id;
};

/// Hands the message to the configured command, or else leaves it in the outbox folder. False when that
/// failed.
[[nodiscard]] bool sendCardMail(const Options& options, const CardMail& mail, std::string_view jpeg);

} // namespace quimbrell::server
