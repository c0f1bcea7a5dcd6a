// The post office: the week's postmark and the rare shop, each with a limit for every player.
#pragma once

namespace quimbrell::server {

class Router;

void addPostOffice(Router& router);

} // namespace quimbrell::server
