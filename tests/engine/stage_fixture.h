// A bare stage on a virtual clock.
#pragma once

#include "engine/display/stage.h"
#include "rules/files.h"

#include <gmock/gmock.h>

namespace quimbrell {

class StageTest : public testing::Test {
protected:
    void wait(Millis duration) {
        const Millis end = clock.elapsed() + duration;
        while (clock.elapsed() < end) {
            clock.advanceTo(std::min(end, scheduler.nextDue().value_or(end)));
            scheduler.runDue();
        }
    }

    /// Down at the first point, through the others 16 ms apart, and up at the last.
    void stroke(std::initializer_list<Point> points) {
        stage.touch(Touch::Phase::Began, *points.begin());
        for (const Point point : std::span(points).subspan(1)) {
            wait(16ms);
            stage.touch(Touch::Phase::Moved, point);
        }
        stage.touch(Touch::Phase::Ended, *std::prev(points.end()));
    }

    VirtualClock clock{0};
    Scheduler scheduler{clock};
    Stage stage{scheduler, resourceFolder(), {768, 1024}, {FontFace{"PT Serif"}}};
    Group& root = stage.root();
};

} // namespace quimbrell
