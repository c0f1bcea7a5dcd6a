/*
 * Checks what the game keeps on the device: the collection, settings, coins, letters, completed
 * series and achievements. Several tests change rows behind the game's back through db(), then
 * restart the player to see what it makes of them; others move world time on or call the classes
 * directly. The player who joins starts as account 3 with 200 coins, and the expected sums are
 * built on that.
 */
#include "core/online/sync.h"
#include "core/series_bonus.h"
#include "rules/files.h"
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kCopy = "000170000000000000";

class StorageTest : public GameTest {
protected:
    // Looked up on each call, so the tests hold no database reference across a restart.
    Database& db() { return player.game().db_storage; }

    Player& player = world.join();
};

TEST_F(StorageTest, AFreshInstallHasTenTablesAndFortyRows) {
    Player& fresh = world.launch();
    Database& db = fresh.game().db_storage;
    // Rows come in the order of creation. The query does not filter by type, so a named index or
    // trigger in the schema would also show up here and fail the test.
    EXPECT_THAT(db.all<std::string>("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'"),
                ElementsAre("settings", "stamps_in_game", "stamps_collection", "completed_series", "events",
                            "events_deleted", "messages", "notifications", "achievements", "gloryhall"));
    EXPECT_EQ(db.number("SELECT count(*) FROM settings"), 40);
}

TEST_F(StorageTest, TamperedValuesCountAsAbsent) {
    player.giveStamp(kCopy, 2);
    player.giveStamp(kCopy, 1, Placement::Exhibition);
    // The counts and values are changed but their hashes are not, so the rows no longer verify.
    // The Exhibition row is left alone and has to survive, which shows that one bad row does not
    // spoil the others.
    db().run("UPDATE stamps_collection SET count = 9 WHERE placement = 1");
    db().run("UPDATE settings SET int = 9000 WHERE var IN ('balance', 'version')");
    // Offline, so the server cannot give the lost values back before they are checked.
    player.network.connected = false;
    player.restart();
    EXPECT_EQ(player.copies(kCopy), 0);
    EXPECT_EQ(player.copies(kCopy, Placement::Exhibition), 1);
    EXPECT_EQ(player.coins(), 0);
    EXPECT_EQ(player.game().settings.guarded("balance"), 0);
    // Taking 5 from a balance of 0 has to leave 0, not a debt.
    player.giveCoins(-5);
    EXPECT_EQ(player.game().settings.integer("balance"), 0);
    EXPECT_EQ(player.game().state.current_version, 2);
}

TEST_F(StorageTest, TheAccountSurvivesADamagedFirstRow) {
    db().run("UPDATE settings SET hash = 'x' WHERE var = 'userid'");
    player.restart();
    EXPECT_EQ(player.game().state.userid, 3);
    EXPECT_EQ(player.coins(), 200);
}

TEST_F(StorageTest, CopiesAreCountedPerPlacementAndNeverGoBelowNone) {
    Collection& collection = player.game().collection;
    EXPECT_FALSE(collection.addStamp("999990000000000000", 1));
    // The two calls add up to one row of 3. Moving one copy leaves 2 in the Collection row and 1
    // in a Letter row, hence two rows. Asking to remove 3 then returns 2, the number that was
    // there, and the next move has nothing to take.
    collection.addStamp(kCopy, 1);
    collection.addStamp(kCopy, 2);
    EXPECT_TRUE(collection.moveStamp(kCopy, Placement::Collection, Placement::Letter));
    EXPECT_EQ(collection.rows().size(), 2u);
    EXPECT_EQ(collection.removeStamp(kCopy, 3), 2);
    EXPECT_FALSE(collection.moveStamp(kCopy, Placement::Collection, Placement::Letter));
    collection.checkForCheaters();
    EXPECT_EQ(collection.rows().size(), 1u);
}

