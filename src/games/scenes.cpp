/*
 * Registers the scenes of the hub, the small games and the lottery, one call for each.
 */
#include "games/scenes.h"

#include "games/screens/screens.h"

namespace quimbrell::games {

void addScenes(Shell& shell) {
    addHubScene(shell);
    addShellGameScene(shell);
    addQuizScene(shell);
    addWheelScene(shell);
    addSafeScene(shell);
    addPuzzleScene(shell);
    addLotteryScene(shell);
}

} // namespace quimbrell::games
