/*
 * Registers this module's scenes with the shell by calling one function per screen; a new screen
 * needs its own call here.
 */
#include "exhibitions/scenes.h"

#include "exhibitions/screens/screens.h"

namespace quimbrell::exhibitions {

void addScenes(Shell& shell) {
    addExhibitionScene(shell);
    addEntriesScene(shell);
    addEntryAlbumScene(shell);
    addEntryBuilderScene(shell);
    addResultScene(shell);
    addHallOfFameScene(shell);
    addRatingScene(shell);
    addPartnerScene(shell);
    addCheatersScene(shell);
}

} // namespace quimbrell::exhibitions
