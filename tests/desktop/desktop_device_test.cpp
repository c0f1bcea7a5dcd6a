#include "engine/desktop/desktop_device.h"
#include "engine/desktop/system_info.h"
#include "rules/files.h"
#include "rules/temporary_folder.h"
#include "tests/desktop/scoped_variable.h"

#include <QApplication>
#include <QMessageBox>
#include <gmock/gmock.h>

namespace quimbrell {
namespace {

using testing::ElementsAre;

// The order of the fields matters: the device is built from the scheduler and the folder, and the
// scheduler from the clock, so each must come after what it uses. Destruction runs the other way
// round.
struct DesktopDeviceTest : testing::Test {
    NetworkPlayer playerOf(GameNetwork& network) {
        std::optional<NetworkPlayer> player;
        network.loadLocalPlayer([&](auto answer) { player = answer; });
        EXPECT_FALSE(player) << "the listener must be performed later";
        // The clock is not moved, so the answer has to be due at once, yet must not come before
        // this call.
        scheduler.runDue();
        return player.value();
    }

    /// Closes the alert that is showing, and gives its text.
    static std::string dismissAlert() {
        // The cast gives null both when no modal window is open and when it is not a message box,
        // and the result is then "". Otherwise the pointer takes the box over and deletes it on
        // return, which closes it.
        const std::unique_ptr<QMessageBox> box(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        return box ? box->text().toStdString() : "";
    }

    const TemporaryFolder folder;
    VirtualClock clock{0};
    Scheduler scheduler{clock};
    DesktopDevice device{scheduler, {}, folder.path(), "Anna"};
};

TEST_F(DesktopDeviceTest, TheGameNetworkRemembersItsPlayerInTheDataFolder) {
    GameNetwork& network = device.gameNetwork();
    const NetworkPlayer player = playerOf(network);
    EXPECT_EQ(player.alias, "Anna");
    // This score does not fit in 32 bits, and the lower one after it must not replace it: the
    // leaderboard is later expected to end in 5000000000.
    network.postScore("score", 5'000'000'000);
    network.postScore("score", 70);
    network.unlockAchievement("firstStampel");

    // An empty name means no choice, so the saved "Anna" stays. A name that is given, like "Boris"
    // below, wins over the saved one.
    DesktopDevice relaunched(scheduler, {}, folder.path(), "");
    EXPECT_EQ(playerOf(relaunched.gameNetwork()).playerID, player.playerID);
    EXPECT_EQ(playerOf(relaunched.gameNetwork()).alias, "Anna");
    EXPECT_EQ(playerOf(DesktopDevice(scheduler, {}, folder.path(), "Boris").gameNetwork()).alias, "Boris");
    EXPECT_THAT(dynamic_cast<LocalGameNetwork&>(relaunched.gameNetwork()).achievements(),
                ElementsAre("firstStampel"));
    relaunched.gameNetwork().showLeaderboard("score");
    EXPECT_THAT(dismissAlert(), testing::EndsWith(" 5000000000"));

    // The same name in another folder gets another id, so the id does not come from the name.
    const TemporaryFolder other;
    EXPECT_NE(playerOf(DesktopDevice(scheduler, {}, other.path(), "Anna").gameNetwork()).playerID,
              player.playerID);
}

TEST_F(DesktopDeviceTest, AShareNeverCountsAsSent) {
    std::string outcome;
    device.share({.service = "twitter"}, [&](const std::string& action) { outcome = action; });
    scheduler.runDue();
    // The outcome is known while the alert still stands; dismissing it comes afterwards and
    // changes nothing.
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_NE(dismissAlert(), "");
}

TEST_F(DesktopDeviceTest, SavedPicturesDoNotOverwriteEachOther) {
    const ScopedVariable home("HOME", folder.path());
    // A user-dirs.dirs file in the real configuration folder can name another place for pictures,
    // so HOME alone would not be enough to keep the test inside its own folder.
    const ScopedVariable settings("XDG_CONFIG_HOME", folder.path());
    const auto card = folder.path() / "card.jpg";
    // The card is not written yet, and a missing source is reported as false.
    EXPECT_FALSE(device.saveToPhotoLibrary(card));
    for (const char* contents : {"one", "two"}) {
        ASSERT_TRUE(writeFile(card, contents));
        EXPECT_TRUE(device.saveToPhotoLibrary(card));
    }
    // Each entry is a file's contents plus its extension. The set makes the unspecified order of
    // the directory listing harmless, and the names chosen for the copies are left open.
    std::set<std::string> saved;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "Pictures"))
        saved.insert(readFile(entry).value() + entry.path().extension().string());
    EXPECT_THAT(saved, ElementsAre("one.jpg", "two.jpg"));
}

TEST_F(DesktopDeviceTest, TheDeviceIdFollowsTheFolderHoweverItIsSpelt) {
    // The id is taken before the folder exists and must stay the same once it is created.
    const std::string id = deviceIdFor(folder.path() / "a");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(deviceIdFor(folder.path() / "b"), id);
    std::filesystem::create_directory(folder.path() / "a");
    // The target is relative and is resolved from the place of the link, so it means the "a"
    // beside it.
    std::filesystem::create_directory_symlink("a", folder.path() / "link");
    for (const char* spelling : {"a", "a/", "./a/.", "link"})
        EXPECT_EQ(deviceIdFor(folder.path() / spelling), id) << spelling;
}

} // namespace
} // namespace quimbrell
