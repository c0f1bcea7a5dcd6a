// The panelled room that the hall of fame shares with the rating screens: shelves, the curtain, the podium.
#pragma once

#include "exhibitions/leaders.h"
#include "shell/controls/panel.h"

namespace quimbrell::exhibitions {

constexpr Size kPodium{617, 198};
/// Where on the podium each place stands, from its top middle: the first, the second at the left, the third.
constexpr std::array<Point, 3> kPodiumSteps = {Point{0, 14}, {-205, 64}, {205, 92}};

/// A shelf with its shadow, whose top, where things stand, is at `stand`.
void addShelf(Group& layer, Point stand);
/// The curtain over the top of the screen.
void addCurtain(Group& layer);

/// Over a podium place: the flag and the name, and a line under them.
void addPodiumName(Shell& shell, Group& layer, const LeaderRow& row, Point bottom, const std::string& line);

} // namespace quimbrell::exhibitions
