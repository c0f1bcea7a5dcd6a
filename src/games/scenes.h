// The small games and the lottery.
#pragma once

#include "shell/shell.h"

namespace quimbrell::games {

void addScenes(Shell& shell);

} // namespace quimbrell::games
