// The fixture of tests that play the real game against the real server.
#pragma once

#include "tools/harness/world.h"

#include <gmock/gmock.h>

namespace quimbrell {

/// Also fails a test during which a picture or a text was missing, a text did not fit, or a player sent an
/// action that the server does not declare.
class GameTest : public testing::Test {
protected:
    explicit GameTest(WorldOptions options = {}) : world(std::move(options)) {}

    void TearDown() override {
        for (const auto& player : world.players())
            EXPECT_THAT(player->faults(), testing::IsEmpty());
        EXPECT_THAT(world.undeclaredActions(), testing::IsEmpty()) << "the server does not answer these";
    }

    World world;
};

} // namespace quimbrell
