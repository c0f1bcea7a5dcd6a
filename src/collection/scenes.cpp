/*
 * Gathers the registration of the collection's scenes into one call, which passes the same shell
 * to each screen's own function.
 */
#include "collection/scenes.h"

#include "collection/screens.h"

namespace quimbrell::collection {

void addScenes(Shell& shell) {
    addShelfScene(shell);
    addSeriesListScene(shell);
    addSeriesAlbumScene(shell);
    addRareAlbumScene(shell);
    addSlotAlbumScenes(shell);
    addSlotDetailScenes(shell);
    addMatchedScene(shell);
    addSearchScene(shell);
    addStampInfoScene(shell);
    addExhibitionCardScene(shell);
}

} // namespace quimbrell::collection
