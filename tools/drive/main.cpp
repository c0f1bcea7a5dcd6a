// quimbrell-drive: runs the real game without a window, on a virtual clock, by commands.

#include "app/launch_options.h"
#include "tools/drive/driver.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <fstream>
#include <iostream>

namespace quimbrell {
namespace {

// Shown as it stands by --help. The list mirrors the commands that Driver::run() knows, so a
// change there needs one here.
constexpr const char* kDescription =
    R"(Runs the game without a window, on a virtual clock. Commands, one a line:
  wait MS                        let time pass
  open SCENE [JSON]              open a scene by name, with parameters
  tap X Y | "TEXT" | @PICTURE    touch a point, or the topmost such object
  tap @PICTURE N                 touch the N-th such object, counting from 1 in the order of dump
  drag X1 Y1 X2 Y2, type "TEXT", back
  give coins N, give stamp UID N [PLACEMENT], skip-tour
  sql "SELECT ..."               print rows of the player's database as JSON
  dump                           print the scene, the stack and the visible objects as JSON
  shot FILE.png                  save the screen)";

std::int64_t numberOption(const QCommandLineParser& parser, const char* name, std::int64_t fallback) {
    // The fallback becomes a filled optional, so only a value that was given and does not parse
    // can fail.
    const auto number = parser.isSet(name) ? parseInteger(parser.value(name).toStdString()) : fallback;
    if (!number)
        throw StartupError(concat("--", name, " takes a whole number."));
    return *number;
}

int drive(const QCommandLineParser& parser) {
    const QString script = parser.positionalArguments().value(0, "-");
    std::ifstream file;
    // The comma opens the file first and then tests it. With "-" neither happens and the file
    // stays closed, which the loop below takes to mean standard input.
    if (script != "-" && (file.open(script.toStdString()), !file))
        throw StartupError("Cannot read " + script.toStdString());

    const LaunchOptions launch = readLaunchOptions(parser);
    World world({.config = launch.config,
                 .now = numberOption(parser, "now", SystemClock().now()),
                 .seed = static_cast<std::uint64_t>(numberOption(parser, "seed", 1))});
    PlayerOptions options{.name = launch.playerName,
                          .screen = launch.size.value_or(PixelSize()),
                          .deviceId = launch.deviceId,
                          .dataFolder = launch.dataFolder};
    // Set only when given, so that the default of PlayerOptions stays in force otherwise.
    if (!launch.language.empty())
        options.language = launch.language;
    if (!launch.platform.empty())
        options.platform = launch.platform;
    // The driver keeps references to the world, the player and the stream, so the world must
    // outlive it.
    Driver driver(world, world.launch(options), std::cout);

    int number = 0;
    for (std::string line; std::getline(file.is_open() ? file : std::cin, line);) {
        // Blank lines and comments count too, so the number in an error matches the line in the
        // file.
        ++number;
        try {
            driver.run(line);
        } catch (const std::runtime_error& error) {
            std::cerr << "line " << number << " (" << line << "): " << error.what() << '\n';
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace quimbrell

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is built, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would take --platform for one of its own options, so it sees none of them.
    int withoutOptions = 1;
    // Qt keeps a reference to the count, so withoutOptions must live as long as the application.
    const QGuiApplication application(withoutOptions, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(quimbrell::kDescription);
    parser.addHelpOption();
    quimbrell::addLaunchOptions(parser);
    parser.addOptions(
        {{"seed", "The seed of every random draw.", "N"}, {"now", "The time at launch.", "UNIXTIME"}});
    parser.addPositionalArgument("script", "A file of commands; standard input without one.", "[FILE]");
    // The full argv is passed by hand, since the application was given only the program name. The
    // parser ends the program itself on --help or an unknown option.
    parser.process(QStringList(argv, argv + argc));
    try {
        return quimbrell::drive(parser);
    } catch (const quimbrell::StartupError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
