// The collection's screens, each of which registers its own scenes.
#pragma once

#include "shell/shell.h"

namespace quimbrell::collection {

void addShelfScene(Shell& shell);
void addSeriesListScene(Shell& shell);
void addSeriesAlbumScene(Shell& shell);
void addRareAlbumScene(Shell& shell);
void addSlotAlbumScenes(Shell& shell);
void addSlotDetailScenes(Shell& shell);
void addMatchedScene(Shell& shell);
void addSearchScene(Shell& shell);
void addStampInfoScene(Shell& shell);
void addExhibitionCardScene(Shell& shell);

} // namespace quimbrell::collection