TEST_F(StorageTest, AnEmptyCollectionIsRebuiltFromTheOlderTable) {
    const Hashes& hashes = player.game().hashes;
    // Rows 1 and 3 belong in the collection, row 2 in the individual album, and row 4 has a hash
    // that cannot match. The hash covers the id, type and placement besides the copy, so the
    // values here must be the ones inserted. The restart should therefore bring back 2 copies and
    // 1.
    for (const auto& [id, placement] : {std::pair{1, 1}, {2, 15}, {3, 1}, {4, 1}})
        db().run("INSERT INTO stamps_in_game (id, stamp, stamp_unique_id, series, placement, type, hash) "
                 "VALUES (?, 17, ?, 2, ?, 1, ?)",
                 id, kCopy, placement,
                 id == 4 ? "forged" : hashes.enhash(kCopy, hashes.tag("stored.rowA"), id, 1, placement));
    player.restart();
    EXPECT_EQ(player.copies(kCopy), 2);
    EXPECT_EQ(player.copies(kCopy, Placement::IndividualAlbum), 1);
}

TEST_F(StorageTest, AnActionThatCannotBeSavedHasNotHappened) {
    // A temporary trigger belongs to this connection alone and leaves no trace in the saved file.
    // It makes the last step of the action below fail after the coins, the version and the sync
    // request have been dealt with.
    db().script(
        "CREATE TEMP TRIGGER full BEFORE INSERT ON stamps_collection BEGIN SELECT RAISE(FAIL, 'full'); END");
    player.network.log.clear();
    player.act([](Game& game) {
        game.wallet.add(-100);
        game.version.incr_version();
        go_sync(game);
        game.collection.addStamp(kCopy, 1);
    });
    // Still 200 rather than 100, with the version unchanged and no request sent: one failed write
    // undoes the whole action, including what it wanted from the network.
    EXPECT_EQ(player.coins(), 200);
    EXPECT_EQ(player.game().state.current_version, 1);
    EXPECT_THAT(player.network.log, testing::IsEmpty());
    EXPECT_TRUE(player.seesKey("save_failed"));
}

TEST_F(StorageTest, ADeletedDailyBonusLetterDoesNotHoldBackTheNext) {
    const auto unpaidLetters = [&] {
        return db().number("SELECT count(*) FROM messages WHERE attach_1 = 'daily_bonus' AND type <> 5");
    };
    ASSERT_EQ(unpaidLetters(), 1);
    // Type 5 marks the letter as deleted while its row stays. The first restart must then bring a
    // new letter, and the second must not add another to it.
    db().run("UPDATE messages SET type = 5 WHERE attach_1 = 'daily_bonus'");
    player.restart();
    world.wait(10s);
    EXPECT_EQ(unpaidLetters(), 1);
    player.restart();
    world.wait(10s);
    EXPECT_EQ(unpaidLetters(), 1);
}

TEST_F(StorageTest, HeldCoinsAreNotAvailableTwice) {
    Wallet& wallet = player.game().wallet;
    // Of 200 coins 150 are held, which leaves 50, so a hold of 51 is refused. Once the hold is
    // reset, all 200 can be held again.
    CoinHold hold = wallet.hold(150);
    EXPECT_FALSE(wallet.hold(51));
    hold.reset();
    EXPECT_TRUE(wallet.hold(200));
}

TEST_F(StorageTest, TheDaysSalesStartAfreshAfterMidnight) {
    player.network.connected = false;
    player.game().wallet.set_today_shopsell(900);
    world.wait(5s);
    EXPECT_EQ(player.game().wallet.today_shopsell(), 900);
    // World time starts at about noon, so twelve hours and the waits around them reach the next
    // day.
    world.jump(12h);
    world.wait(5s);
    EXPECT_EQ(player.game().wallet.today_shopsell(), 0);
}

