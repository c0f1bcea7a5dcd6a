/*
 * Starts the built game as a child process and checks its exit status, its output and the windows
 * it opens. The first test gives it no usable display, and the others run it on a virtual desktop,
 * where windows are found by title. A game that cannot start there shows a window and exits with 1
 * after the Return key.
 */
#include "rules/files.h"
#include "tests/support/event_loop.h"
#include "tests/window/virtual_desktop.h"

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

using testing::HasSubstr;

TEST(GameProgram, ExplainsItselfWithoutADisplay) {
    // The arguments, the display, the exit status and words from the output. An unknown option
    // ends with 2, a bad value or a lack of display with 1. "--version" succeeds on the same
    // ":9999" that stops a plain start, so it needs no display.
    const std::tuple<QStringList, const char*, int, const char*> cases[] = {
        {{"--help"}, "", 0, "--player-name"}, {{"--version"}, ":9999", 0, "Quimbrell 1."},
        {{"--colour"}, "", 2, "colour"},      {{"--size", "big"}, "", 1, "--size takes"},
        {{}, "", 1, "graphical desktop"},     {{}, ":9999", 1, "graphical desktop"}};
    for (const auto& [arguments, display, status, words] : cases) {
        QProcessEnvironment environment;
        environment.insert("DISPLAY", display);
        QProcess game;
        game.setProcessEnvironment(environment);
        // The words may come on either stream, so both are read as one.
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(QCoreApplication::applicationDirPath() + "/../quimbrell", arguments);
        ASSERT_TRUE(game.waitForFinished());
        EXPECT_THAT(game.readAll().toStdString(), HasSubstr(words));
        EXPECT_EQ(game.exitCode(), status) << words;
    }
}

TEST(GameProgram, TellsOfASettingThatStopsItInAWindowAsWellAsOnStandardError) {
    VirtualDesktop desktop;
    const std::filesystem::path settings = desktop.home() / "mine.conf";
    const std::pair<const char*, const char*> cases[] = {
        {"key.wordA = short\n", "The setting \"key.wordA\" must be exactly 9 characters long."},
        {"colour = red\n", "There is no setting \"colour\"."}};
    for (const auto& [lines, words] : cases) {
        ASSERT_TRUE(writeFile(settings, lines));
        RunningProgram game;
        desktop.start(game, "../quimbrell", {"--config", QString::fromStdString(settings)});
        desktop.takeWindow("Quimbrell cannot start");
        // The key goes to the window that has the focus, which takeWindow() has just set. The game
        // is waited for only after that, since the window holds it open.
        desktop.xdotool("key Return");
        ASSERT_TRUE(game.waitForFinished());
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_THAT(game.readAllStandardError().toStdString(), HasSubstr(words));
    }
}

TEST(GameProgram, OpensItsWindowAndKeepsASecondGameOutOfItsFolder) {
    VirtualDesktop desktop;
    RunningProgram game;
    desktop.start(game, "../quimbrell", {"--size", "480x800", "--platform", "iPhone OS"});
    EXPECT_EQ(desktop.takeWindow("Quimbrell"), QSize(480, 800));
    // The window can be there before the game has painted in it, so this looks again until some
    // colour shows. takeWindow() has moved it to the corner that is copied.
    EXPECT_TRUE(eventually([&] { return !desktop.screen().copy(0, 0, 480, 800).allGray(); }));
    EXPECT_TRUE(exists(desktop.home() / ".local/share/quimbrell/local/documents/data.db"));

    // Started with the same home and no folder of its own, while the first game still runs.
    RunningProgram second;
    desktop.start(second, "../quimbrell");
    desktop.takeWindow("Quimbrell cannot start");
    desktop.xdotool("key Return");
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("Another game"));

    RunningProgram guest;
    desktop.start(guest, "../quimbrell", {"--server", "http://127.0.0.1:1"});
    // The search prints one line for each window, so two line ends mean that the guest's window is
    // open beside the first game's.
    EXPECT_TRUE(eventually(
        [&] { return desktop.xdotool("search --onlyvisible --name ^Quimbrell$").count('\n') == 2; }));
}

} // namespace
} // namespace quimbrell
