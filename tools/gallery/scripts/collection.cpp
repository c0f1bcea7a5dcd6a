/*
 * Drives the studio's hero through the stamp shelf, the series, the slot albums, the search and
 * the stamp card, taking a named picture at each stop. A script puts stamps into the hero's
 * collection, often through `giveSeries`, then opens a scene, taps or types as a user would, and
 * calls `studio.shot`. The steps of one script share a running game, so their order matters:
 * pictures of empty states come before the stamps that would fill them. `collectionScripts` hands
 * the functions out under the names they are run by.
 */
#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {
namespace {

constexpr int kPanda = 17;
constexpr int kUprightStamp = 31;

/// Gives the first `count` stamps of a series, some of them several times, in foil or with a postmark.
void giveSeries(Player& player, int series, std::size_t count) {
    const auto stamps = player.game().catalogue.stampsOfSeries(series);
    // `first` on a span is undefined beyond its size, hence the `min`: a series shorter than
    // `count` is given whole.
    for (const Stamp* stamp : std::span(stamps).first(std::min(count, stamps.size()))) {
        const int id = stamp->id;
        // `%` and `*` bind equally and from the left, so the amount is 1 + ((id % 5) * id) % 14,
        // between 1 and 14. Stamp 17 gives 2 * 17 = 34 and 34 % 14 = 6, so 7 copies, and as 17 % 4
        // is 1, two more in foil. Stamp 18 divides by 3, so it comes once, plus one copy with
        // postmark 1 + 18 % 14 = 5.
        player.giveStamp(plainUid(id), id % 3 == 0 ? 1 : 1 + id % 5 * id % 14);
        if (id % 4 == 1)
            player.giveStamp(StampUid{id, kFoil}.text(), 2);
        if (id % 4 == 2)
            player.giveStamp(StampUid{id, kPlain, 1 + id % 14, 9, 4}.text());
    }
}

void shelfAndSeries(Studio& studio) {
    Player& hero = studio.hero;
    // The first pair fixes the element type, so the others can be bare braces.
    for (const auto& [series, count] : {std::pair{1, 7}, {2, 8}, {3, 12}, {4, 5}, {7, 8}, {8, 3}, {9, 6}})
        giveSeries(hero, series, count);

    hero.tapKey("collection");
    studio.shot("shelf");
    for (int turn = 0; turn < 4; ++turn)
        hero.tapPicture("arrow-next");
    studio.world.wait(1s);
    studio.shot("shelf-last-page");
    hero.tapPicture("arrow-prev");
    studio.world.wait(1s);
    studio.shot("shelf-albums");

    hero.open("player_series", {{"id", 1}});
    hero.tapKey("take");
    studio.world.wait(65s);
    studio.shot("series");

    hero.open("player_series", {{"id", 2}});
    hero.tapKey("take");
    // The scene is opened again afterwards, so the picture shows the state that the interrupt left
    // behind.
    hero.act([](Game& game) { game.completedSeries.interrupt(7); });
    hero.open("player_series", {{"id", 2}});
    studio.world.wait(3s);
    studio.shot("series-countries");

    hero.open("player_series_album", {{"id", 1}});
    studio.shot("album-landscape");
    hero.open("player_series_album", {{"id", 4}});
    studio.shot("album-portrait");

    giveSeries(hero, kRareSeries, 3);
    hero.giveStamp(StampUid{.stamp = 475, .serial = 12}.text());
    hero.open("player_rare_album", {{"id", kRareSeries}});
    studio.shot("rare-album");
}

void slotAlbums(Studio& studio) {
    Player& hero = studio.hero;
    hero.open("individualki_album");
    studio.shot("individual-empty");
    hero.tapPicture("vistavka-stamp-add");
    studio.shot("picker-empty");

    // `back()` needs at least one postmark released by the hero's local day.
    const int newest = hero.game().catalogue.releasedPostmarks(localDay(hero.game().now())).back()->id;
    const std::string postmarked = StampUid{kPanda, kPlain, newest, 3, 5}.text();
    const SlotList slots{plainUid(1), plainUid(kUprightStamp), StampUid{54, kFoil}.text(),
                         kEmptySlot,  plainUid(473),           plainUid(100),
                         plainUid(12)};
    for (const std::string& uid : slots)
        for (const Placement album : {Placement::IndividualAlbum, Placement::AltiAlbum})
            hero.act([&](Game& game) { game.collection.addStamp(uid, 1, album); });
    hero.giveStamp(postmarked, 2, Placement::PostmarkAlbum);
    hero.giveStamp(StampUid{kUprightStamp, kPlain, newest - 1, 7, 2}.text(), 1, Placement::PostmarkAlbum);
    // The lists are stored after their copies were added, and `repair` runs last, once both albums
    // are in place.
    hero.act([&](Game& game) {
        SlotList padded = slots;
        // The seven entries keep their positions and 17 empty ones follow, which makes 24.
        padded.resize(24, kEmptySlot);
        game.slotAlbums.store(SlotAlbum::Individual, padded);
        game.slotAlbums.store(SlotAlbum::Alti, padded);
        game.slotAlbums.repair(newest);
    });

    for (const std::string album : {"individualki", "alti", "postmarks"}) {
        hero.open(album + "_album");
        studio.shot(album);
        // The individual card shows `slots[1]`, the upright stamp 31; the other two show stamp 17
        // with the newest postmark.
        hero.open(album + "_stamp_info", {{"stampID", album == "individualki" ? slots[1] : postmarked}});
        studio.shot(album + "-card");
    }

    // Given this late because the picker-empty picture above has to be taken before the hero holds
    // any series from here.
    for (const auto& [series, count] : {std::pair{1, 9}, {4, 4}, {2, 3}, {kRareSeries, 2}})
        giveSeries(hero, series, count);
    hero.open("individualki_album");
    hero.tapPicture("vistavka-stamp-add");
    studio.world.wait(300ms);
    studio.shot("picker-series");
    // The row is found by its text, so both wordings must match the series name as the picker
    // shows it.
    hero.tap(studio.localised("Пернатые", "Feathered Friends"));
    studio.world.wait(300ms);
    studio.shot("picker-copies");

    hero.open("plovex_stamp_info",
              {{"stampID", StampUid{.stamp = 473, .foil = kMythical, .serial = 7}.text()}});
    studio.world.wait(500ms);
    studio.shot("exhibition-card");
}

void matchedAndSearch(Studio& studio) {
    Player& hero = studio.hero;
    giveSeries(hero, 73, 8);
    giveSeries(hero, 72, 5);
    hero.open("constructor_album");
    studio.shot("matched");
    hero.tapKey("get_stamp");
    studio.shot("matched-reward");

    for (const int series : {17, 18})
        giveSeries(hero, series, 8);
    hero.open("search");
    studio.shot("search-empty");
    hero.tapKey("search_input");
    hero.type(studio.localised("ве", "ari"));
    studio.shot("search");
    hero.type("zzz");
    studio.shot("search-nothing");
}

void stampDetail(Studio& studio) {
    Player& hero = studio.hero;
    // Taking a `StampUid` lets the calls below pass bare braces: `{54}` is a plain copy of stamp
    // 54.
    const auto show = [&](const StampUid& copy) { hero.open("stamp_info", {{"stampID", copy.text()}}); };
    show({kPanda});
    studio.shot("card-not-held");

    // The amounts steer the exchange dialog: 3 plain copies lead to the shortage picture, 12 in
    // foil to the mythical one and 120 plain to the foil one. Changing them can bring up another
    // dialog than the picture's name says.
    hero.giveStamp(plainUid(54), 3);
    show({54});
    hero.tapPicture("security-off");
    studio.shot("card");
    hero.tapKey("foil_exchange");
    studio.shot("exchange-shortage");

    hero.giveStamp(StampUid{kUprightStamp, kFoil}.text(), 12);
    show({kUprightStamp, kFoil});
    studio.shot("card-upright");
    hero.tapKey("foil_exchange");
    studio.shot("exchange-mythical");

    hero.giveStamp(plainUid(kPanda), 120);
    show({kPanda});
    hero.tapKey("sign_card");
    hero.type(studio.localised("С днём рождения, дорогая Анна!", "Many happy returns, dear Anna!"));
    studio.shot("card-signed");
    hero.tapKey("foil_exchange");
    studio.shot("exchange-foil");
    hero.tapKey("cancel");

    hero.tapPicture("btn-save-to-device");
    studio.shot("share-save");
    hero.tapKey("no");
    hero.tapPicture("btn-send-email");
    studio.shot("share-email");
}

void vkFriends(Studio& studio) {
    const std::pair<std::string, std::string> names[] = {
        {studio.localised("Анна", "Anna"), studio.localised("Соколова", "Fairweather")},
        {studio.localised("Пётр", "Peter"), studio.localised("Волков", "Wolfe")},
        {studio.localised("Константин", "Constantine"),
         studio.localised("Преображенский", "Featherstonehaugh")},
        {studio.localised("Ольга", "Olive"), studio.localised("Ким", "Kim")},
        {studio.localised("Илья", "Elijah"), studio.localised("Муромцев", "Moore")}};
    std::vector<Json> friends;
    for (const auto& [first, last] : names) {
        // The id is taken before the push, so the five friends get 11 to 15. Number 14, the
        // fourth, has no photo, which shows the list with a picture missing.
        const int id = 11 + static_cast<int>(friends.size());
        const std::string photo = concat(World::kServerUrl, "static/quimbrell/stamps/stamp", id, ".jpg");
        friends.push_back(Json::object(
            {{"id", id}, {"first_name", first}, {"last_name", last}, {"photo_50", id == 14 ? "" : photo}}));
    }

    Player& hero = studio.hero;
    const Json response = Json::object({{"count", friends.size()}, {"items", Json::array(friends)}});
    // Must be set before the browser step below, which leads to the friends list.
    hero.network.fates["friends.get"] = Fate::reply(Json::object({{"response", response}}).dump());
    hero.giveStamp(plainUid(kPanda));
    hero.open("stamp_info");
    hero.tapPicture("btn-vkontakte");
    hero.device.browseTo({hero.game().config.text("vk.oauthUrl") + "blank.html#access_token=t&user_id=1"});
    studio.world.wait(100ms);
    studio.shot("friends");
    hero.tap(names[0].first);
    studio.shot("share-wall");
}

} // namespace

std::vector<Script> collectionScripts() {
    // The vk entry carries a third part, a function on the world's options, so `vkAppId` is
    // configured there and not inside `vkFriends`.
    return {{"series", shelfAndSeries},
            {"slots", slotAlbums},
            {"boards", matchedAndSearch},
            {"detail", stampDetail},
            {"vk", vkFriends, [](WorldOptions& options) { options.config.set("vkAppId", "1"); }}};
}

} // namespace quimbrell::gallery
