// The command-line options that the game and its driver share.
#pragma once

#include "engine/display/stage.h"
#include "rules/config.h"

class QCommandLineParser;

namespace quimbrell {

/// What was not given is empty, for the program to fill in its own way.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    /// With --server applied to both base addresses. Without a `serverBaseUrl` the server is embedded.
    Config config;
    std::optional<PixelSize> size;
    std::string language;
    std::string platform;
    std::string deviceId;
    std::string playerName;
};

void addLaunchOptions(QCommandLineParser& parser);

/// Throws StartupError.
LaunchOptions readLaunchOptions(const QCommandLineParser& parser);

/// Reads "768x1024". Throws StartupError.
PixelSize parsePixelSize(std::string_view text);

} // namespace quimbrell
