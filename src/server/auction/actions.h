// The server's side of the auction house.
#pragma once

namespace quimbrell::server {

class Router;

void addAuctionActions(Router& router);

} // namespace quimbrell::server
