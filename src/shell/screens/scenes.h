// The shell's own screens: the main menu, the settings and the pages about the game.
#pragma once

#include "shell/shell.h"

namespace quimbrell {

void addMenuScene(Shell& shell);
void addSettingsScene(Shell& shell);

inline void addShellScenes(Shell& shell) {
    addMenuScene(shell);
    addSettingsScene(shell);
}

} // namespace quimbrell
