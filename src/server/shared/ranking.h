// A player's place among all accounts, by the score of the state that was stored last.
#pragma once

#include "server/shared/accounts.h"

namespace quimbrell::server {

void addRanking(Router& router);

/// 1 for the best; equal scores share a place.
std::int64_t rankOf(const World& world, const Account& account);

} // namespace quimbrell::server
