// One step of a finger on the screen.
#pragma once

#include "engine/display/geometry.h"

namespace quimbrell {

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase;
    Point position; ///< on the stage
    Point start;    ///< where the finger came down

    bool began() const { return phase == Phase::Began; }
    bool moved() const { return phase == Phase::Moved; }
    bool ended() const { return phase == Phase::Ended; }
    /// The finger was lifted, or the touch went to somebody else.
    bool over() const { return ended() || phase == Phase::Cancelled; }
    Point travel() const { return position - start; }
};

} // namespace quimbrell
