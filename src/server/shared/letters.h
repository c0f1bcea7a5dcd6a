// Letters on their way between players: each is taken once, and held until its recipient has stored it.
#pragma once

#include "rules/attachment.h"
#include "server/shared/accounts.h"

#include <array>

namespace quimbrell::server {

constexpr int kLettersPerDay = 99;

struct Letter {
    std::string from; ///< the name that the recipient sees and replies to
    std::string text;
    std::string origin = "info"; ///< the flag shown beside it
    std::array<std::optional<Attachment>, 3> attachments;
};

void addLetters(Router& router);

/// Puts the letter into the recipient's box, with its copies signed over to them.
void deliver(World& world, AccountId recipient, const Letter& letter);

/// Days are those of UTC.
std::int64_t lettersSentToday(const World& world, AccountId sender);

} // namespace quimbrell::server
