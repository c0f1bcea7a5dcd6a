// The collection: the shelf, series, albums, search and the stamp detail screens.
#pragma once

#include "shell/shell.h"

namespace quimbrell::collection {

void addScenes(Shell& shell);

} // namespace quimbrell::collection
