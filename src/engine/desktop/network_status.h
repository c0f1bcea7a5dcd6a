// What can be known about the network without sending anything.
#pragma once

#include <string>

namespace quimbrell {

/// Whether the address names this very machine.
bool isLoopback(const std::string& url);

/// Whether any interface that leads out of this machine is up and has an address.
bool hasNetwork();

} // namespace quimbrell
