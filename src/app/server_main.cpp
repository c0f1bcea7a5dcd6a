// quimbrell-server: the server for several players.

#include "app/server_options.h"
#include "rules/startup_error.h"
#include "rules/text.h"
#include "server/listener.h"

#include <QGuiApplication>

#include <csignal>
#include <getopt.h>
#include <iostream>
#include <random>
#include <utility>

namespace quimbrell {
namespace {

constexpr const char* kUsage = R"(Usage: quimbrell-server [OPTION]...
Runs a Quimbrell world for several players. Each joins with: quimbrell --server ADDRESS

  --data-dir DIR      where the world is kept (default: $XDG_DATA_HOME/quimbrell-server)
  --listen HOST:PORT  where to listen (default: 127.0.0.1:8470); 0.0.0.0 lets other
                      machines in, and port 0 takes any free one
  --config FILE       settings that override the shipped ones
  --help              show this text
)";

constexpr int kUsageError = 2;

struct Arguments {
    std::filesystem::path dataFolder;
    std::filesystem::path configFile;
    std::string listen = "127.0.0.1:8470";
    bool help = false;
};

// Gives nullopt for an unknown option, a missing value or a stray word, and main then prints the
// usage as an error. When an option is repeated, the last value wins.
std::optional<Arguments> parseArguments(int argc, char** argv) {
    // The letters are the codes that getopt_long returns. Of these, only h is also a short option,
    // since the option string below is just "h".
    constexpr option kOptions[] = {{"data-dir", required_argument, nullptr, 'd'},
                                   {"listen", required_argument, nullptr, 'l'},
                                   {"config", required_argument, nullptr, 'c'},
                                   {"help", no_argument, nullptr, 'h'},
                                   {}};
    Arguments arguments;
    for (int found; (found = getopt_long(argc, argv, "h", kOptions, nullptr)) != -1;) {
        if (found == 'd')
            arguments.dataFolder = optarg;
        else if (found == 'l')
            arguments.listen = optarg;
        else if (found == 'c')
            arguments.configFile = optarg;
        else if (found == 'h')
            arguments.help = true;
        else
            return std::nullopt;
    }
    // Parsing ends with optind at the first word that is not an option, so anything short of argc
    // means a leftover argument.
    return optind == argc ? std::optional(arguments) : std::nullopt;
}

std::filesystem::path defaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over in favour of HOME; otherwise the world's place would
    // depend on the folder the server was started from.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "quimbrell-server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/quimbrell-server";
    throw StartupError("There is no home folder to keep the world in; name a folder with --data-dir.");
}

// Splits at the last colon, so an IPv6 address may contain others: "[::1]:8470" gives the host
// "::1" and port 8470.
std::pair<std::string, unsigned short> hostAndPort(std::string_view address) {
    const std::size_t colon = address.rfind(':');
    const auto port = colon == address.npos ? std::nullopt : parseInteger(address.substr(colon + 1));
    // A colon at 0 means an empty host. The range check must precede the cast below, which would
    // turn port 70000 into 4464.
    if (colon == 0 || !port || !std::in_range<unsigned short>(*port))
        throw StartupError("--listen takes HOST:PORT, such as 127.0.0.1:8470.");
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    return {std::string(host), static_cast<unsigned short>(*port)};
}

// Runs the server until SIGINT or SIGTERM. The locals are destroyed in reverse order, so the
// listener goes before the world its handler refers to, and the world before the clock and the
// application it depends on.
void serve(const Arguments& arguments) {
    // Blocked before any thread starts, so that they reach nobody but the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads started later inherit this mask. Without it, either signal would end the process at
    // once and skip the destructors.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto [host, port] = hostAndPort(arguments.listen);

    // Painting cards needs Qt's fonts, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    char name[] = "quimbrell-server";
    char* words[] = {name, nullptr};
    // QGuiApplication keeps references to the count and the words, so they are declared before it
    // and outlive it.
    int wordCount = 1;
    const QGuiApplication application(wordCount, words);

    const SystemClock clock;
    server::Server world(
        serverOptions(arguments.dataFolder.empty() ? defaultDataFolder() : arguments.dataFolder,
                      Config::load(arguments.configFile), clock, std::random_device()()));
    const server::Listener listener(host, port,
                                    [&](const server::Request& request) { return world.handle(request); });
    // The flush in endl gets the line out before the wait, even when the output goes to a pipe or
    // a file.
    std::cout << "Listening on " << listener.baseUrl() << std::endl;
    int received = 0;
    // Returning from here, rather than exiting, is what lets the destructors run.
    sigwait(&stopSignals, &received);
}

} // namespace
} // namespace quimbrell

int main(int argc, char** argv) {
    const auto arguments = quimbrell::parseArguments(argc, argv);
    // Help that was asked for goes to standard output with success; a mistake puts the same text
    // on standard error and returns 2.
    if (!arguments || arguments->help) {
        (arguments ? std::cout : std::cerr) << quimbrell::kUsage;
        return arguments ? EXIT_SUCCESS : quimbrell::kUsageError;
    }
    try {
        quimbrell::serve(*arguments);
    } catch (const quimbrell::StartupError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
