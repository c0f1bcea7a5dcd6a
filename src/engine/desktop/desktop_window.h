// The game's window on the desktop: it shows a stage, feeds it input, and keeps its scheduler running.
#pragma once

#include "engine/display/stage.h"

namespace quimbrell {

class StageView;

struct WindowSizes {
    PixelSize screen; ///< what the stage takes for the device's screen
    PixelSize window; ///< the same shape, within the monitor
};

/// With no wish, a portrait window nearly as tall as the monitor.
WindowSizes sizesForMonitor(std::optional<PixelSize> wish);

/// Needs a QApplication and its event loop. Sleeps until a timer is due or the stage has changed.
class DesktopWindow {
public:
    DesktopWindow(Stage& stage, const std::string& title, PixelSize size);
    ~DesktopWindow();

private:
    std::unique_ptr<StageView> view_;
};

} // namespace quimbrell
