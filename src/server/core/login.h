// Which account a device plays: the device login, and the outside identities that lead to an account.
#pragma once

namespace quimbrell::server {

class Router;

void addLoginActions(Router& router);

} // namespace quimbrell::server
