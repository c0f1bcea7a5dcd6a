// The game as a player runs it: in a window, in real time, with sound and its own server if it needs one.
#pragma once

#include "app/launch_options.h"

namespace quimbrell {

/// Returns when the player has closed the window. Needs a QApplication. Throws StartupError.
void playOnDesktop(const LaunchOptions& options);

} // namespace quimbrell
