/*
 * Signs players in to the desktop's game network through the game's own window and checks what the
 * account takes over. The network replaces the device's own and keeps its data in a JSON file in a
 * temporary folder, so a name outlives the network object that stored it. A restart builds a new
 * network on the same file.
 */
#include "engine/desktop/local_game_network.h"
#include "shell/windows/network_sign_in.h"
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

/// Games whose game network is the desktop's own, which signs its player in through the game's window.
class NetworkSignInTest : public GameTest {
protected:
    // The network is destroyed before the base class and its players, so their pointers to it are
    // cleared first.
    ~NetworkSignInTest() override {
        for (const auto& player : world.players())
            player->device.networkInPlace = nullptr;
    }

    Player& launch(const std::string& platform) {
        Player& player = world.launch({.platform = platform});
        playOnDesktopNetwork(player);
        return player;
    }

    /// A new launch reads the network's file afresh.
    void restart(Player& player) {
        player.restart();
        playOnDesktopNetwork(player);
    }

    void playOnDesktopNetwork(Player& player) {
        // Destroys the network of the previous start before building the next. The fixture holds
        // just one, so two players cannot have networks of their own in one test.
        network_.emplace(player.scheduler, folder_.path() / "game_network.json", "", [](std::int64_t) {});
        network_->setSignInPage([&player](auto answer) { showNetworkSignIn(player.shell(), answer); });
        player.device.networkInPlace = &*network_;
    }

    static void typeName(Player& player, const std::string& name) {
        // The last input picture is the topmost one, which belongs to the window in front.
        player.tap(player.withPicture("input").back().bounds.center());
        player.type(name);
        player.tapKey("sign_in");
    }

    TemporaryFolder folder_;
    std::optional<LocalGameNetwork> network_;
};

TEST_F(NetworkSignInTest, ANamelessPlayerIsAskedForANameWhichTheAccountTakesOnAndTheNetworkKeeps) {
    Player& anna = launch("Android");
    world.wait(3s);
    ASSERT_TRUE(anna.seesKey("network_sign_in"));
    anna.tapKey("sign_in");
    EXPECT_TRUE(anna.seesKey("network_name_too_short"));
    typeName(anna, " Al");
    EXPECT_TRUE(anna.seesKey("network_sign_in")) << "the network ignores names of two letters";

    // The field keeps its earlier text, so this completes " Al" to " Alina Brandt ", and the outer
    // spaces are trimmed away.
    typeName(anna, "ina Brandt ");
    EXPECT_FALSE(anna.seesKey("network_sign_in"));
    world.wait(10s);
    EXPECT_EQ(anna.game().state.username, "Alina Brandt");
    EXPECT_FALSE(anna.game().settings.text("gc_id").empty());
    EXPECT_TRUE(anna.sees("Alina Brandt")) << "on the status bar";

    restart(anna);
    world.wait(10s);
    EXPECT_FALSE(anna.seesKey("network_sign_in"));
    EXPECT_EQ(anna.game().state.gctype, static_cast<int>(GameNetwork::Provider::GooglePlay));
    EXPECT_TRUE(anna.game().state.loggedIntoGC);
}

TEST_F(NetworkSignInTest, APlayerWhoWouldRatherNotStaysSignedOutUntilTheNextStart) {
    Player& boris = launch("iPhone OS");
    const std::string name = boris.game().state.username;
    world.wait(3s);
    boris.tapKey("demo_play");
    world.wait(10s);
    EXPECT_FALSE(boris.game().state.loggedIntoGC);
    EXPECT_FALSE(boris.game().state.gctype);
    EXPECT_EQ(boris.game().state.username, name);

    // Declining is not remembered: the new start asks again, and this time a name is given.
    restart(boris);
    world.wait(3s);
    typeName(boris, "Boris");
    world.wait(10s);
    EXPECT_TRUE(boris.game().state.loggedIntoGC);
    EXPECT_EQ(boris.game().state.username, "Boris");
}

} // namespace
} // namespace quimbrell
