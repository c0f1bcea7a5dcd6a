// Exhibitions, the hall of fame and the rating tables.
#pragma once

#include "shell/shell.h"

namespace quimbrell::exhibitions {

void addScenes(Shell& shell);

} // namespace quimbrell::exhibitions
