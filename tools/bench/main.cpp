// quimbrell-bench: measures the game and the server, prints each figure beside its budget, and fails when one
// is missed. It is no test: its figures depend on the machine.

#include "tools/bench/figures.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>

namespace quimbrell::bench {

// Takes the nearest sample and does not interpolate: for 100 samples and a share of 0.99, 98.01 +
// 0.5 is cut to index 98, the second largest. Without samples the answer is 0.
double percentile(std::vector<double>& samples, double share) {
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

namespace {

// Prints all the figures even after a miss, and remembers the miss. The flush shows each group as
// soon as it is measured, also when the output goes to a pipe.
bool report(const Figures& figures) {
    bool met = true;
    for (const Figure& figure : figures) {
        std::printf("%-64s %10.2f %-4s %s %8.2f  %s\n", figure.what.c_str(), figure.value,
                    figure.unit.c_str(), figure.atLeast ? ">=" : "<=", figure.budget,
                    figure.met() ? "ok" : "MISSED");
        met &= figure.met();
    }
    std::fflush(stdout);
    return met;
}

} // namespace
} // namespace quimbrell::bench

int main(int argc, char** argv) {
    using namespace quimbrell::bench;
    // Both must be set before the application is constructed, since Qt picks its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    // Qt is told of the program's name alone, so it does not interpret the benchmark's own
    // argument. It keeps a reference to this count, which must therefore outlive the application.
    int withoutOptions = 1;
    const QGuiApplication application(withoutOptions, argv);
    const std::string only = argc > 1 ? argv[1] : "";
    if (only == "-h" || only == "--help") {
        std::cout
            << "Usage: quimbrell-bench [game|areas|idle|server]\n"
               "Measures the game and the server against their budgets; without an argument, all of them.\n";
        return EXIT_SUCCESS;
    }

    std::printf("%-64s %15s %11s\n", "what", "figure", "budget");
    bool met = true;
    if (only.empty() || only == "game")
        met &= report(gameFigures());
    if (only.empty() || only == "areas")
        met &= report(areaFigures());
    if (only.empty() || only == "idle")
        met &= report(idleFigures(QCoreApplication::applicationDirPath().toStdString() + "/quimbrell"));
    if (only.empty() || only == "server")
        met &= report(serverFigures());
    std::cout << (met ? "Every budget is met.\n" : "Some budgets are missed.\n");
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
}
