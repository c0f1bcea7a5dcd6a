// The title picture that opens every run.
#pragma once

#include "shell/shell.h"

namespace quimbrell {

/// Fades the splash in and out, and then opens the main menu.
void runSplash(Shell& shell);

} // namespace quimbrell
