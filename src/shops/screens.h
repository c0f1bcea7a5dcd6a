// The scenes of the shops, each registered by the file that builds it.
#pragma once

#include "shell/shell.h"

namespace quimbrell::shops {

void addShopScene(Shell& shell);
void addSellScene(Shell& shell);
void addPostOfficeScenes(Shell& shell);
void addShareMarketScene(Shell& shell);

} // namespace quimbrell::shops
