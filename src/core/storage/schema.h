// The tables and the predefined settings rows of the player's database.
#pragma once

#include "core/storage/settings.h"

namespace quimbrell {

/// Creates whatever is missing, and leaves the rest alone.
void createPlayerTables(Database& db, Settings& settings);

} // namespace quimbrell
