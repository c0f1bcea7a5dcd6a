// How the game's programs set a server up.
#pragma once

#include "engine/platform/device.h"
#include "engine/runtime/clock.h"
#include "server/server.h"

namespace quimbrell {

/// The clock must outlive the server, and so must the QGuiApplication that its painter of cards needs.
server::Options serverOptions(std::filesystem::path dataFolder, Config config, const Clock& clock,
                              std::uint64_t seed);

/// For the server that comes with a game: its world lies in the game's data folder, and it hashes as the
/// device does.
server::Options embeddedServerOptions(const std::filesystem::path& gameFolder, Config config,
                                      const DeviceInfo& device, const Clock& clock, std::uint64_t seed);

} // namespace quimbrell
