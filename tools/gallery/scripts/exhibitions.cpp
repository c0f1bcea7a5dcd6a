/*
 * Pictures the weekly exhibition from the empty hall through entering and voting to the prizes,
 * and then the rating tables. `Show` holds the hero and four rivals and performs their moves
 * through the game's own requests, so the server ends up with real entries and votes. The order is
 * fixed: copies are given, `kVersionCheck` passes, albums are entered, votes follow, and a week
 * later come the results. Where a screen needs answers that the server would not give here, a
 * scripted reply is put into `network.fates` and cleared afterwards.
 */
#include "exhibitions/requests.h"
#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {
namespace {

using exhibitions::EntryDraft;

// Every picture taken through `Show::shot` waits this long first, so a scene that has just opened
// can come to rest.
constexpr Millis kSettle = 800ms;
// One second more than a minute. It has to pass between giving copies and entering them, and again
// after the jump to the following week.
constexpr Millis kVersionCheck = 61s;
constexpr std::int64_t kFirstShow = 1;

/// A weekly exhibition with a few entries, and the votes for them.
class Show {
public:
    // The braces are evaluated from left to right, so the rivals join in this order and their
    // indexes are stable: 0 is Arkady or Bartholomew, 2 is Kenji, 3 is Player #4217.
    explicit Show(Studio& studio)
        : studio_(studio),
          hero(studio.hero), rivals{&studio.join(studio.localised("Аркадий Петрович", "Bartholomew Finch")),
                                    &studio.join(studio.localised("Ольга", "Olivia")), &studio.join("Kenji"),
                                    &studio.join("Player #4217")} {}

    /// Copies of a spread of stamps, portraits and landscapes mixed.
    std::vector<std::string> collectionFor(int seed, int count = 6) const {
        const auto& stamps = hero.game().catalogue.stamps();
        std::vector<std::string> uids;
        // Steps through catalogue positions, not stamp ids: seed 0 visits 0, 11, 22, 33, and seed
        // 1 visits 37, 48, 59, wrapping at the end; every fourth step, from the second on, is in
        // foil. Repeats are skipped, so the loop ends only if the catalogue can supply `count`
        // different copies. The result depends on the seed alone, and a shorter list is the
        // beginning of a longer one, which callers rely on when they stock 14 copies and enter 6.
        for (int nth = 0; std::ssize(uids) < count; ++nth) {
            StampUid copy{.stamp = stamps[(seed * 37 + nth * 11) % stamps.size()].id};
            if (nth % 4 == 1)
                copy.foil = kFoil;
            if (std::ranges::count(uids, copy.text()) == 0)
                uids.push_back(copy.text());
        }
        return uids;
    }

    void stock(Player& player, const std::vector<std::string>& uids) {
        for (const std::string& uid : uids)
            player.giveStamp(uid);
    }

    // The player must already hold each uid, since `value()` throws when `find` comes back empty.
    // Both lists of the draft grow together, so the same index names the same copy in each.
    void enter(Player& player, const std::vector<std::string>& uids) {
        player.act([&](Game& game) {
            EntryDraft draft;
            for (const std::string& uid : uids) {
                draft.uids.push_back(uid);
                draft.rowIds.push_back(game.collection.find(uid).value().id);
            }
            exhibitions::submitAlbum(game, kFirstShow, draft, {});
        });
    }

    // The owner is identified by account id, and the voter is whoever acts.
    void vote(Player& voter, Player& owner, bool up = true) {
        voter.act([&](Game& game) {
            exhibitions::submitVote(
                game, {.up = up, .exhibition = kFirstShow, .owner = owner.game().state.userid}, {});
        });
    }

