// The shell's own screens: the main menu, the settings, the pages about the game, and those for developers.
#pragma once

#include "shell/shell.h"

namespace quimbrell {

void addMenuScenes(Shell& shell);
void addSettingsScenes(Shell& shell);
void addInformationScenes(Shell& shell);
void addDeveloperScenes(Shell& shell);

inline void addShellScenes(Shell& shell) {
    addMenuScenes(shell);
    addSettingsScenes(shell);
    addInformationScenes(shell);
    addDeveloperScenes(shell);
}

} // namespace quimbrell
