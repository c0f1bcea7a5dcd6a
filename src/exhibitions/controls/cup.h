// A cup of the hall of fame with its place engraved, as the result screen and the hall of fame show it.
#pragma once

#include "shell/controls/panel.h"

namespace quimbrell::exhibitions {

constexpr Size kCup{150, 190};

/// The size at which the hall of fame and the prize window show a cup.
constexpr double kFullCup = 1.5;

/// Its origin is the middle of the cup's foot. A place of 0 or less is not engraved; the number's size is
/// that on the screen.
Group& addCup(Group& layer, int kind, int place, Point foot, double scale = kFullCup, double numberSize = 60);

} // namespace quimbrell::exhibitions
