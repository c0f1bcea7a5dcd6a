// The server's side of the lottery.
#pragma once

namespace quimbrell::server {

class Router;

void addGameActions(Router& router);

} // namespace quimbrell::server
