/*
 * Registers the auction's scenes and gives the four that trade one shared broker, which lives as
 * long as any holds it.
 */
#include "auction/scenes.h"

#include "auction/screens/screens.h"

namespace quimbrell::auction {

void addScenes(Shell& shell) {
    const auto broker = std::make_shared<Broker>(shell.game);
    addShowroomScene(shell);
    addStampShowroomScene(shell);
    addStampInfoScene(shell, broker);
    addMyLotsScene(shell, broker);
    addMyBidsScene(shell, broker);
    addSellScene(shell, broker);
}

} // namespace quimbrell::auction
