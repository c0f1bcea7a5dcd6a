/*
 * Checks how a player's game and the server's stored state are kept in step. A sync asks for the
 * server's version first; a higher one there leads to a download, a higher one on the device to an
 * upload. The tests steer this by setting the local version back, faking a reply with version 99
 * or giving coins, and use fates to lose, hold or replace replies. A fate must be set before the
 * sync it is meant for. Results are judged by uploadPayload(), coins, copies and the requests that
 * were sent.
 */
#include "core/online/background.h"
#include "core/online/binding.h"
#include "core/online/full_state.h"
#include "core/online/letter_exchange.h"
#include "core/online/sync.h"
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

using testing::ElementsAre;
using testing::Pair;

const std::string kPlainCopy = "000170000000000000";
const std::string kPostmarked = "000170001055000000";

class SyncTest : public GameTest {
protected:
    void sync() { player.act(go_sync); }
    // Deletes the database between quitting and starting again, as the file is in use while the
    // game runs. The device itself stays the same, which lets the server recognise the player and
    // return the old account.
    void reinstall() {
        player.quit();
        std::filesystem::remove(player.databaseFile());
        player.restart();
    }
    // Takes the members of a JSON object without the braces, after the fixed request member. The
    // answer stays in force for later version checks until it is replaced or the fates are
    // cleared.
    void answerChecksWith(const std::string& members) {
        player.network.fates["getDataVersion"] =
            Fate::reply(R"({"request":"getDataVersion",)" + members + "}");
    }

    Player& player = world.join();
};

TEST_F(SyncTest, RequestsAreFramedAsTheServerExpects) {
    EXPECT_EQ(player.coins(), 200);
    EXPECT_EQ(player.game().state.current_version, 1);
    const HttpRequest check = player.network.requests("getDataVersion").front();
    EXPECT_EQ(check.url, "http://server.invalid/quimbrell/gateway.php");
    EXPECT_EQ(check.body,
              "action=getDataVersion&userid=3&localtime=1781524801&tss=20000&tsd=0&client_version=2");
    EXPECT_THAT(check.headers, ElementsAre(Pair("User-Agent", "Dorvantis Network Agent/1.00"),
                                           Pair("Content-Type", "application/x-www-form-urlencoded"),
                                           Pair("Accept-Language", "en-US")));
    EXPECT_THAT(
        player.network.requests("ping.txt").front().headers,
        ElementsAre(Pair("User-Agent", "Dorvantis Network Agent/1.00"), Pair("Accept-Language", "en-US")));

    // Any gain raises the local version above the server's, so that the next sync has something to
    // upload.
    player.giveCoins(1);
    sync();
    const HttpRequest upload = player.network.requests("setAllUserData").front();
    EXPECT_THAT(upload.body,
                testing::MatchesRegex("action=setAllUserData&userid=3&hash="
                                      "0f80a4f5c27b0179c862e6f2347702f7&data=%7B.*%7D&client_version=2"));
    EXPECT_THAT(upload.headers.back(), Pair("Accept-Encoding", "deflate"));

    Player& anna = world.join({.name = "Anna"});
    // Version 99 is ahead of the device, so the sync also sends the getAllUserData request
    // compared below.
    answerChecksWith(R"("version":99)");
    sync();
    player.act(go_mail_sync);
    player.act(eventSync);
    // The install id and the hashes, under the shipped keys, were worked out with Python's hmac module.
    const std::pair<Player*, const char*> literal[] = {
        {&player, "action=authDeviceID&deviceID=ff40553c9f6ad3036e7c58228fb92307"
                  "&hash=bf9e8a14b7e6e10270d5a77ca04c5f45&client_version=2"},
        {&player, "action=getAllUserData&userid=3&hash=6b4e6b068ce76aaa8ec2b841b9de0b3f&client_version=2"},
        {&player, "action=getMessages&userid=3&hash=efe3262a54a1f416c06e382e407bde2d"},
        {&player, "action=getActualEvents&userid=3"},
        {&anna, "action=updateLogin&userid=4&hash=db3f9eebf4f3483aa9eafbfbc4f09f82&login=Anna"
                "&gcid=network%2Ddevice%2D2&gctype=2"}};
    // Takes the action from the expected body itself and compares the latest request of that kind,
    // so a new entry in the list needs just the player and the body.
    for (const auto& [who, body] : literal) {
        const std::string action = Form::parse(body)->find("action").value();
        EXPECT_EQ(who->network.requests(action).back().body, body);
    }
}

