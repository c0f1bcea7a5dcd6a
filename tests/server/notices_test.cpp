// What the server tells players unasked: events, trophies and adverts.

#include "server/shared/events.h"
#include "server/shared/trophies.h"
#include "tests/server/server_fixture.h"

namespace quimbrell::server {
namespace {

using testing::ElementsAre;
using Notices = ServerFixture;

TEST_F(Notices, AnEventLastsThreeDaysButAPersonalOneWaitsForItsPlayer) {
    const AccountId anna = signUp(), boris = signUp(), away = signUp();
    inWorld([&](World& world) {
        // The events are stored in this order, so the public one is third, which explains the
        // server_id of 3 in the reply to boris.
        announce(world, anna, kOutbid);
        announce(world, away, kAuctionWon);
        announceToAll(world, kLotteryStarted);
    });
    EXPECT_EQ(ask(formOf("getActualEvents", boris)).dump(),
              R"([{"group":8,"server_id":3,"text":"Розыгрыш начался"}])");
    EXPECT_THAT(eventsOf(anna), ElementsAre("Ваша ставка перебита", "Розыгрыш начался"));
    // The server reads `now` through the fixture's clock, so changing it is enough to move time.
    // One second before three days both events remain; at exactly three days they are gone.
    now += 3 * kDay - 1;
    EXPECT_EQ(eventsOf(anna).size(), 2u);
    now += 1;
    EXPECT_THAT(eventsOf(anna), ElementsAre());
    EXPECT_GT(post(formOf("getActualEvents", anna)).body.size(), 10u) << "a game ignores a shorter reply";

    inWorld([](World& world) { announceToAll(world, kLotteryEnded); });
    // `away` had not asked before, so the personal event is still delivered after more than three
    // days, whereas the public start of the lottery has expired even for this player.
    EXPECT_THAT(eventsOf(away), ElementsAre("Вы выиграли торги", "Розыгрыш закончился"));
    EXPECT_EQ(ask(formOf("getActualEvents", boris)).items().at(0)["server_id"].integer(), 4);
}

TEST_F(Notices, ATrophyIsAwardedOnceAndNamedInThePlayersLanguage) {
    const AccountId anna = signUp(), boris = signUp();
    const Trophy cup{TrophyEvent::MonthlyExhibition, 12, 2, 3, "Июнь", "June", now};
    // Awarding the same cup twice must leave one trophy, as the single entry in the reply below
    // shows.
    inWorld([&](World& world) {
        award(world, anna, cup);
        award(world, anna, cup);
    });
    // Always reports one trophy as known. That equals what anna has and exceeds what boris has,
    // yet `update` is 1 for both; only account 0, which no sign-up here created, gets 0.
    const auto hall = [&](AccountId account, const char* lang) {
        return ask(formOf("getTrophies", account).add("lang", lang).add("trophies_count", 1));
    };
    EXPECT_EQ(hall(anna, "en").dump(),
              R"({"trophies":[{"date":"2026-06-15 12:00:00","event":12,"event_type":2,)"
              R"("name":"June","place":2,"type":3}],"update":1})");
    EXPECT_EQ(hall(anna, "ru")["trophies"].items().at(0)["name"].text(), "Июнь");
    EXPECT_EQ(hall(boris, "en").dump(), R"({"trophies":[],"update":1})");
    EXPECT_EQ(hall(0, "en")["update"].integer(), 0);
}

TEST_F(Notices, AdvertsAndOffersComeFromTheServersFolder) {
    const auto banner = [&](const char* body) {
        return server->handle({"POST", "/banner/get_banners.php", body}).body;
    };
    // The assertion leaves only this lambda on failure, not the test. The files are written while
    // the server runs and show up without a restart, so the lists cannot have been fixed at its
    // start.
    const auto put = [&](const char* name, const char* contents) {
        std::filesystem::create_directories((folder.path() / name).parent_path());
        ASSERT_TRUE(writeFile(folder.path() / name, contents));
    };
    EXPECT_EQ(banner("action=getAds&app_name=Quimbrell"), R"({"ads":[],"app_id":1,"cnt":0})");
    EXPECT_EQ(banner("app_name=Quimbrell&action=sendUserInfo&adv_id=d"), "0");

    put("adverts/list.json", R"([{"id": 5}])");
    put("adverts/a b+c.png", "advert");
    put("offers/list.json", R"([{"app_id": 9, "app_name": "Chess"}])");
    put("offers/chess.jpg", "offer");
    EXPECT_EQ(banner("action=getAds&app_name=Quimbrell"), R"({"ads":[{"id":5}],"app_id":1,"cnt":1})");
    EXPECT_EQ(banner("app_name=Quimbrell&system=Android&action=get_banners"),
              R"({"banners":{"1":{"app_id":9,"app_name":"Chess"}},"qnt":1,"your_app_id":1})");
    // In a path %20 becomes a space but a plus sign stays a plus sign, unlike in form data.
    EXPECT_EQ(get("static/ads/a%20b+c.png").body, "advert");
    EXPECT_EQ(get("static/banners/chess.jpg").body, "offer");
    // The list lies in the same folder as the pictures but is not handed out as one.
    EXPECT_EQ(get("static/ads/list.json").status, 404);
    for (int shown = 0; shown < 2; ++shown)
        EXPECT_EQ(banner("action=save_show_ad&app=&to_app=9"), "ok");
    // Two reports of the same advert end in a count of 2, not in two rows.
    EXPECT_THAT(everythingStored(), testing::HasSubstr("save_show_ad|9|2"));

    EXPECT_EQ(banner("app_name=Quimbrell&action=sendUserInfo&adv_id=d"), "1");
    EXPECT_EQ(banner("app_name=Chess&action=sendUserInfo&adv_id=d"), "0");
    // The action is deliberately given twice, and the request must still be answered.
    const char* installed = "action=getUserInfo&action=getUserInfo&adv_id=d";
    EXPECT_EQ(banner(installed), R"([{"app":9,"bonus_given":0}])");
    // Turns bonus_given from 0 to 1 for this device, as the repeated query shows.
    banner("app=9&action=bonus_received&adv_id=d");
    EXPECT_EQ(banner(installed), R"([{"app":9,"bonus_given":1}])");
}

} // namespace
} // namespace quimbrell::server
