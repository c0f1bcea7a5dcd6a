/*
 * Takes a player through the shell around the games: splash, menu, status bar, back stack,
 * notices, tour and the windows that depend on the connection. A test starts either with a cold
 * launch, which begins at the splash, or with a joined player, who already stands in the menu.
 * Time is stepped with waits, so delays can be checked to the millisecond, and results are read
 * from the stage, the database, the navigation stack and the fake device and network.
 */
#include "engine/display/inspection.h"
#include "shell/frame/screen.h"
#include "tests/support/game_test.h"

namespace quimbrell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using MenuTest = GameTest;

/// Pushes nothing, so that its bar goes by whatever lies on top of the stack.
class Unlisted : public Screen {
public:
    explicit Unlisted(Shell& shell) : Screen(shell, {.stack = StackRule::Never}) {}
};

TEST_F(MenuTest, OpensAfterTheSplashWithTheNewPlayersNameAndCoins) {
    Player& player = world.launch();
    // The splash gives way after 6010 ms. One millisecond earlier its title still shows, no scene
    // is open and back has nothing to do.
    world.wait(6009ms);
    EXPECT_TRUE(player.seesKey("title1"));
    EXPECT_FALSE(player.back());
    EXPECT_EQ(player.scene(), "");
    world.wait(1ms);
    EXPECT_EQ(player.scene(), "menu");
    EXPECT_TRUE(player.sees("Player #3"));
    EXPECT_TRUE(player.sees("200"));
    EXPECT_THAT(player.audio.log, ElementsAre("logo.mp3", "groove_grove.mp3"));

    player.skipTour();
    // The menu's first entry still holds touches back, so this tap is lost. The same tap works
    // once three more seconds have passed.
    player.tapPicture("images/settings");
    EXPECT_EQ(player.scene(), "menu");
    world.wait(3s);
    player.tapPicture("images/settings");
    EXPECT_EQ(player.scene(), "settings");
}

TEST_F(MenuTest, TheBarWritesTheDailyLetterAndOneForEachThresholdPassed) {
    Player& player = world.join();
    const auto letters = [&] {
        return player.game().db_storage.all<std::string>("SELECT attach_1 FROM messages");
    };
    EXPECT_THAT(letters(), ElementsAre("daily_bonus", "score_bonus", "score_bonus"));
    // Letter 1 is dated 1000 after letter 2, although its id is the lower one.
    EXPECT_EQ(player.game().letters.find(1)->date, player.game().letters.find(2)->date + 1000);

    // A threshold has to be exceeded, not just reached: these 100 coins write no letter, while a
    // single coin more writes the one that names 300.
    player.giveCoins(100);
    player.open("menu");
    EXPECT_EQ(letters().size(), 3u);
    player.giveCoins(1);
    player.open("menu");
    EXPECT_THAT(player.game().letters.find(4)->text, testing::EndsWith(" 300 coins."));

    // With letter 1 no longer of its original type, the next start writes a second daily letter.
    // The score letters are not repeated, since their thresholds were passed before.
    player.game().db_storage.run("UPDATE messages SET type = 5 WHERE id = 1");
    player.restart();
    world.wait(10s);
    EXPECT_THAT(letters(),
                ElementsAre("daily_bonus", "score_bonus", "score_bonus", "score_bonus", "daily_bonus"));
}

TEST_F(MenuTest, BackWalksDownTheStackAndStopsAtTheMenu) {
    Player& player = world.join();
    EXPECT_FALSE(player.seesPicture("homebtn"));
    player.tapPicture("images/rules");
    player.open("about_us", {{"page", 3}});
    player.open("copyright");
    player.tapPicture("backbtn");
    EXPECT_EQ(player.shell().scenes.currentParams().integer("page"), 3);
    EXPECT_TRUE(player.back());
    EXPECT_THAT(player.stack(), ElementsAre("menu", "rules"));
    player.tapPicture("homebtn");
    EXPECT_FALSE(player.back());

    Player& onIos = world.join({.platform = "iPhone OS"});
    onIos.tapPicture("images/rules");
    // On this platform back is refused even though the menu lies below the rules screen.
    EXPECT_FALSE(onIos.back());
    EXPECT_TRUE(onIos.sees("Player"));
}

