/*
 * Hands the shell to one function for each area of the community, in turn.
 */
#include "community/scenes.h"

namespace quimbrell::community {

void addScenes(Shell& shell) {
    addMailboxScene(shell);
    addComposerScene(shell);
    addReaderScene(shell);
    addForumScenes(shell);
    addProfileScene(shell);
    addNewsScene(shell);
}

} // namespace quimbrell::community