TEST_F(StorageTest, ASeriesPaysEveryThreeHoursUntilItsDaysAreOver) {
    // Returns what a single call of giveBonuses paid out for the series.
    const auto collect = [&](int series) {
        const Coins before = player.coins();
        player.act([&](Game& game) { giveBonuses(game, series); });
        return player.coins() - before;
    };
    CompletedSeries& completed = player.game().completedSeries;
    // Series 2 is the ordinary case. Series 3 has a bonus of 600, above the 500 the catalogue's
    // rules allow, and pays nothing. Series 4 has its last payment set years back and counts as
    // interrupted.
    completed.begin({.id = 2, .bonus = 70, .bonus_duration = 1});
    completed.begin({.id = 3, .bonus = 600, .bonus_duration = 1});
    completed.begin({.id = 4, .bonus = 70, .bonus_duration = 1});
    db().run("UPDATE completed_series SET last_time_money_received = '2020-01-01 00:00:00' WHERE series = 4");

    EXPECT_EQ(collect(2), 70);
    EXPECT_EQ(player.device.notifications.back().delay, 10800s);
    // At exactly three hours nothing is due; one second later 70 is paid. The interval has to be
    // exceeded, not just reached.
    world.jump(3h);
    EXPECT_EQ(collect(2), 0);
    world.jump(1s);
    EXPECT_EQ(collect(2), 70);

    EXPECT_EQ(collect(3), 0);
    EXPECT_EQ(completed.of(3).front().bonuses_received, 1);
    EXPECT_EQ(collect(4), 0);
    EXPECT_EQ(completed.of(4).front().series_interrupted, 1);
    // Now 24 hours and a second after the start, past the single day of bonus_duration, so nothing
    // more is paid.
    world.jump(21h);
    EXPECT_EQ(collect(2), 0);
}

TEST_F(StorageTest, TheScoreIsPostedOncePerActionAndAchievementsOncePerInstall) {
    player.device.rank = 12;
    player.act([](Game& game) {
        game.achievements.unlock("foilCollected");
        game.achievements.unlock("foilCollected");
        game.version.incr_version();
        game.version.incr_version();
    });
    world.settle();
    // One entry despite two version increments within the action. For 200 coins the sum is 60 +
    // 200 = 260.
    EXPECT_THAT(player.device.scores, ElementsAre(200 * 3 / 10 + 200));
    EXPECT_EQ(player.game().state.userlevel, 12);

    player.restart();
    player.act([](Game& game) { game.achievements.unlock("firstStampel"); });
    world.wait(3s);
    // The device's list outlives the restart, so a second report of the same achievement would
    // show up as a duplicate.
    player.act([](Game& game) { game.achievements.unlock("foilCollected"); });
    EXPECT_THAT(player.device.achievements, ElementsAre("foilCollected"));
}

TEST_F(StorageTest, AStartThatCouldHarmTheSavedGameIsRefused) {
    const auto folder = player.databaseFile().parent_path().parent_path();
    const auto refusal = [](const char* words) { return ThrowsMessage<StartupError>(HasSubstr(words)); };
    // The player is still running on this folder. The first letter is left out of the words so
    // that either case matches.
    EXPECT_THAT([&] { world.launch({.dataFolder = folder}); }, refusal("nother game"));

    // The game has to release its folder first; otherwise the starts below would be refused for
    // being a second game, not for the reason under test.
    player.quit();
    EXPECT_THAT([&] { world.launch({.platform = "Win", .dataFolder = folder}); }, refusal("hash"));
    WorldOptions elsewhere;
    elsewhere.config.set("serverBaseUrl", "http://127.0.0.1:1/");
    EXPECT_THAT([&] { World(elsewhere).launch({.dataFolder = folder}); }, refusal("another server"));
    // The rightful owner can still start and has all coins, so the refused starts changed nothing.
    player.restart();
    EXPECT_EQ(player.coins(), 200);

    player.quit();
    const std::string rubbish(4096, 'x');
    ASSERT_TRUE(writeFile(player.databaseFile(), rubbish));
    EXPECT_THAT([&] { player.restart(); }, refusal("cannot be opened"));
    // The refusal must leave the unreadable file as it was, not replace it with a new database.
    EXPECT_EQ(readFile(player.databaseFile()), rubbish);
}

} // namespace
} // namespace quimbrell
