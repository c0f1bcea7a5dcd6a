// The rules of the wheel of fortune: its twenty sectors, where it stops, and how the pointer flicks.
#pragma once

#include "rules/catalogue.h"
#include "rules/prices.h"
#include "rules/random.h"

#include <array>

namespace quimbrell::games {

struct Sector {
    enum class Kind { Coins, Again, Copy };
    Kind kind = Kind::Coins;
    Coins amount = 0;
    std::string uid;
};

constexpr int kSectors = 20;
using Sectors = std::array<Sector, kSectors>;

/// The eight copies, in the order of their draws; a draw that finds nothing takes any regular stamp.
std::array<std::string, 8> drawWheelCopies(const Catalogue& catalogue, Random& random);

/// Sector n (from 1) is at index n - 1: gains on the odd sectors but 3 and 11, which lose; copies on the
/// even ones but 6 and 14, which spin again.
Sectors arrangeSectors(const std::array<std::string, 8>& copies, Random& random);

/// In the wheel's own frame, 0 pointing right and growing clockwise.
double markerAngle(int sector);
constexpr double kMarkerRadius = 230;

/// The sector whose marker lies lowest on the screen when the wheel stands at `wheelAngle`; of two equally
/// low, the higher-numbered.
int lowestSector(double wheelAngle);
/// How far right of the wheel's centre line the lowest marker lies.
double lowestMarkerOffset(double wheelAngle);

/// The pointer's angle on the next frame.
double pointerAngle(double current, double markerOffset);

constexpr int kLeastTurn = 720;
constexpr int kMostTurn = 1080;

} // namespace quimbrell::games