TEST_F(MenuTest, TheBarsButtonsGoByTheScreenOnTopAndThereAreNoneOverTheGames) {
    Player& player = world.join();
    constexpr const char* kGames[] = {"ugadayka", "safe", "millionaire", "wheel"};
    player.shell().addScene<Unlisted>("unlisted");
    // Registers plain screens under the games' names, so that the bar sees a game's scene name
    // without any game being played.
    for (const char* game : kGames)
        player.shell().addScene<Unlisted>(game);
    const auto buttons = [&] {
        std::vector<std::string> shown;
        // Buttons are collected in this fixed order, and the expected lists below must follow it
        // because whole vectors are compared.
        for (const char* button : {"searchbtn", "backbtn", "refresh-btn", "cheat-btn", "homebtn"})
            if (player.seesPicture(button))
                shown.emplace_back(button);
        return shown;
    };
    const auto stackOf = [&](const std::vector<std::string>& scenes) {
        // Writes the stack by hand without opening the screens named. The bar takes up the new
        // stack when the next screen is opened.
        player.game().navigation.currentLocation.clear();
        for (const std::string& scene : scenes)
            player.game().navigation.enter({scene}, StackRule::Always);
    };

    // The last two cases differ only in depth: rules at the bottom of the stack has nothing to go
    // back to and shows just the home button, while rules above the menu gets both. The postamt
    // and hall_of_fame screens show a button of their own where back would be.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"menu"}, {"searchbtn"}},
        {{"menu", "postamt"}, {"refresh-btn", "homebtn"}},
        {{"menu", "hall_of_fame"}, {"cheat-btn", "homebtn"}},
        {{"rules"}, {"homebtn"}},
        {{"menu", "rules"}, {"backbtn", "homebtn"}}};
    for (const auto& [stack, shown] : cases) {
        stackOf(stack);
        player.open("unlisted");
        EXPECT_EQ(buttons(), shown) << stack.back();
    }

    // The game screens push nothing, so choose_game remains on top of the stack throughout the
    // loop. Back from a game therefore lands in the menu and not on the list of games.
    stackOf({"menu", "choose_game"});
    for (const char* game : kGames) {
        player.open(game, {{"difficulty", 1}});
        EXPECT_THAT(buttons(), IsEmpty()) << game;
        EXPECT_TRUE(player.seesPicture("images/bar")) << game;
    }
    EXPECT_TRUE(player.back());
    EXPECT_EQ(player.scene(), "menu");
}

TEST_F(MenuTest, WithoutAConnectionSectionsThatNeedTheServerStayShut) {
    Player& player = world.join();
    player.network.connected = false;
    player.open("menu");
    // An entry counts as dimmed when its button picture has an alpha of exactly 0.5.
    const auto dimmedEntries = [&] {
        return std::ranges::count(player.withPicture("mainmenu-button"), 0.5, &VisibleObject::alpha);
    };
    // The two sections behave differently offline. The forum tap sends no ping and the count stays
    // at two, whereas the post tap asks the server first, and its failure dims a third entry.
    player.tapKey("forum");
    EXPECT_THAT(player.network.requests("getPing"), IsEmpty());
    EXPECT_EQ(dimmedEntries(), 2);
    player.tapKey("post");
    EXPECT_EQ(player.network.requests("getPing").at(0).url, "http://server.invalid/dorvantis/gateway.php");
    EXPECT_EQ(dimmedEntries(), 3);
    EXPECT_EQ(player.scene(), "menu");
}

TEST_F(MenuTest, AnInstallStartedOfflineLogsInFromTheFirstRunWindow) {
    Player& player = world.launch();
    player.quit();
    // Without its database the next start is that of a new install. The game has to quit first, or
    // it could still be using the file.
    std::filesystem::remove(player.databaseFile());
    player.network.connected = false;
    player.restart();
    world.wait(10s);
    // Offline this leaves the user id at 0 and the window open, so the same button can be tapped
    // again once the connection is back.
    player.tap("Продолжить");
    EXPECT_EQ(player.game().state.userid, 0);
    player.network.connected = true;
    player.tap("Продолжить");
    EXPECT_EQ(player.coins(), 200);
    EXPECT_FALSE(player.sees("Продолжить"));
}

TEST_F(MenuTest, TheFeedShowsWhatIsDueAndForgetsWhatIsDismissed) {
    Player& player = world.join();
    player.act([](Game& game) {
        game.events.dismissAll();
        game.events.sendGameNotification("safe");
        game.events.storeFeed({{0, "Вы выиграли торги", EventGroup::Auction, 901}});
    });
    player.open("menu");
    EXPECT_FALSE(player.seesKey("safe_available"));
    EXPECT_THAT(player.device.achievements, ElementsAre("auctionWon"));

    // The notice is dismissed by a touch on its header, 20 units in from the right edge.
    player.tap(player.withPicture("notice-header-bg").at(0).bounds.point(Anchor::Right) - Point(20, 0));
    EXPECT_FALSE(player.seesKey("event_auction_won"));
    // Dismissing also records the item's own id, 901, which outlasts the row in the events table.
    EXPECT_THAT(player.game().db_storage.all<int>("SELECT deleted_item FROM events_deleted"), Contains(901));

    player.tapPicture("trash");
    EXPECT_EQ(player.game().db_storage.number("SELECT count(*) FROM events"), 0);
}

