// The scenes of the games area, each registered by the file that holds its screen.
#pragma once

#include "shell/shell.h"

namespace quimbrell::games {

void addHubScene(Shell& shell);
void addShellGameScene(Shell& shell);
void addQuizScene(Shell& shell);
void addWheelScene(Shell& shell);
void addSafeScene(Shell& shell);
void addPuzzleScene(Shell& shell);
void addLotteryScene(Shell& shell);

} // namespace quimbrell::games
