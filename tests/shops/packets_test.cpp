#include "shops/packets.h"
#include "tests/support/game_test.h"

namespace quimbrell::shops {
namespace {

class PacketsTest : public GameTest {
protected:
    PacketsTest() { player.skipTour(); }

    /// A stroke along the tear strip, lifted at the end unless asked not to.
    void stroke(double from, double to, bool lift = true) {
        const double y = player.stage().area().center().y - 209;
        player.touch(Touch::Phase::Began, {from, y});
        for (double x = from; x <= to; x += 20)
            player.touch(Touch::Phase::Moved, {x, y});
        if (lift)
            player.touch(Touch::Phase::Ended, {to, y});
    }

    std::int64_t copiesInCollection() {
        std::int64_t total = 0;
        for (const CopyRow& row : player.game().collection.rows())
            total += row.count;
        return total;
    }

    Player& player = world.join({.name = "Mia"});
};

TEST_F(PacketsTest, ANewPlayerBuysAPacketAndTearsItOpen) {
    const Coins before = player.coins();
    const std::int64_t version = player.game().state.current_version;
    player.open("shop");
    player.tapKey("general");
    player.tapKey("yes");
    EXPECT_EQ(player.coins(), before - 100);
    EXPECT_EQ(copiesInCollection(), 0);
    stroke(100, 400);
    EXPECT_EQ(copiesInCollection(), 0);
    stroke(380, 650);
    EXPECT_EQ(copiesInCollection(), 5);
    EXPECT_EQ(player.game().state.current_version, version + 2);
    world.wait(4000ms);
    player.tapKey("continue");
    EXPECT_FALSE(player.seesKey("continue"));
}

} // namespace
} // namespace quimbrell::shops
