// The benchmark's figures: each measurement beside its budget.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace quimbrell::bench {

struct Figure {
    std::string what;
    double value;
    std::string unit;
    double budget;
    /// Most figures are times or sizes that must stay below their budget; a rate must reach it.
    bool atLeast = false;

    bool met() const { return atLeast ? value >= budget : value <= budget; }
};

using Figures = std::vector<Figure>;

/// Milliseconds since `start`.
inline double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The value below which `share` of the samples lie; it sorts them.
double percentile(std::vector<double>& samples, double share);

/// The game in this process: launch, screens, frames, caches, memory, selling and restoring.
Figures gameFigures();
/// The moments of the areas: the megapack, the wheel, the shuffle, and selling many copies.
Figures areaFigures();
/// The program itself, resting on its menu.
Figures idleFigures(const std::string& program);
/// The server over HTTP on loopback, with many accounts.
Figures serverFigures();

} // namespace quimbrell::bench
