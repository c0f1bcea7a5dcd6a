// A new player on the real server, and the walks through the shops that the tests share.
#pragma once

#include "tests/support/game_test.h"

namespace quimbrell::shops {

class ShopsTest : public GameTest {
protected:
    ShopsTest() { player.skipTour(); }

    /// A stroke along a packet's tear strip, lifted at the end unless asked not to.
    void stroke(double from, double to, bool lift = true) {
        const double y = player.stage().area().center().y - 209;
        player.touch(Touch::Phase::Began, {from, y});
        for (double x = from; x <= to; x += 20)
            player.touch(Touch::Phase::Moved, {x, y});
        if (lift)
            player.touch(Touch::Phase::Ended, {to, y});
    }

    /// Tears the packet open, waits for the copies to settle and closes it.
    void tearAndContinue() {
        stroke(100, 650);
        world.wait(4000ms);
        player.tapKey("continue");
    }

    void buyPacket(std::string_view titleKey) {
        player.open("shop");
        player.tapKey(titleKey);
        player.tapKey("yes");
    }

    std::int64_t copiesOwned() {
        std::int64_t total = 0;
        for (const CopyRow& row : player.game().collection.rows())
            total += row.count;
        return total;
    }

    std::int64_t version() { return player.game().state.current_version; }

    /// The opacity at which the topmost object with this text is shown.
    double alphaOf(const std::string& text) { return player.withText(text).back().alpha; }

    Player& player = world.join({.name = "Mia"});
};

} // namespace quimbrell::shops
