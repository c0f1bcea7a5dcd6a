// The fixture of the collection's tests: one player on the menu, and a few stamps of known kinds.
#pragma once

#include "tests/support/game_test.h"

namespace quimbrell::collection {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A regular stamp of series 2.
constexpr int kPanda = 17;

inline std::string copyOf(int stamp, int finish = kPlain, int postmark = 0) {
    return StampUid{stamp, finish, postmark}.text();
}

class CollectionTest : public GameTest {
protected:
    using GameTest::GameTest;

    void giveSeries(int series, int finish = kPlain) {
        for (const Stamp* stamp : game.catalogue.stampsOfSeries(series))
            player.giveStamp(copyOf(stamp->id, finish));
    }

    /// As a restore would, behind the back of the open screen.
    void takeAway(const std::string& uid, std::int64_t count = 1) {
        player.act([&](Game&) { game.collection.removeStamp(uid, count); });
    }

    static std::string pictureOf(int stamp) { return concat("stamp", stamp, "_small"); }
    void tapStamp(int stamp) { player.tapPicture(pictureOf(stamp)); }
    void openCard(const std::string& uid) { player.open("stamp_info", {{"stampID", uid}}); }

    const Params& params() { return player.shell().scenes.currentParams(); }
    std::int64_t version() const { return game.state.current_version; }

    Player& player = world.join();
    Game& game = player.game();
};

} // namespace quimbrell::collection
