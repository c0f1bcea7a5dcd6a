// The server's side of the post office and the share market.
#pragma once

namespace quimbrell::server {

class Router;

void addShopActions(Router& router);

} // namespace quimbrell::server
