// The partner contest: who brought most friends this month, and the stamp that its podium may claim.
#pragma once

#include "server/router.h"

namespace quimbrell::server {

void addPartners(Router& router);

} // namespace quimbrell::server
