// The shops: packets, selling, the post office and the share market.
#pragma once

#include "shell/shell.h"

namespace quimbrell::shops {

void addScenes(Shell& shell);

} // namespace quimbrell::shops
