/*
 * Pictures the parts of the program around the games: the start, the menu, plain screens, adverts,
 * service windows, the copy picker, the drawing of stamps and the guided tour. Scripts reach a
 * screen by opening its scene, or put a window straight onto the shell's layers from inside the
 * player's act. State, saved data and server replies are prepared before the screen that depends
 * on them is opened. The renderer scripts use the overlay layer as a blank sheet and clear it
 * before they fill it.
 */
#include "auction/broker.h"
#include "rules/files.h"
#include "shell/screens/menu_prompts.h"
#include "shell/stamps/stamp_view.h"
#include "shell/windows/copy_picker.h"
#include "shell/windows/network_sign_in.h"
#include "shell/windows/reply_windows.h"
#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {
namespace {

// Pictures two starts: one with the saved data in place, and one with neither data nor a
// connection.
void firstLaunch(Studio& studio) {
    Player& hero = studio.hero;
    hero.restart();
    studio.world.wait(4s);
    studio.shot("splash");

    // The player quits before the database file is removed, and the network is cut before the
    // restart, so the second start finds nothing saved and no server.
    hero.quit();
    std::filesystem::remove(hero.databaseFile());
    hero.network.connected = false;
    hero.restart();
    studio.world.wait(10s);
    studio.shot("first-run");
}

void menu(Studio& studio) {
    Player& hero = studio.hero;
    // The notices are stored before the menu opens, so that it has something to show.
    hero.act([](Game& game) {
        game.events.sendGameNotification("safe");
        game.events.sendGameNotification("completed_series", game.catalogue.series(2)->name);
        // The feed entries carry their Russian text whichever language is pictured.
        game.events.storeFeed({{0, std::string(kOutbid.russian), kOutbid.group, 901},
                               {0, std::string(kRareStampsOnSale.russian), kRareStampsOnSale.group, 902}});
    });
    // Lets the notices grow three hours old before the menu is pictured.
    studio.world.wait(3h);
    hero.open("menu");
    studio.world.wait(1s);
    studio.shot("menu");

    // The prompt is called up directly, without waiting for whatever would bring it up in play.
    hero.act([&](Game&) { showRatePrompt(hero.shell(), hero.shell().overlays); });
    studio.shot("rate-prompt");
    hero.tapKey("no_thanks");
    hero.open("menu_login");
    studio.shot("login");
    hero.tapKey("demo_play");

    // The ban has to be set before the shop is tapped, as the picture shows what that tap leads
    // to.
    hero.game().state.taxBan = true;
    hero.open("menu");
    hero.tapKey("shop");
    studio.shot("tax-ban");
}

void plainScreens(Studio& studio) {
    studio.hero.giveStamp(plainUid(17), 6400);
    // The rules stand last because the drag after the loop acts on the screen that is still open.
    for (const char* scene : {"settings", "settings_gauge", "about_us", "copyright", "template", "test",
                              "show_post_mark_old", "switcher", "rules"}) {
        studio.hero.open(scene);
        studio.world.wait(300ms);
        studio.shot(scene);
    }
    // The finger moves up by 700 units, which brings lower text into view; the second that follows
    // gives the scrolling time to come to rest.
    studio.hero.drag({kCenterX, 800}, {kCenterX, 100});
    studio.world.wait(1s);
    studio.shot("rules-scrolled");
    studio.hero.open("copyright");
    studio.hero.drag({kCenterX, 800}, {kCenterX, 100});
    studio.world.wait(1s);
    studio.shot("copyright-scrolled");

    studio.hero.open("test_image_ajax");
    studio.hero.tapKey("sample_phrase1");
    studio.world.wait(3s);
    studio.shot("test_image_ajax");
}

void adverts(Studio& studio) {
    Player& hero = studio.hero;
    // One picture file serves the advert and both banners, whose replies name the same
    // "sample.jpg".
    const Fate picture = Fate::reply(readFile(resourceFolder() / "images/stamps/stamp3_small.jpg").value());
    // This replaces the whole set of prepared replies, and does so before the restart, so that
    // requests made while starting already meet them. The first banner has the same app_id as
    // your_app_id and the second has another.
    hero.network.fates = {
        {"sample.jpg", picture},
        {"getAds",
         Fate::reply(
             R"({"cnt":1,"app_id":1,"ads":[{"id":5,"android":1,"android_image_ru":"sample.jpg","android_image_en":"sample.jpg"}]})")},
        {"get_banners", Fate::reply(R"({"qnt":2,"your_app_id":1,"banners":{
            "1":{"app_id":1,"title":"Quimbrell","text":"The game that you are playing","bonus":100,"image":"sample.jpg"},
            "2":{"app_id":2,"title":"Birds of the marsh","text":"A field guide with a hundred songs to learn by ear","bonus":250,"image":"sample.jpg"}}})")}};
    hero.restart();
    studio.world.wait(10s);
    studio.shot("advert");
    // The advert is put away before the offer wall is opened.
    hero.tapPicture("del");
    hero.open("offer_wall");
    studio.world.wait(100ms);
    studio.shot("offer_wall");
}

void serviceWindows(Studio& studio) {
    Shell& shell = studio.hero.shell();
    Notices& notices = shell.game.notices;
    // Shows one window, pictures it and clears both layers, because a window may stand on either.
    // Without the clearing, it would still be there in the next picture.
    const auto picture = [&](const char* name, const Node::Task& show) {
        studio.hero.act([&](Game&) { show(); });
        studio.shot(name);
        shell.serviceLayer.clear();
        shell.overlays.clear();
    };
    picture("clock-rejected", [&] { notices.showClockRejected(); });
    picture("ban", [&] { notices.showBan(); });
    picture("no-connection", [&] { notices.showNoConnection([] {}); });
    picture("already-playing", [&] { notices.showAlreadyPlaying(Notices::Identity::GameNetwork, [] {}); });
    picture("save-failed", [&] { notices.showSaveFailed(); });
    // The server's reply is passed in by hand: status 1 with a stamp leads to the reward, status 2
    // to the refusal.
    picture("reward", [&] { inviteApproved(shell, {true, R"({"status":1,"stamp":17})"}); });
    picture("refusal", [&] { inviteApproved(shell, {true, R"({"status":2})"}); });
    picture("coin-reward", [&] { showCoinReward(shell, shell.overlays, 1500); });

    Player& hero = studio.hero;
    picture("network-sign-in", [&] { showNetworkSignIn(shell, [](auto) {}); });
    // The window is put up again without the helper, which would clear it before a name could be
    // typed.
    hero.act([&](Game&) { showNetworkSignIn(shell, [](auto) {}); });
    // The last input on the stage is taken, so there must be at least one.
    hero.tap(hero.withPicture("input").back().bounds.center());
    // Two letters are few enough for the sign-in to object to the length.
    hero.type("Al");
    hero.tapKey("sign_in");
    studio.shot("network-sign-in-too-short");
    shell.overlays.clear();
}

void copyPicker(Studio& studio) {
    Player& hero = studio.hero;
    const Catalogue& catalogue = hero.game().catalogue;
    for (const Series& series : catalogue.allSeries())
        if (series.id % 5 == 2)
            for (const Stamp* stamp : catalogue.stampsOfSeries(series.id))
                hero.giveStamp(plainUid(stamp->id), 1 + stamp->id % 3);
    hero.act([&](Game&) {
        hero.shell().overlays.add<CopyPicker>(hero.shell(), PickerOffer(), [](const CopyRow&) {});
    });
    studio.shot("picker-series");
    // The arrow leads from the list of series to the copies, so the first picture must be taken
    // before it.
    hero.tapPicture("arrow");
    studio.world.wait(300ms);
    studio.shot("picker-copies");
}

/// A postmark in each of the nine cells, then bare copies as the detail screens draw them.
void postmarksAndBareCopies(Studio& studio) {
    Player& hero = studio.hero;
    hero.act([&](Game& game) {
        Group& sheet = hero.shell().overlays;
        sheet.clear();
        sheet.addImage("images/bg", hero.stage().area().size(), {}, Anchor::TopLeft);
        // Finds the first stamp of a type and orientation. The catalogue must hold one for each
        // pair asked for below, since taking the front of an empty list is undefined.
        const auto firstOf = [&](int type, bool landscape) {
            return game.catalogue
                .stampsWhere(
                    [&](const Stamp& stamp) { return stamp.type == type && stamp.landscape() == landscape; })
                .front()
                ->id;
        };
        // Three rows for the postmarks and two for the bare copies.
        const double rowHeight = hero.stage().area().height / 5;
        const auto place = [&](const std::string& uid, int row, int column, StampLook look = {}) {
            // The column centres are 160, 400 and 640; at a width of 220 the copies stand 20
            // apart.
            addCopy(game, sheet, uid, {160 + 240.0 * column, rowHeight * (row + 0.5)}, {220, rowHeight - 14},
                    look);
        };
        // Cell 5 lands in row 1, column 1, the middle of the grid. The last value, three times the
        // cell modulo 10, differs for all nine cells: 3, 6, 9, 2, 5, 8, 1, 4, 7.
        for (int cell = 1; cell <= 9; ++cell)
            place(StampUid{firstOf(kRegular, true), kPlain, cell, cell, (cell * 3) % 10}.text(),
                  (cell - 1) / 3, (cell - 1) % 3, kSmallPicture);
        // Landscape stamps fill the fourth row and portrait ones the fifth, in mixed finishes,
        // some with postmark values or a serial number.
        const StampLook bare{.small = true, .bare = true};
        place(StampUid{firstOf(kSpecial, true), kFoil}.text(), 3, 0, bare);
        place(StampUid{firstOf(kRare, true), kMythical}.text(), 3, 1, bare);
        place(StampUid{firstOf(kVeryRare, true), kFoil, 4, 9, 9, 12}.text(), 3, 2, bare);
        place(StampUid{firstOf(kRegular, false), kPlain, 2, 5, 5}.text(), 4, 0, bare);
        place(StampUid{firstOf(kRare, false), kFoil}.text(), 4, 1, bare);
        place(StampUid{firstOf(kVeryRare, false), kMythical, 0, 0, 0, 31}.text(), 4, 2, bare);
    });
    studio.world.wait(500ms);
    studio.shot("renderer-postmarks-and-bare");
}

/// Numbered copies of one stamp of each printing style, whose lettering leaves the number's corner clear, in
/// every finish and frame.
void numberedCopies(Studio& studio) {
    // One entry of a sheet; the look is left out where the usual one will do.
    struct Numbered {
        int stamp;
        int foil;
        int serial;
        StampLook look = {};
    };
    constexpr StampLook bare{.small = true, .bare = true};
    const std::pair<const char*, std::vector<Numbered>> sheets[] = {
        {"renderer-numbered-landscape",
         {{392, kPlain, 888},
          {214, kFoil, 7},
          {100, kMythical, 888},
          {50, kPlain, 700},
          {12, kPlain, 888, bare},
          {130, kFoil, 888},
          {2, kPlain, 888},
          {230, kMythical, 63, bare}}},
        {"renderer-numbered-portrait",
         {{473, kMythical, 888},
          {244, kPlain, 888},
          {107, kFoil, 888},
          {86, kPlain, 888},
          {626, kPlain, 7},
          {630, kFoil, 888},
          {142, kPlain, 888},
          {31, kMythical, 888, bare},
          {237, kPlain, 888}}},
    };
    Player& hero = studio.hero;
    for (const auto& [name, copies] : sheets) {
        hero.act([&](Game& game) {
            Group& sheet = hero.shell().overlays;
            sheet.clear();
            sheet.addImage("images/bg", hero.stage().area().size(), {}, Anchor::TopLeft);
            // The eight landscape copies take two columns and the nine portrait ones three.
            const int columns = copies.size() > 8 ? 3 : 2;
            const double width = kScreenWidth / columns;
            // The division rounds the rows up, so that a part-filled last row still gets its
            // height: eight copies in two columns give (8 + 1) / 2 = 4.
            const double height = hero.stage().area().height / ((std::ssize(copies) + columns - 1) / columns);
            for (int i = 0; i < std::ssize(copies); ++i) {
                const Numbered& copy = copies[static_cast<std::size_t>(i)];
                // Places a copy at the centre of its cell: number 3 of two columns is at 1.5
                // widths and 1.5 heights. The 24 units taken off each side keep neighbours apart.
                addCopy(game, sheet,
                        StampUid{.stamp = copy.stamp, .foil = copy.foil, .serial = copy.serial}.text(),
                        {width * (i % columns + 0.5), height * (i / columns + 0.5)},
                        {width - 24, height - 24}, copy.look);
            }
        });
        studio.world.wait(500ms);
        studio.shot(name);
    }
}

/// One row of variants for each type of stamp.
void renderer(Studio& studio) {
    Player& hero = studio.hero;
    for (const bool landscape : {true, false}) {
        hero.act([&](Game& game) {
            Group& sheet = hero.shell().overlays;
            sheet.clear();
            sheet.addImage("images/bg", hero.stage().area().size(), {}, Anchor::TopLeft);
            // The type serves as a number too, setting the column's place and the values of some
            // variants.
            for (int type = kRegular; type <= kVeryRare; ++type) {
                const auto fitting = game.catalogue.stampsWhere(
                    [&](const Stamp& stamp) { return stamp.type == type && stamp.landscape() == landscape; });
                // A type with no stamp of this orientation is drawn with the id 0, so its column
                // is kept.
                const int id = fitting.empty() ? 0 : fitting.front()->id;
                // Each variant becomes one row. For type 2 the postmark values are 2, 3 and 4, and
                // the serial number is 7 * 2 * 2 = 28.
                const std::string variants[] = {
                    plainUid(id),
                    StampUid{id, kFoil}.text(),
                    StampUid{id, kMythical}.text(),
                    StampUid{id, kPlain, type, 2 * type - 1, 2 * type}.text(),
                    StampUid{.stamp = id, .serial = 7 * type * type, .alternative = true}.text(),
                    plainUid(id) + (type == kVeryRare ? "A" : "Z")};
                const double rowHeight = hero.stage().area().height / std::ssize(variants);
                // Columns lie 175 apart and copies are 166 wide, which leaves a gap of 9.
                for (int row = 0; row < std::ssize(variants); ++row)
                    addCopy(game, sheet, variants[row], {175 * type - 38, rowHeight * (row + 0.5)},
                            {166, rowHeight - 12});
            }
        });
        studio.world.wait(500ms);
        studio.shot(landscape ? "renderer-landscape" : "renderer-portrait");
    }
    // Both calls reuse the same overlay layer and clear it themselves, so the last sheet drawn
    // here does not show through.
    postmarksAndBareCopies(studio);
    numberedCopies(studio);
}

/// The first step, under the menu's binding ties, and the steps that speak of what lies beneath them: the
/// auction's rows and the first game.
void tour(Studio& studio) {
    Player& hero = studio.hero;
    // The step is set before the scene opens, so that the scene comes up with that step of the
    // tour active.
    const auto show = [&](int step, const std::string& scene, const std::string& name) {
        hero.act([step](Game& game) {
            game.state.tutorial_active = true;
            game.state.tutorial_active_step = step;
        });
        hero.open(scene);
        studio.world.wait(1s);
        studio.shot(name);
    };
    show(1, "menu", "tour-welcome");

    // The lots are put up by a second player, so the hero sees rows that belong to someone else.
    Player& dealer = studio.join(studio.localised("Аркадий Петрович", "Bartholomew Finch"));
    const auto rare =
        hero.game().catalogue.stampsWhere([](const Stamp& stamp) { return stamp.type == kRare; });
    // Takes the rare stamps 0, 5, 10 and 15 of the list, which must therefore hold at least 16.
    // The prices come to 150, 235, 320 and 405.
    for (std::size_t nth = 0; nth < 4; ++nth) {
        const std::string copy = plainUid(rare[nth * 5]->id);
        // The dealer must own the copy before offering it.
        dealer.giveStamp(copy);
        dealer.act([&](Game& game) {
            auction::Broker(game).addStampLot({copy, 150 + 85 * static_cast<Coins>(nth), true, kDay, 1},
                                              [] {}, {});
        });
    }
    show(13, "auction_showroom", "tour-auction-rows");
    show(19, "choose_game", "tour-first-game");
    // The tap goes to the middle of whatever the tour highlights. There must be a highlight at
    // this step, or there is no value to take.
    hero.tap(hero.shell().tour.highlight().value().center());
    studio.world.wait(1s);
    studio.shot("tour-first-game-level");
}

} // namespace

std::vector<Script> shellScripts() {
    return {{"first-launch", firstLaunch},
            {"menu", menu},
            {"plain-screens", plainScreens},
            {"adverts", adverts},
            {"service-windows", serviceWindows},
            {"copy-picker", copyPicker},
            {"renderer", renderer},
            {"tour", tour}};
}

} // namespace quimbrell::gallery
