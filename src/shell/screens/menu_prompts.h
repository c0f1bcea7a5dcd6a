// The windows that the main menu may open by itself.
#pragma once

#include "shell/shell.h"

namespace quimbrell {

/// For a device that has neither an account nor a connection.
void showFirstRunWindow(Shell& shell, Group& layer);

bool isRatePromptDue(const Game& game);
void showRatePrompt(Shell& shell, Group& layer);

void showLogin(Shell& shell, Group& layer);

} // namespace quimbrell
