// A new install on a device whose account the server keeps.

#include "rules/attachment.h"
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

class ReinstallTest : public GameTest {
protected:
    /// A new install on the same device, whose first launch restores the account from the server.
    void reinstall(Player& player) {
        world.wait(61s);
        player.quit();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(player.databaseFile().string() + suffix);
        player.restart();
        world.wait(10s);
    }

    const std::string copy = plainUid(3);
    Player& writer = world.join({.name = "Writer"});
    Player& reader = world.join({.name = "Reader"});
};

/// The server's copy of the player knows no letters: the copy of a letter that never left went on waiting for
/// it at the letter placement, where nothing could use it.
TEST_F(ReinstallTest, GivesBackTheCopiesOfLettersThatWereNeverSent) {
    writer.giveStamp(copy, 2);
    writer.network.fates["sendMessages"] = Fate::loseRequest();
    writer.open("post_new_message", {{"name", "Reader"}});
    writer.tapPicture("pochta-text");
    writer.type("For you");
    writer.tapPicture("pochta-attach");
    world.wait(250ms);
    writer.tap("Feathered Friends");
    world.wait(250ms);
    writer.tap("Northern harrier");
    writer.tapKey("send");
    writer.tapKey("send");
    ASSERT_EQ(writer.copies(copy, Placement::Letter), 1);

    reinstall(writer);
    EXPECT_EQ(writer.copies(copy), 2);
    EXPECT_EQ(writer.copies(copy, Placement::Letter), 0);
}

TEST_F(ReinstallTest, KeepsTheCopiesOfLettersThatStillWait) {
    writer.giveStamp(copy, 2);
    writer.giveStamp(copy, 1, Placement::Letter);
    writer.network.fates["sendMessages"] = Fate::loseRequest();
    world.wait(61s);
    writer.act([&](Game& game) {
        game.letters.add(
            {.type = Letter::Type::Outgoing,
             .user = "Reader",
             .text = "Queued",
             .attach_1 = sendingForm({game.state.userid, "2026-06-15", copy}, "Reader", game.signer)});
    });
    writer.restart();
    writer.act([](Game& game) { game.version.set(game.state.current_version - 1); });
    world.wait(61s);
    ASSERT_FALSE(writer.network.requests("getAllUserData").empty());
    EXPECT_EQ(writer.copies(copy), 2);
    EXPECT_EQ(writer.copies(copy, Placement::Letter), 1);
}

} // namespace
} // namespace quimbrell
