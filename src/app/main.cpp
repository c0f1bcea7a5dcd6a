// quimbrell: the game. Reads the command line, opens the display, and reports whatever stops the launch.

#include "app/desktop/desktop_game.h"
#include "rules/startup_error.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>

#include <clocale>
#include <csignal>
#include <iostream>

namespace quimbrell {
namespace {

constexpr int kUsageError = 2;
constexpr Millis kAlertTime = 30s; // A launch that nobody watches must still end.
constexpr const char* kNoDisplay =
    "Quimbrell needs a graphical desktop, and cannot open one: check DISPLAY or WAYLAND_DISPLAY.";

bool hasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// Qt aborts when it cannot reach the display; this makes a plain failure of that.
void failPlainly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::cerr << (type == QtFatalMsg ? kNoDisplay : message.toStdString()) << '\n';
    if (type == QtFatalMsg)
        std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv) {
    const QtMessageHandler usual = qInstallMessageHandler(failPlainly);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usual);
    // Qt has just adopted the user's locale, but numbers in files and requests are written with a point.
    std::setlocale(LC_NUMERIC, "C");
    return application;
}

void showFailure(const char* message) {
    std::cerr << message << '\n';
    if (!qApp || QApplication::platformName() == "offscreen")
        return;
    QMessageBox box(QMessageBox::Critical, "Quimbrell cannot start", message);
    box.setTextFormat(Qt::PlainText);
    QTimer::singleShot(kAlertTime, &box, &QMessageBox::reject);
    box.exec();
}

int launch(const QCommandLineParser& parser, int& argc, char** argv) {
    const auto display = hasDisplay() ? openDisplay(argc, argv) : nullptr;
    try {
        const LaunchOptions options = readLaunchOptions(parser);
        if (!display)
            throw StartupError(kNoDisplay);
        playOnDesktop(options);
        return EXIT_SUCCESS;
    } catch (const StartupError& error) {
        showFailure(error.what());
        return EXIT_FAILURE;
    }
}

int run(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Quimbrell, a game of collecting stamps.");
    addLaunchOptions(parser);
    parser.addOptions({{{"h", "help"}, "Show this text."}, {"version", "Show the version."}});
    if (!parser.parse(QStringList(argv, argv + argc)) || !parser.positionalArguments().empty()) {
        const QString mistake = parser.positionalArguments().empty()
                                    ? parser.errorText()
                                    : "Unexpected argument '" + parser.positionalArguments().first() + "'.";
        std::cerr << mistake.toStdString() << " Try --help.\n";
        return kUsageError;
    }

    // Qt sees no options: it would take --platform for its own.
    argc = 1;
    if (parser.isSet("help")) {
        const QCoreApplication namesTheProgram(argc, argv);
        std::cout << parser.helpText().toStdString();
        return EXIT_SUCCESS;
    }
    if (parser.isSet("version")) {
        std::cout << "Quimbrell " QUIMBRELL_VERSION "\n";
        return EXIT_SUCCESS;
    }
    std::signal(SIGPIPE, SIG_IGN); // A peer that hangs up fails one request, not the game.
    return launch(parser, argc, argv);
}

} // namespace
} // namespace quimbrell

int main(int argc, char** argv) {
    return quimbrell::run(argc, argv);
}
