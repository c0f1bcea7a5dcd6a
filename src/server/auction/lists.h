// What players see of the auction house: the showroom's groups, a variant's lots, and their own lots and
// bids.
#pragma once

namespace quimbrell::server {

class Router;

void addLotLists(Router& router);

} // namespace quimbrell::server
