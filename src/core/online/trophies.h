// The cups in the player's hall of fame, as the server last listed them.
#pragma once

#include "core/game.h"

namespace quimbrell {

struct Trophy {
    std::string name;
    int type = 0; ///< the cup's picture, 1 to 5
    std::string date;
    int place = 0;
    int event_type = 0; ///< 1 to 3 for the weekly, monthly and annual exhibition, 4 for the foil rating
};

/// Newest first.
std::vector<Trophy> storedTrophies(Game& game);

/// Asks the server for the current list, which replaces the stored one.
void updateTrophies(Game& game);

} // namespace quimbrell
