// The real program at rest on its menu: how much of a core it takes.

#include "rules/temporary_folder.h"
#include "tools/bench/figures.h"

#include <QProcess>

#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace quimbrell::bench {
namespace {

using namespace std::chrono_literals;

/// The splash lasts some six seconds; then the menu has settled.
constexpr auto kUntilTheMenuRests = 10s;
constexpr auto kMeasuredRest = 10s;

/// The processor time that the process has used so far, in seconds.
double processorTime(qint64 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the name in brackets, which may hold blanks; utime and stime are the 12th and 13th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 1; index <= 13 && fields >> field; ++index)
        if (index >= 12)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

Figures idleFigures(const std::string& program) {
    const TemporaryFolder folder;
    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(environment);
    game.start(QString::fromStdString(program),
               {"--data-dir", QString::fromStdString(folder.path().string()), "--size", "768x1024"});
    if (!game.waitForStarted())
        return {{"a still menu: the game did not start", 100, "%", 1}};

    std::this_thread::sleep_for(kUntilTheMenuRests);
    const double before = processorTime(game.processId());
    std::this_thread::sleep_for(kMeasuredRest);
    const double used = processorTime(game.processId()) - before;
    const bool running = game.state() == QProcess::Running;
    game.terminate();
    if (!game.waitForFinished(5000))
        game.kill();
    if (!running)
        return {{"a still menu: the game stopped by itself", 100, "%", 1}};
    return {{"a still menu, share of one core",
             100 * used / std::chrono::duration<double>(kMeasuredRest).count(), "%", 1}};
}

} // namespace quimbrell::bench
