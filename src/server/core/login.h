// Which account a device plays: the device login, and the outside identities that lead to an account.
#pragma once

#include "server/world.h"

namespace quimbrell::server {

class Router;

void addLoginActions(Router& router);

/// The account that an install logs in to.
std::optional<AccountId> accountOfDevice(const World& world, std::string_view device);

} // namespace quimbrell::server
