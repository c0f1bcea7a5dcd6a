/*
 * Runs the game in a desktop window until it is closed. The launch options become a setup and a
 * device, with defaults filled in for what was not given. If no server address is configured, a
 * server is started within the same process, and the game talks to it over HTTP like any other.
 * The objects live as locals of playOnDesktop() and are declared in the order in which they need
 * each other, so they are taken down in reverse.
 */
#include "app/desktop/desktop_game.h"

#include "app/application.h"
#include "app/server_options.h"
#include "engine/desktop/curl_http.h"
#include "engine/desktop/desktop_device.h"
#include "engine/desktop/desktop_window.h"
#include "engine/desktop/sdl_audio.h"
#include "engine/desktop/system_info.h"
#include "server/listener.h"
#include "shell/windows/network_sign_in.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <QUrl>

#include <random>

namespace quimbrell {
namespace {

constexpr Millis kPatienceOnExit = 3s;

// The listener's handler uses world through this, so world is declared first and the object must
// stay where it was built.
struct EmbeddedServer {
    explicit EmbeddedServer(server::Options options) : world(std::move(options)) {}

    server::Server world;
    // Port 0 lets the system choose a free one, so the address is known only once the listener
    // exists.
    server::Listener listener{"127.0.0.1", 0,
                              [this](const server::Request& request) { return world.handle(request); }};
};

/// An account belongs to one server, so each server gets a folder of its own.
std::filesystem::path standardFolder(QStandardPaths::StandardLocation kind, const std::string& server) {
    const auto root =
        std::filesystem::path(QStandardPaths::writableLocation(kind).toStdString()) / "quimbrell";
    if (server.empty())
        return root / "local";
    // The digest covers the whole address, so two servers on one host that differ in port or path
    // still get different folders. The host is there for people to read.
    const QByteArray digest = QCryptographicHash::hash(server, QCryptographicHash::Sha256).toHex().first(8);
    return root / (QUrl(QString::fromStdString(server)).host() + "-" + digest).toStdString();
}

GameSetup setupFor(const LaunchOptions& options) {
    const std::string& server = options.config.text("serverBaseUrl");
    GameSetup setup{
        .config = options.config, .dataFolder = options.dataFolder, .embeddedServer = server.empty()};
    // A folder given at launch is used as it is, whatever the server, and the cache folder is then
    // not set here.
    if (setup.dataFolder.empty()) {
        setup.dataFolder = standardFolder(QStandardPaths::GenericDataLocation, server);
        setup.cacheFolder = standardFolder(QStandardPaths::GenericCacheLocation, server);
    }
    return setup;
}

DeviceInfo deviceFor(const LaunchOptions& options, const std::filesystem::path& dataFolder) {
    // Without an id of its own, the device gets one that belongs to the data folder.
    DeviceInfo info{.language = options.language.empty() ? systemLanguage() : options.language,
                    .deviceId = options.deviceId.empty() ? deviceIdFor(dataFolder) : options.deviceId};
    if (!options.platform.empty())
        info.platform = options.platform;
    return info;
}

std::uint64_t freshSeed() {
    std::random_device source;
    // A random_device gives only an unsigned int at a time; the distribution draws as often as it
    // takes to fill 64 bits.
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

} // namespace

void playOnDesktop(const LaunchOptions& options) {
    const SystemClock clock;
    Scheduler scheduler(clock);
    SdlAudio audio(scheduler);
    GameSetup setup = setupFor(options);
    DesktopDevice device(scheduler, deviceFor(options, setup.dataFolder), setup.dataFolder,
                         options.playerName);

    std::optional<EmbeddedServer> server;
    if (setup.embeddedServer) {
        // A second game is to be told of the first game, not of its server.
        const DataFolder held(setup.dataFolder, setup.cacheFolder);
        // Built in place, because the listener's handler holds the address of the object.
        server.emplace(
            embeddedServerOptions(setup.dataFolder, setup.config, device.info(), clock, freshSeed()));
        // Has to happen before the setup is moved into the application, which finds the server by
        // this entry.
        setup.config.set("serverBaseUrl", server->listener.baseUrl());
    }

    Random random(freshSeed());
    CurlHttp http;
    const WindowSizes sizes = sizesForMonitor(options.size);
    Application application({scheduler, random, http, audio, device}, std::move(setup), sizes.screen);
    // Only possible now, since the page is shown by the application's shell.
    device.setSignInPage([&shell = application.shell()](auto answer) { showNetworkSignIn(shell, answer); });
    const DesktopWindow window(application.stage(), device.info().appName, sizes.window);
    // Returns when the game is closed. Application and server still exist until the end of this
    // function, so replies that arrive during the wait below are still received.
    QCoreApplication::exec();

    // The server may already have taken a bid or handed over a lot; the reply settles the player's side.
    http.finishWithin(kPatienceOnExit);
}

} // namespace quimbrell
