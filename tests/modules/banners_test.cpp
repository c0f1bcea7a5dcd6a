/*
 * Runs the game against a test server and checks its side requests: reports of the advertising id,
 * adverts in the menu and the offer wall with its bonuses. A test publishes a list with a picture
 * in the server's folder, or sets the reply to a request, and then relaunches the game so that it
 * fetches them. After that it looks at the screen, the coins, the request log and the addresses
 * that the device was asked to open.
 */
#include "rules/files.h"
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BannersTest : public GameTest {
protected:
    /// Puts a list, and a picture for it, into a folder of the server's.
    void publish(const char* folder, const std::string& list) {
        const auto path = world.serverFolder() / folder;
        std::filesystem::create_directories(path);
        // A test may publish into the same folder twice, and without overwriting the second copy
        // would fail because the picture is already there.
        std::filesystem::copy(resourceFolder() / "images/stamps/stamp3_small.jpg", path / "ad.jpg",
                              std::filesystem::copy_options::overwrite_existing);
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(writeFile(path / "list.json", list));
    }
    void publishAdvert(const std::string& picture, const std::string& link) {
        // The two ids differ on purpose, so that a report shows which of them it was built from.
        publish("adverts", concat(R"([{"id":5,"old_app_id":9,"android":1,"android_image_en":")", picture,
                                  R"(","android_link":")", link, R"("}])"));
    }
    void relaunch() {
        // The lists are fetched when the game starts, and the ten seconds give the replies and
        // pictures time to arrive.
        player.restart();
        world.wait(10s);
    }

    // Joins before the test's body runs, so the player has had a run before anything is published,
    // and a list fetched after a relaunch is not the first of the install.
    Player& player = world.join();
};

TEST_F(BannersTest, ItsThreeRequestsOpenEveryRun) {
    const std::string id = player.game().device_id;
    // The log is read by position, so these must be the first three requests of a run, in this
    // order.
    EXPECT_EQ(player.network.log[0].url, "http://server.invalid/banner/get_banners.php");
    EXPECT_EQ(player.network.log[0].body, "app_name=Quimbrell&action=sendUserInfo&adv_id=" + id);
    EXPECT_EQ(player.network.log[1].body, "action=getAds&app_name=Quimbrell");
    EXPECT_EQ(player.network.log[2].body, "action=getUserInfo&action=getUserInfo&adv_id=" + id);
}

TEST_F(BannersTest, EachMenuEntryReportsTheAdvertisingIdTwoSecondsLaterWhereverThePlayerIsThen) {
    // Lets the report that belongs to the menu entry at the start go out before the log is
    // cleared, or it would be counted below.
    world.wait(3s);
    player.network.log.clear();
    player.open("menu");
    world.wait(1s);
    player.open("rules");
    // Together with the second in the menu this makes 1.999 s, so the next millisecond completes
    // the two seconds. Opening the rules in between shows that leaving the menu does not cancel
    // the report.
    world.wait(999ms);
    EXPECT_THAT(player.network.requests("requestAdBlock"), IsEmpty());
    world.wait(1ms);
    const auto reports = player.network.requests("requestAdBlock");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].url, "http://server.invalid/dorvantis/getAd.php");
    EXPECT_EQ(reports[0].body,
              concat("action=requestAdBlock&adId=", player.game().device_id, "&ad_client_version=3"));
    EXPECT_THAT(reports[0].headers,
                testing::Contains(std::pair<std::string, std::string>("Accept-Encoding", "deflate")));
}

TEST_F(BannersTest, ANewAdvertShowsAtOnceAndThenAtEveryTenthEntry) {
    publishAdvert("ad.jpg", "https://example.org/app");
    relaunch();
    player.tapPicture("ad");
    EXPECT_THAT(player.device.openedAddresses, ElementsAre("https://example.org/app"));
    // The target is 9, the advert's old_app_id, and not its id 5.
    EXPECT_EQ(player.network.requests("save_show_ad").at(0).body, "action=save%5Fshow%5Fad&app=1&to_app=9");

    for (int entry = 1; entry <= 10; ++entry) {
        player.open("menu");
        // Entries 1 to 9 show no advert and entry 10 shows it again.
        EXPECT_EQ(player.seesPicture("ad"), entry == 10) << entry;
    }
    player.tapPicture("del");
    EXPECT_FALSE(player.seesPicture("ad"));
    // Still the one address from the first tap: closing an advert must not follow its link.
    EXPECT_EQ(player.device.openedAddresses.size(), 1u);
}

