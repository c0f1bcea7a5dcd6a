// One running game with all its screens, whatever it is shown on: a window, the driver or a test.
#pragma once

#include "shell/windows/service_windows.h"

namespace quimbrell {

class Application {
public:
    /// Runs the whole start-up; the splash follows on the scheduler. Throws StartupError.
    Application(const Platform& platform, GameSetup setup, PixelSize screen);

    Stage& stage() { return stage_; }
    Game& game() { return game_; }
    Shell& shell() { return shell_; }

private:
    void addScenes();
    void start();
    bool backKey();
    bool isDeveloperDevice() const;

    Stage stage_;
    ServiceWindows windows_;
    Game game_;
    Shell shell_;
};

} // namespace quimbrell
