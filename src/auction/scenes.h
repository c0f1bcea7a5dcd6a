// The auction house.
#pragma once

#include "shell/shell.h"

namespace quimbrell::auction {

void addScenes(Shell& shell);

} // namespace quimbrell::auction
