// The fixture of tests that play the real game against the real server.
#pragma once

#include "tools/harness/world.h"

#include <gmock/gmock.h>

namespace quimbrell {

/// Also fails a test during which a picture or a text was missing, or a text did not fit.
class GameTest : public testing::Test {
protected:
    explicit GameTest(WorldOptions options = {}) : world(std::move(options)) {}

    void TearDown() override {
        for (const auto& player : world.players())
            EXPECT_THAT(player->faults(), testing::IsEmpty());
    }

    World world;
};

} // namespace quimbrell
