/*
 * Registers the shared options with a Qt parser and turns the parsed result into LaunchOptions.
 * Parsing has to happen between the two calls, because readLaunchOptions looks values up by the
 * names registered here. Most values are passed on as typed, while the size and the server address
 * are checked and can end in a StartupError.
 */
#include "app/launch_options.h"

#include "rules/startup_error.h"
#include "rules/text.h"

#include <QCommandLineParser>

namespace quimbrell {

void addLaunchOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {"data-dir", "Keep the saved game in this folder.", "DIR"},
        {"server", "Play on the server at this address instead of the embedded one.", "URL"},
        {"config", "Settings that override the shipped ones.", "FILE"},
        {"size", "The screen's size in pixels, such as 768x1024.", "WxH"},
        {"lang", "The language: ru or en.", "CODE"},
        {"platform", "Behave as on this platform: Android (the default), iPhone OS, Win or Mac OS X.",
         "NAME"},
        {"device-id", "The device's identifier, by which the server knows the account.", "ID"},
        {"player-name", "The player's name on the game network, which the account takes on.", "NAME"},
    });
}

LaunchOptions readLaunchOptions(const QCommandLineParser& parser) {
    const auto value = [&](const char* name) { return parser.value(name).toStdString(); };
    LaunchOptions options{.dataFolder = value("data-dir"),
                          .config = Config::load(value("config")),
                          .language = value("lang"),
                          .platform = value("platform"),
                          .deviceId = value("device-id"),
                          .playerName = value("player-name")};
    // The test keeps an omitted size as nullopt; parsing its empty value would throw.
    if (parser.isSet("size"))
        options.size = parsePixelSize(value("size"));
    if (parser.isSet("server")) {
        const std::string address = value("server").ends_with('/') ? value("server") : value("server") + '/';
        if (!isWebAddress(address))
            throw StartupError("--server takes an http or https address, such as http://127.0.0.1:8470/.");
        // Set after the config file has been loaded, so --server wins over an address given there.
        options.config.set("serverBaseUrl", address);
        options.config.set("pictureBaseUrl", address);
    }
    return options;
}

PixelSize parsePixelSize(std::string_view text) {
    constexpr int kSmallest = 120;
    constexpr int kLargest = 8192;
    const std::size_t cross = text.find('x');
    // A malformed number becomes 0, which is below the minimum, so the one range check below
    // reports every kind of bad input.
    const auto width = parseInteger(text.substr(0, cross)).value_or(0);
    // Without the npos test, npos + 1 would wrap to 0 and "768" would be read as 768x768.
    const auto height = cross == text.npos ? 0 : parseInteger(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest)
        throw StartupError(concat("--size takes WIDTHxHEIGHT, each from ", kSmallest, " to ", kLargest,
                                  ", such as 768x1024."));
    return {static_cast<int>(width), static_cast<int>(height)};
}

} // namespace quimbrell