TEST_F(SyncTest, AReinstallGetsEverythingBack) {
    // Too large for 32 bits, so a number cut short in the database or on the wire would show; with
    // the starting 200 it comes back as 5,000,000,200.
    player.giveCoins(5'000'000'000);
    player.giveStamp(kPlainCopy, 3);
    player.giveStamp(kPlainCopy, 1, Placement::IndividualAlbum);
    player.giveStamp(kPostmarked, 2, Placement::PostmarkAlbum);
    player.act([](Game& game) {
        game.completedSeries.begin(*game.catalogue.series(2));
        game.settings.setGuarded("safe", game.now());
    });
    sync();
    const std::string before = uploadPayload(player.game());

    reinstall();
    world.wait(1s);
    // Comparing the whole payload covers whatever an upload contains, including parts that have no
    // check of their own below.
    EXPECT_EQ(uploadPayload(player.game()), before);
    EXPECT_EQ(player.coins(), 5'000'000'200);
    EXPECT_EQ(player.copies(kPlainCopy), 3);
    EXPECT_THAT(player.game().slotAlbums.slots(SlotAlbum::Individual).value(), ElementsAre(kPlainCopy));
    EXPECT_EQ(player.game().completedSeries.of(2).size(), 1u);
    EXPECT_FALSE(player.game().state.tutorial_active);
}

TEST_F(SyncTest, PlayBeforeTheFirstDownloadNeverOverwritesTheStoredState) {
    player.giveStamp(kPlainCopy, 3);
    sync();
    // After the reinstall the login works but the download never arrives, so the device holds a
    // fresh game while the server holds three copies.
    player.network.fates["getAllUserData"] = Fate::loseReply();
    reinstall();
    for (int i = 0; i < 5; ++i)
        player.giveCoins(1);
    player.restart();
    world.wait(2min);
    // That one upload is from before the reinstall. The five gains raised the local version, and
    // neither they nor the restart may send the fresh state over the stored one.
    EXPECT_EQ(player.network.requests("setAllUserData").size(), 1u);

    player.network.fates.clear();
    sync();
    EXPECT_EQ(player.copies(kPlainCopy), 3);
    // The download wins once it arrives: the five coins earned before it are given up and the
    // balance is 200 again.
    EXPECT_EQ(player.coins(), 200);
}

TEST_F(SyncTest, ALateDownloadDoesNotOverwriteNewerPlay) {
    player.giveCoins(50);
    sync();
    // Setting the version back makes the device look older than the server, so the sync asks for a
    // download, whose reply is then held.
    player.act([](Game& game) { game.version.set(1); });
    player.network.fates["getAllUserData"] = Fate::holdReply();
    sync();
    // This happens while the download is under way; applying the late reply would lose the copy.
    player.giveStamp(kPlainCopy);
    player.network.release();
    EXPECT_EQ(player.copies(kPlainCopy), 1);
}

TEST_F(SyncTest, ADownloadAskedForUnderTheAccountThatWasLeftIsDropped) {
    Player& anna = world.join({.name = "Anna"});
    anna.giveCoins(55);
    anna.act(go_sync);
    // Gives the old account a state that can be told apart: three copies and no extra coins,
    // against Anna's 55 extra coins and no copies.
    player.giveStamp(kPlainCopy, 3);
    sync();
    player.act([](Game& game) { game.version.set(1); });
    player.network.fates["getAllUserData"] = Fate::holdReply();
    sync();

    // Clearing the fates affects new requests; the reply already held stays waiting until
    // release().
    player.network.fates.clear();
    player.device.networkPlayer = anna.device.networkPlayer;
    player.act(startGameNetwork);
    world.settle();
    player.tapKey("continue");
    world.settle();
    ASSERT_EQ(player.game().state.userid, anna.game().state.userid);
    player.network.release();
    world.wait(2s);
    // Anna's 200 + 55. The late reply belongs to the account that was left and would have brought
    // 200 coins and three copies.
    EXPECT_EQ(player.coins(), 255);
    EXPECT_EQ(player.copies(kPlainCopy), 0);
}

TEST_F(SyncTest, ARejectedDownloadChangesNothing) {
    player.giveStamp(kPlainCopy);
    player.act([](Game& game) { game.completedSeries.begin(*game.catalogue.series(2)); });
    const std::string row = '"' + toInsertText(player.game().collection.rows().front()) + '"';
    const std::string before = uploadPayload(player.game());
    answerChecksWith(R"("version":99)");

    // In turn: a count of 3 for one row, the same row twice with a matching count, a text that is
    // not a row, and a number where cc is listed. All replies also carry a balance of 1, so
    // applying even part of one would change the payload.
    for (const std::string& part :
         {R"("stampcount":3,"stamps":[)" + row + "]", R"("stampcount":2,"stamps":[)" + row + "," + row + "]",
          std::string(R"("stampcount":1,"stamps":["DELETE FROM settings"])"),
          std::string(R"("stampcount":0,"cc":[7])")}) {
        player.network.fates["getAllUserData"] =
            Fate::reply(R"({"request":"getAllUserData","version":99,"balance":1,)" + part + "}");
        sync();
        EXPECT_EQ(uploadPayload(player.game()), before) << part;
    }
    // One download for each case, which shows that the replies were fetched and refused, not just
    // never asked for.
    EXPECT_EQ(player.network.requests("getAllUserData").size(), 4u);
}

TEST_F(SyncTest, AFourthCopyOfAPostmarkGoesBackToTheCollectionBeforeAnUpload) {
    // An album row holds three of the same postmark, so of four copies one has to return to the
    // collection before the upload.
    player.giveStamp(kPostmarked, 4, Placement::PostmarkAlbum);
    sync();
    EXPECT_EQ(player.copies(kPostmarked), 1);
    EXPECT_THAT(player.game().slotAlbums.postmarkRows().value().front(),
                ElementsAre(kPostmarked, kPostmarked, kPostmarked));
}

TEST_F(SyncTest, ARejectedClockSilencesTheAccountAndKeepsTheCoins) {
    answerChecksWith(R"("wrongtime":"1")");
    sync();
    EXPECT_TRUE(player.seesKey("need_connect_string1"));
    // Emptied after the rejection, so the four minutes that follow must add no request at all.
    player.network.log.clear();
    world.wait(4min);
    EXPECT_THAT(player.network.log, testing::IsEmpty());
    EXPECT_EQ(player.coins(), 200);
}

TEST_F(SyncTest, ALoginReplyWithoutAnAccountSilencesTheRunButKeepsTheStoredOne) {
    // Without a stored name the restart logs in again and so receives the faked reply, whose usid
    // is 0.
    player.act([](Game& game) { game.settings.setText("username", ""); });
    player.network.fates["authDeviceID"] = Fate::reply(R"({"usid":0,"uslogin":"Player","level":1})");
    player.restart();
    world.wait(1s);
    player.network.log.clear();
    player.giveCoins(5);
    world.wait(4min);
    // Requests may still go out, but none may name an account. The coins given meanwhile are kept:
    // 200 + 5 = 205 after the restart.
    EXPECT_THAT(player.network.log, testing::Each(testing::Field(
                                        &HttpRequest::body, testing::Not(testing::HasSubstr("userid")))));

    player.network.fates.clear();
    player.restart();
    EXPECT_EQ(player.game().state.userid, 3);
    EXPECT_EQ(player.coins(), 205);
}

TEST_F(SyncTest, ABanIsShownOnceAndATaxBanStopsUploads) {
    answerChecksWith(R"("wrongtime":2)");
    sync();
    // Closes the notice, so the next check would make it visible again if the same answer showed
    // it twice.
    player.tapPicture("del");
    sync();
    EXPECT_FALSE(player.seesKey("you_banned_string1"));

    answerChecksWith(R"("wrongtime":3,"rank":12,"version":1)");
    // Puts the device ahead of the server's version 1, which would normally lead to an upload; the
    // ban has to be what prevents it.
    player.giveCoins(1);
    sync();
    EXPECT_TRUE(player.game().state.taxBan);
    EXPECT_EQ(player.game().state.userlevel, 12);
    EXPECT_THAT(player.network.requests("setAllUserData"), testing::IsEmpty());
}

TEST_F(SyncTest, ANewPostmarkSaleIsAnnouncedOnce) {
    // Joining has already made a version check, so this is at least the second, and there must
    // still be a single notification.
    sync();
    ASSERT_EQ(player.device.notifications.size(), 1u);
    EXPECT_EQ(player.device.notifications.front().delay, 1s);
    world.jump(7 * 24h);
    sync();
    EXPECT_EQ(player.device.notifications.size(), 2u);
}

TEST_F(SyncTest, ASaleDuringAVersionCheckStillCountsTowardsTheLimit) {
    player.network.fates["getDataVersion"] = Fate::holdReply();
    sync();
    // The sale falls between the request and its reply, which was worked out without it and must
    // not set the figure back.
    player.act([](Game& game) { game.wallet.set_today_shopsell(700); });
    player.network.release();
    EXPECT_EQ(player.game().wallet.today_shopsell(), 700);
}

TEST_F(SyncTest, ARepeatedLoginPaysNoSecondStartingSum) {
    player.act([](Game& game) { game.settings.setText("username", ""); });
    player.restart();
    // One login from joining and one from the restart; the balance stays 200 instead of growing to
    // 400.
    EXPECT_EQ(player.network.requests("authDeviceID").size(), 2u);
    EXPECT_EQ(player.coins(), 200);
    EXPECT_EQ(player.game().state.username, "Player #3");
}

TEST_F(SyncTest, ASecondDeviceOfTheSamePlayerSwitchesOnlyWhenTheServerAgrees) {
    Player& first = world.join({.name = "Anna"});
    first.giveStamp(kPlainCopy, 7);
    first.act(go_sync);

    Player& second = world.launch();
    second.device.networkPlayer = first.device.networkPlayer;
    second.skipTour();
    world.wait(10s);
    second.giveCoins(5);
    // The request to switch never reaches the server, so the device must stay with its own game,
    // whose version is 2 after the coins given above.
    second.network.fates["continueGame"] = Fate::loseRequest();
    second.tapKey("continue");
    EXPECT_EQ(second.game().state.current_version, 2);

    second.network.fates.clear();
    second.restart();
    world.wait(10s);
    second.tapKey("continue");
    world.wait(1s);
    // Another restart proves that the switch was stored and not just held in memory.
    second.restart();
    EXPECT_EQ(second.game().state.username, "Anna");
    EXPECT_EQ(second.copies(kPlainCopy), 7);
    // Anna's 200, not 205: the coins earned on the second device belonged to the account it gave
    // up.
    EXPECT_EQ(second.coins(), 200);
}

} // namespace
} // namespace quimbrell
