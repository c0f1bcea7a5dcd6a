/*
 * Bundles what a server is built from: folder, config, time source, seed and card painter. The
 * embedded variant only adjusts the folder and the config, then goes through the common function.
 */
#include "app/server_options.h"

#include "app/card_painter.h"
#include "core/identity.h"

namespace quimbrell {

server::Options serverOptions(std::filesystem::path dataFolder, Config config, const Clock& clock,
                              std::uint64_t seed) {
    return {.dataFolder = std::move(dataFolder),
            .config = std::move(config),
            .now = [&clock] { return clock.now(); },
            .seed = seed,
            .paintCard = cardPainter()};
}

server::Options embeddedServerOptions(const std::filesystem::path& gameFolder, Config config,
                                      const DeviceInfo& device, const Clock& clock, std::uint64_t seed) {
    // Replaces any hash form already in the config, so the device decides.
    config.set("server.hashForm", hashFormOf(device) == HashForm::Keyed ? "keyed" : "digest");
    return serverOptions(gameFolder / "server", std::move(config), clock, seed);
}

} // namespace quimbrell
