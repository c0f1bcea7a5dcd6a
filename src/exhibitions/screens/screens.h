// Registers each screen of the exhibitions and the ratings under its scene name.
#pragma once

#include "shell/shell.h"

namespace quimbrell::exhibitions {

void addExhibitionScene(Shell& shell);
void addEntriesScene(Shell& shell);
void addEntryAlbumScene(Shell& shell);
void addEntryBuilderScene(Shell& shell);
void addResultScene(Shell& shell);
void addHallOfFameScene(Shell& shell);
void addRatingScene(Shell& shell);
void addPartnerScene(Shell& shell);
void addCheatersScene(Shell& shell);

} // namespace quimbrell::exhibitions