TEST_F(MenuTest, TheRatePromptIsAnsweredOnce) {
    Player& player = world.join();
    player.act([](Game& game) {
        game.version.set(101);
        game.state.allSettingsArray.banner_shown = 1;
    });
    player.open("menu");
    world.wait(500ms);
    player.tapKey("rate");
    EXPECT_THAT(player.device.openedAddresses,
                ElementsAre(player.game().config.text("storePageUrl.android")));
    // A second visit under the same conditions must stay quiet, because the tap above has settled
    // the matter.
    player.open("menu");
    world.wait(500ms);
    EXPECT_FALSE(player.seesKey("rate"));
}

TEST_F(MenuTest, LosingTheConnectionLeavesAScreenThatNeedsIt) {
    Player& player = world.join();
    player.network.connected = false;
    player.open("template");
    world.wait(10s);
    EXPECT_FALSE(player.sees("OK"));

    // Only the navigation stack changes here, and the template screen stays where it is. That is
    // enough for the connection check to treat the player as being in the lottery, which needs the
    // server.
    player.game().navigation.enter({"lottery"}, StackRule::Always);
    world.wait(30s);
    // Half a minute offline must still leave one message, not a pile of them.
    EXPECT_EQ(player.withText("требуется подключение к Интернету.").size(), 1u);
    player.tap("OK");
    EXPECT_EQ(player.scene(), "menu");
}

TEST_F(MenuTest, TheTourWaitsForTheFirstEntryBlockerSoThatTheStepsTapReachesTheMenu) {
    Player& player = world.launch();
    world.wait(6010ms);
    ASSERT_EQ(player.scene(), "menu");
    EXPECT_FALSE(player.seesKey("tour_welcome"));
    // Starting the tour earlier would put its steps under the blocker, which would swallow the tap
    // on post that is meant to reach the menu's own button.
    world.wait(3s);
    player.tapKey("next");
    EXPECT_TRUE(player.seesKey("tour_mail"));
    player.tapKey("post");
    EXPECT_EQ(player.scene(), "post");
}

TEST_F(MenuTest, TheTiesBindEachPageOverTheTourAndTheWindowsAndGoWithIt) {
    Player& player = world.launch({.screen = {768, 1024}});
    world.wait(10s);
    ASSERT_TRUE(player.seesKey("tour_welcome"));
    // Puts a window up while the tour's guide is showing, so that the ties are compared with both.
    player.act([](Game& game) { game.notices.showBan(); });

    std::vector<double> tieCentres;
    std::ptrdiff_t lowestTie = -1;
    std::ptrdiff_t topmostBelow = -1;
    // Objects are listed from the bottom upwards, so a higher index is drawn later. It is enough
    // to compare the first tie with the last guide or window picture.
    const std::vector<VisibleObject> objects = visibleObjects(player.stage());
    for (std::ptrdiff_t i = 0; i < std::ssize(objects); ++i)
        if (objects[i].picture.ends_with("pereplet")) {
            tieCentres.push_back(objects[i].bounds.center().y);
            lowestTie = lowestTie < 0 ? i : lowestTie;
        } else if (objects[i].picture.ends_with("magic-goodie") ||
                   objects[i].picture.find("service-window") != std::string::npos)
            topmostBelow = i;
    EXPECT_GT(lowestTie, topmostBelow) << "a tie lies below the guide or the window";
    // With neither a guide nor a window found, the index would still be -1 and the comparison
    // above would prove nothing.
    ASSERT_GE(topmostBelow, 0);
    EXPECT_THAT(tieCentres, ElementsAre(testing::DoubleNear(204.67, 0.01), testing::DoubleNear(523.33, 0.01),
                                        testing::DoubleNear(842.0, 0.01)));

    player.skipTour();
    player.open("sections_album");
    EXPECT_EQ(player.withPicture("pereplet").size(), 2u);
    player.open("settings");
    EXPECT_FALSE(player.seesPicture("pereplet"));
}

} // namespace
} // namespace quimbrell
