// Runs a stage's scheduler from Qt's event loop, waking only when there is something to do.
#pragma once

#include "engine/display/stage.h"

#include <QTimer>

namespace quimbrell {

class FrameLoop {
public:
    /// `present` is called at most once a frame, and only while the stage needs painting.
    FrameLoop(Stage& stage, std::function<void()> present);
    ~FrameLoop();

    /// While nobody can see the stage its timers go on, but it gets no frames.
    void setWatched(bool watched);
    /// Works out anew when to wake. Every action does this by itself.
    void plan();

private:
    bool wantsFrame() const;
    void wake();

    Stage& stage_;
    Scheduler& scheduler_;
    std::function<void()> present_;
    QTimer alarm_;
    Millis nextFrame_{0};
    bool watched_ = false;
};

} // namespace quimbrell
