// Pays the bonus of a completed series.
#pragma once

#include "core/game.h"

namespace quimbrell {

/// Pays if three hours have passed since the last time, and announces when the next payment will be due.
void giveBonuses(Game& game, int series);

} // namespace quimbrell
