/*
 * Hands the shell to the shops' four registration functions, one after another.
 */
#include "shops/scenes.h"

#include "shops/screens.h"

namespace quimbrell::shops {

void addScenes(Shell& shell) {
    addShopScene(shell);
    addSellScene(shell);
    addPostOfficeScenes(shell);
    addShareMarketScene(shell);
}

} // namespace quimbrell::shops
