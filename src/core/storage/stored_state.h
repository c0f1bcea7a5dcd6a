// Reads the account and its values back at start, and writes those rows that have hash forms of their own.
#pragma once

#include "core/game.h"

namespace quimbrell {

/// Fills the shared state from every row whose hash holds; the rest keeps its default.
void restoreStoredState(Game& game);

void storeAccountId(Game& game, AccountId account);
void setUsername(Game& game, const std::string& name);
void setTourActive(Game& game, bool active);

} // namespace quimbrell