    /// Everybody but the hero enters; the hero only holds copies.
    void fill() {
        stock(hero, collectionFor(0, 14));
        for (std::size_t nth = 0; nth < rivals.size(); ++nth)
            stock(*rivals[nth], collectionFor(static_cast<int>(nth) + 1));
        // One wait covers all the players, which is why the stocking and the entering are separate
        // loops.
        studio_.world.wait(kVersionCheck);
        for (std::size_t nth = 0; nth < rivals.size(); ++nth)
            enter(*rivals[nth], collectionFor(static_cast<int>(nth) + 1));
        // Each rival votes for those who joined earlier, so nobody votes for themselves. The
        // rivals receive 3, 2, 1 and 0 votes, and the hero's vote below brings the first to 4.
        for (std::size_t voter = 0; voter < rivals.size(); ++voter)
            for (std::size_t owner = 0; owner < voter; ++owner)
                vote(*rivals[voter], *rivals[owner]);
        vote(hero, *rivals[0]);
    }

    void show(const std::string& picture, const std::string& scene, const Params& params = {}) {
        hero.open(scene, params);
        shot(picture);
    }

    void shot(const std::string& picture) {
        studio_.world.wait(kSettle);
        studio_.shot(picture);
    }

private:
    Studio& studio_;

public:
    Player& hero;
    // Holds addresses taken from `join`, so it relies on players staying where they are when more
    // of them join.
    std::vector<Player*> rivals;
};

void exhibition(Studio& studio) {
    Show show(studio);
    show.show("exhibition-empty", "plovex");
    show.fill();
    show.show("exhibition", "plovex");
    show.show("entries", "plovex_vote", {{"ex_id", kFirstShow}});
    // Counting starts at zero, so this is the second thumb on the page; `at` throws if there are
    // fewer.
    show.hero.tap(show.hero.withPicture("thumbs-up").at(1).bounds.center());
    show.shot("entries-voted");
    // "Kenj" is the beginning of a rival's name that is the same in both languages, so the search
    // needs no localised text.
    show.show("search", "plovex_vote", {{"ex_id", kFirstShow}, {"to_search", 1}, {"find_user", "Kenj"}});
    // Rival 0 entered the copies of seed 1 and rival 3 those of seed 4, which start at positions
    // 37 and 148 of the catalogue before wrapping. The picture's name holds only while those
    // positions yield portraits.
    for (const auto& [picture, owner] : {std::pair("album", 0), {"album-portraits", 3}})
        show.show(
            picture, "plovex_album",
            {{"al_id", show.rivals[owner]->game().state.userid}, {"ex_id", kFirstShow}, {"album_page", 1}});
}

void entering(Studio& studio) {
    Show show(studio);
    Player& hero = show.hero;
    show.stock(hero, show.collectionFor(0, 14));
    studio.world.wait(kVersionCheck);
    // The builder pushes nothing, so the exhibition stays on top of the stack, as when it opens the builder.
    hero.open("plovex");
    show.show("builder-empty", "plovex_send",
              {{"ex_id", kFirstShow}, {"stamps_limit", 6}, {"album_page", 1}});
    hero.tapPicture("vistavka-stamp-add");
    show.shot("picker-series");
    hero.tap(hero.withPicture("arrow").at(0).bounds.center());
    show.shot("picker-copies");
    // The first copy lies under the row that leads back.
    hero.tap(hero.withText(hero.tr("back")).at(0).bounds.center() + Point(0, 96));
    show.shot("builder-one");
    const auto uids = show.collectionFor(0, 14);
    // The first six of the fourteen stocked copies, in the order of `collectionFor`. `rows`
    // follows the same order with the ids of the collection's rows, as the builder receives the
    // two lists side by side.
    Params::List chosen(uids.begin(), uids.begin() + 6), rows;
    for (const std::string& uid : chosen)
        rows.push_back(toText(hero.game().collection.find(uid).value().id));
    Params filled{{"ex_id", kFirstShow},
                  {"stamps_limit", 6},
                  {"album_page", 1},
                  {"stampsarray", chosen},
                  {"used_stamps", rows}};
    show.show("builder-full", "plovex_send", filled);
    // Makes the next submission fail without reaching the server, so the hero can still enter for
    // real below.
    hero.network.fates["submitAlbum"] = Fate::reply(R"({"status":0,"indexes":[],"ex_id":1})");
    hero.tapKey("confirm");
    show.shot("builder-refused");
    // Without this the confirmation at the end would get the same refusal, and there would be no
    // album to show.
    hero.network.fates.clear();
    show.show("builder-twelve", "plovex_send",
              {{"ex_id", kFirstShow}, {"stamps_limit", 12}, {"album_page", 1}});
    // The twelve-place builder has been opened in between, so the filled one must be opened again
    // before confirming.
    show.show("builder-full", "plovex_send", filled);
    hero.tapKey("confirm");
    show.shot("own-album");
}

/// A page of four cups of different kinds, newest first: the tallest kind stands on the lower shelf, under
/// the longest caption.
void fillHall(Player& hero) {
    struct Cup {
        int kind, place, event;
    };
    constexpr std::array<Cup, 4> kCups = {Cup{4, 1, 1}, {5, 12, 2}, {2, 2, 4}, {3, 3, 3}};
    hero.act([&](Game& game) {
        // The months run from 09 for the first cup down to 06 for the fourth, which gives the
        // order newest first. The zero before the digit is fixed text, so the pattern works for at
        // most nine cups.
        for (std::size_t nth = 0; nth < kCups.size(); ++nth)
            game.db_storage.run("INSERT INTO gloryhall (name, type, date, place, event_type, hash) VALUES "
                                "('', ?, ?, ?, ?, '')",
                                kCups[nth].kind, concat("2027-0", 9 - nth, "-28 18:00:00"), kCups[nth].place,
                                kCups[nth].event);
    });
    // The server's list would take their place at the next visit.
    hero.network.fates["getTrophies"] = Fate::reply(R"({"update":0})");
}

void results(Studio& studio) {
    Show show(studio);
    Player& hero = show.hero;
    show.fill();
    // The first six of the copies that `fill` gave the hero, so the wait that followed the
    // stocking covers them too.
    show.enter(hero, show.collectionFor(0, 6));
    // With these four votes the hero draws level with the first rival, who also has four.
    for (Player* rival : show.rivals)
        show.vote(*rival, hero);
    studio.world.jump(std::chrono::seconds(kWeek));
    studio.world.wait(kVersionCheck);
    show.show("result", "plovex_result", {{"ex_id", kFirstShow}});
    hero.tapKey("get_prize");
    show.shot("prize");
    hero.tapKey("continue");
    // The label on the screen is the translated text with an exclamation mark added, so the mark
    // has to be added here as well.
    hero.tap(hero.tr("return_stamps") + "!");
    show.shot("stamps-back");
    // The last rival's own screen is opened, so the picture is taken of that stage and not through
    // `Show::shot`, which uses the default one.
    Player& last = *show.rivals.back();
    last.open("plovex_result", {{"ex_id", kFirstShow}});
    studio.world.wait(kSettle);
    studio.shot("result-medal", last);
    show.show("hall-of-fame", "hall_of_fame");
    show.show("hall-of-fame-empty", "hall_of_fame", {{"page", 2}});
    // Filled only now, after the hall has been pictured without these cups.
    fillHall(hero);
    show.show("hall-of-fame-full", "hall_of_fame");
}

// Builds a JSON object keyed by place. `figures` is raw text that must end in an open key, because
// the row's score, 100000 / place, is written straight after it. Place 3 becomes user 1003, Yusuf,
// flag tr, score 33333. Place 9 is given to `own`, so a table needs nine rows or more to contain
// the hero. Nothing is escaped, so names must stay free of quotes.
std::string leaderRows(int count, int first, const std::string& figures, AccountId own = 0) {
    std::vector<std::string> rows;
    const std::vector<std::string> names = {
        "Marguerite", "Player #1234",     "Олег", "Yusuf",  "Francesca Ortolani",
        "Kenji",      "Аркадий Петрович", "Lin",  "Ingrid", "Mateus"};
    const std::vector<std::string> flags = {"fr", "us", "ru", "tr", "it", "jp", "ru", "cn", "se", "br"};
    for (int place = first; place < first + count; ++place) {
        const std::size_t nth = static_cast<std::size_t>(place) % names.size();
        rows.push_back(concat("\"", place, "\":{\"id\":", place,
                              ",\"user\":", place == 9 ? own : 1000 + place, ",\"login\":\"", names[nth],
                              "\",\"lang\":\"", flags[nth], "\",", figures, 100000 / place, "}"));
    }
    std::string joined;
    // The comma goes before each row but the first, so the object has none left over; a count of
    // zero gives `{}`.
    for (const std::string& row : rows)
        joined += (joined.empty() ? "" : ",") + row;
    return "{" + joined + "}";
}

void ratings(Studio& studio) {
    Player& hero = studio.hero;
    const AccountId own = hero.game().state.userid;
    std::string reply = concat("{\"global\":", leaderRows(17, 1, "\"foils\":", own),
                               ",\"user_global\":{\"id\":152,\"user\":", own,
                               ",\"login\":\"Hero\",\"lang\":\"ru\",\"foils\":40}");
    for (const char* key :
         {"completed_series", "rating", "mythic", "stampel", "plovex", "ufr", "stampel_foil"})
        reply += concat(",\"", key, "\":", leaderRows(7, 1, "\"foils\":"));
    // The last two braces close this entry and then the whole reply, which is not valid JSON until
    // here.
    reply += concat(",\"user_plovex\":{\"id\":31,\"user\":", own,
                    ",\"login\":\"Hero\",\"lang\":\"ru\",\"foils\":3}}");
    hero.network.fates["foilRating"] = Fate::reply(reply);
    hero.open("foil_rating");
    studio.world.wait(kSettle);
    studio.shot("rating");
    hero.stage().wheel({kCenterX, 600}, 1500);
    studio.world.wait(kSettle);
    studio.shot("rating-tables");
    // With the scripted reply gone, the same scene is opened once more on the server's own answer.
    hero.network.fates.clear();
    hero.open("foil_rating");
    studio.world.wait(kSettle);
    studio.shot("rating-real");

    std::string partners =
        concat("{\"rating\":", leaderRows(15, 1, "\"personal_stamp\":\"\",\"repost\":3,\"invites\":", own),
               ",\"days_to_go\":12,\"redemption\":{\"1\":0,\"2\":1,\"3\":0}}");
    // The leader's own stamp is a portrait, the tallest that the podium holds.
    const Stamp& portrait =
        *hero.game().catalogue.stampsWhere([](const Stamp& stamp) { return stamp.orientation == 2; }).at(0);
    const std::string empty = "\"personal_stamp\":\"\"";
    // `find` stops at the first match, which is the row of place 1, so the leader alone gets the
    // portrait. The searched text must equal the one in `figures`; otherwise `replace` throws on a
    // position that does not exist.
    partners.replace(partners.find(empty), empty.size(),
                     concat("\"personal_stamp\":\"", plainUid(portrait.id), "\""));
    hero.network.fates["partnerRating"] = Fate::reply(partners);
    hero.open("partner_rating");
    studio.world.wait(kSettle);
    studio.shot("partners");
    hero.network.fates["partnerStampRequest"] = Fate::reply(R"({"isok":"ok","stamp":"000421000000000000"})");
    hero.tapKey("GET");
    studio.world.wait(kSettle);
    studio.shot("partner-stamp");
    // Cleared before the tap on continue, so that the picture after it shows the table without
    // scripted replies.
    hero.network.fates.clear();
    hero.tapKey("continue");
    studio.world.wait(kSettle);
    studio.shot("partners-real");

    hero.network.fates["cheatersRating"] =
        Fate::reply(concat("{\"rating\":", leaderRows(20, 1, "\"submissions\":7,\"foils\":"), "}"));
    hero.open("blacklist");
    studio.world.wait(kSettle);
    studio.shot("cheaters");
    // The list stays as it was drawn from the scripted reply, but the request sent next goes to
    // the server.
    hero.network.fates.clear();
    hero.tapKey("send");
    studio.world.wait(kSettle);
    studio.shot("cheater-unknown");
}

} // namespace

std::vector<Script> exhibitionsScripts() {
    return {{"exhibition", exhibition}, {"entering", entering}, {"results", results}, {"ratings", ratings}};
}

} // namespace quimbrell::gallery