TEST_F(BannersTest, TheFirstListOfAnInstallLeavesNothingWaiting) {
    publishAdvert("ad.jpg", "https://example.org/app");
    Player& newcomer = world.join();
    // The picture is fetched although the advert is not shown, so the list was read and its
    // adverts merely count as known already.
    EXPECT_EQ(newcomer.network.requests("ad.jpg").size(), 1u);
    EXPECT_FALSE(newcomer.seesPicture("ad"));
}

TEST_F(BannersTest, NamesAndAddressesFromTheServerCannotLeadElsewhere) {
    publishAdvert("../documents/ad.jpg", "https://example.org/app");
    relaunch();
    // A name that leads out of the folder is refused before anything is requested.
    EXPECT_THAT(player.network.requests("ad.jpg"), IsEmpty());

    // Here the picture is acceptable and only the link is not, so the check falls on the tap,
    // which must open nothing.
    publishAdvert("ad.jpg", "file:///etc/passwd");
    relaunch();
    player.tapPicture("ad");
    EXPECT_THAT(player.device.openedAddresses, IsEmpty());
}

TEST_F(BannersTest, ADamagedAdvertDatabaseDoesNotStopTheGame) {
    // The game has to let go of its files before one of them is overwritten.
    player.quit();
    ASSERT_TRUE(writeFile(player.databaseFile().replace_filename("banners.db"), std::string(4096, 'x')));
    relaunch();
    EXPECT_EQ(player.scene(), "menu");
    EXPECT_FALSE(player.seesKey("save_failed"));
}

TEST_F(BannersTest, AnInstalledOfferPaysOnceAndAnOpenOneLeadsToItsStore) {
    publish("offers", R"([{"app_id":2,"title":"Owned","bonus":70,"image":"ad.jpg"},
                          {"app_id":3,"title":"New","bonus":90,"android_link":"https://example.org/new"}])");
    // App 2 is reported as installed with its bonus still unpaid, while app 3 is not in the reply
    // and stays an open offer.
    player.network.fates["getUserInfo"] = Fate::reply(R"([{"app":2,"bonus_given":0}])");
    relaunch();
    for (int visit = 0; visit < 2; ++visit) {
        player.open("offer_wall");
        world.wait(10ms);
    }
    // The total holds the 70 for app 2 once. A second payment on the second visit would give 340,
    // and the 90 of app 3 must not be in it.
    EXPECT_EQ(player.coins(), 270);
    player.tap("Owned");
    player.tap("New");
    // Tapping the owned offer opens nothing, so only the address of the new one is listed.
    EXPECT_THAT(player.device.openedAddresses, ElementsAre("https://example.org/new"));
}

TEST_F(BannersTest, AnInstalledAppsReplyOfAnotherFormKeepsTheListThatWasKept) {
    publish("offers", R"([{"app_id":2,"title":"Owned","bonus":70,"image":"ad.jpg"}])");
    player.network.fates["getUserInfo"] = Fate::reply(R"([{"app":2,"bonus_given":0}])");
    // This run receives the good reply and keeps it; the offer wall is not opened yet, so the
    // bonus remains unpaid.
    relaunch();
    // Each of these is valid JSON of the wrong shape: a null among the items, records that lack a
    // field, an object in place of the list, or bare nested lists.
    for (const char* spoilt :
         {R"([null,[[]]])", R"([{"app":2},{"bonus_given":0}])", R"({"1":"x"})", "[[[]]]"}) {
        player.network.fates["getUserInfo"] = Fate::reply(spoilt);
        relaunch();
    }
    player.open("offer_wall");
    world.wait(10ms);
    // The 70 can be paid only if app 2 still counts as installed after four unusable replies.
    EXPECT_EQ(player.coins(), 270);
}

} // namespace
} // namespace quimbrell
