// The rating tables, the partner contest and the cheaters board, from figures kept at each upload.
#pragma once

#include "server/router.h"

namespace quimbrell::server {

void addRatings(Router& router);

/// What a judged entry adds to its owner's place in the exhibitions table.
void countExhibitionVotes(World& world, AccountId owner, std::int64_t votes);

} // namespace quimbrell::server
