/*
 * Pictures the scenes where players meet: mailbox, letter composer, two forums, profile and news.
 * Other players join the studio's world and act through their own games, while the hero's screen
 * is usually the one photographed. Content is prepared either through the game's own calls, such
 * as `queueLetter` and `createTopic`, or by writing straight into the server's folder, as for
 * moderators and news. World time then has to pass, or a scene has to be opened again, before the
 * hero sees the result. A setup step that reports failure throws `DriveError`, so no picture is
 * taken of a half-prepared scene.
 */
#include "community/forum/board.h"
#include "community/mail/mail.h"
#include "rules/files.h"
#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {
namespace {

using community::Writing;

// Stage positions that `fillIn` taps in the composer; they have to lie inside the two fields, or
// the text that follows goes elsewhere.
constexpr Point kRecipientField{300, 200};
constexpr Point kLetterBox{384, 400};

const std::string kFoilCopy = StampUid{.stamp = 17, .foil = kFoil}.text();

// Gives the sender a copy of each attached stamp before queueing, so that the letter encloses
// stamps the sender holds. Empty slots are skipped: a letter with three uids leads to three gifts,
// a letter without slots to none.
void send(Player& from, community::Draft draft) {
    for (const std::string& uid : draft.slots)
        if (!uid.empty())
            from.giveStamp(uid);
    from.act([&](Game& game) {
        if (!community::queueLetter(game, draft))
            throw DriveError("the letter was not queued");
    });
}

// The tap comes first because it gives the field the focus that `type` relies on.
void fillIn(Player& player, Point field, const std::string& text) {
    player.tap(field);
    player.type(text);
}

void mailbox(Studio& studio) {
    Player& hero = studio.hero;
    const std::string me = hero.game().state.username;
    const std::string friendName = studio.localised("Аркадий Воронцов", "Archibald Finch");
    Player& arkady = studio.join(friendName);
    Player& vera = studio.join(studio.localised("Вера", "Vera"));
    send(vera, {me, studio.localised("Спасибо за обмен! 😊", "Thank you for the swap! 😊")});
    send(arkady, {me,
                  studio.localised("Здравствуйте, Мария!\n\nРазбирал дубли и нашёл три марки, которых вам "
                                   "не хватало. Пусть серия наконец соберётся 🎉\n\nВаш Аркадий",
                                   "Dear Margaret,\n\nI was sorting my duplicates and found three stamps you "
                                   "were missing. May the series be complete at last 🎉\n\nYours, Archibald"),
                  {plainUid(3), kFoilCopy, plainUid(180)}});
    // This picture is taken before the hero has sent anything; the letter to Arkady follows just
    // below.
    hero.open("post", {{"folder", 2}});
    studio.world.wait(1s);
    studio.shot("mailbox-empty");
    send(hero,
         {friendName, studio.localised("Нет ли у вас лишнего маяка?", "Do you have a spare lighthouse?")});
    // Two minutes of world time let the queued letters travel before the mailbox is opened again.
    studio.world.wait(2min);

    hero.open("post", {{"folder", 3}});
    studio.world.wait(1s);
    studio.shot("mailbox");
    hero.tapKey("delete_readed");
    studio.shot("clear-out");
    hero.open("post");
    studio.world.wait(1s);
    hero.tap(friendName);
    studio.shot("letter");
    // The button is found by its full text, line break included. The 3 matches the three uids in
    // Arkady's letter, and `stampsWord(3)` supplies the word form for that number, so a change to
    // the attachments has to be repeated here.
    hero.tap(concat(hero.tr("get_"), "\n3 ", hero.game().translation_main.stampsWord(3)));
    studio.shot("claim");
    hero.tapKey("continue");
    hero.tapKey("delete");
    studio.shot("delete-letter");
    // Closes the question about deleting, so the letter is still there to be replied to.
    hero.tapKey("cancel");
    hero.tapKey("reply");
    hero.tap(Point(645, 200));
    studio.shot("contacts");

    hero.open("post");
    studio.world.wait(1s);
    hero.tap(Point(384, 290));
    studio.shot("bonus");
}

void composer(Studio& studio) {
    Player& hero = studio.hero;
    hero.giveStamp(kFoilCopy);
    hero.open("post_new_message");
    studio.shot("composer-empty");
    fillIn(hero, kRecipientField, studio.localised("Вера", "Vera"));
    fillIn(hero, kLetterBox,
           studio.localised("С днём рождения! 🎂\nЭта марка давно просилась в ваш альбом.",
                            "Happy birthday! 🎂\nThis stamp has long been asking for a place in your album."));
    const Game& game = hero.game();
    // Dereferenced without a test, so the catalogue must know the stamp of `kFoilCopy`. The names
    // read from it below are the texts tapped in the picker, which keeps the script independent of
    // the language.
    const Stamp& stamp = *game.catalogue.stampOf(kFoilCopy);
    hero.tapPicture("pochta-attach");
    studio.shot("picker-series");
    hero.tap(game.translation_main.nameOf(*game.catalogue.series(stamp.series)));
    studio.world.wait(1s);
    studio.shot("picker-copies");
    hero.tap(game.translation_main.nameOf(stamp));
    studio.shot("composer");
    hero.tapKey("send");
    studio.shot("confirm-send");
    // Takes away the one copy given at the start while the confirmation is still open. The second
    // tap on send then meets a letter whose attachment the hero no longer holds.
    hero.act([](Game& changed) { changed.collection.removeStamp(kFoilCopy, 1); });
    hero.tapKey("send");
    studio.shot("attachment-gone");

    // Sets the day's count of sent letters directly instead of sending 99 of them. It happens
    // before the composer opens, and the fields stay unfilled, as the limit is what the picture is
    // about.
    hero.game().state.today_outbox = 99;
    hero.open("post_new_message");
    hero.tapKey("send");
    studio.shot("daily-limit");
}

// Serves both forums: `scene` is the screen to open and `path` the endpoint that the boards write
// to. The two have to belong together, or the topics prepared here would not appear on the screen.
void forum(Studio& studio, const char* scene, std::string_view path) {
    Player& hero = studio.hero;
    Player& arkady = studio.join(studio.localised("Аркадий Воронцов", "Archibald Finch"));
    Player& vera = studio.join(studio.localised("Вера", "Vera"));
    // The database is a temporary, so it is closed again at the end of this statement, before the
    // boards are used. Vera becomes a moderator ahead of her first post.
    Database(studio.world.serverFolder() / "world.db", Database::Access::ReadWrite)
        .run("INSERT INTO moderators VALUES (?)", vera.game().state.userid);
    std::map<Player*, community::Board> boards;
    // `try_emplace` builds each board inside the map from the game and the path, so no board is
    // copied or moved.
    for (Player* player : {&hero, &arkady, &vera})
        boards.try_emplace(player, player->game(), path);
    const auto start = [&](Player& author, const Writing& writing) {
        // Section 3 is the one opened below through `forum_section_3`; the two numbers must agree.
        author.act([&](Game&) { boards.at(&author).createTopic(3, writing, {}); });
    };
    // Answers go to topic 1. The hero's topic is therefore started first, and its title is the one
    // tapped later to show the conversation.
    const auto answer = [&](Player& author, const std::string& ru, const std::string& en) {
        author.act(
            [&](Game&) { boards.at(&author).createComment(1, {.text = studio.localised(ru, en)}, {}); });
    };
    const std::string title = studio.localised("Меняю маяки на парусники", "Lighthouses for sailing ships");
    start(hero, {title, studio.localised("Есть пять дублей, один в фольге.\nИщу «Каравеллу» и «Клипер» ⛵",
                                         "I have five duplicates, one in foil.\nLooking for a clipper ⛵")});
    start(vera, {studio.localised("Правила обмена: прочтите, прежде чем писать первое письмо",
                                  "The rules of swapping: please read before your first letter"),
                 "...."});
    start(arkady, {studio.localised("Отдам дубли новичкам 🎁", "Spare stamps for beginners 🎁"), "...."});
    answer(arkady, "Клипер есть! Отправлю сегодня вечером.", "I have the clipper! I'll send it tonight.");
    answer(hero, "Чудесно, спасибо 😊 Маяк уже в пути.",
           "Wonderful, thank you 😊 The lighthouse is on its way.");
    answer(vera, "Напоминаю: в одно письмо помещается не больше трёх марок.",
           "A reminder: one letter holds no more than three stamps.");

    // `scene` is a character pointer; making one side a `std::string` compares the text and not
    // the addresses.
    const std::string prefix = scene == std::string("forum") ? "forum" : "older-forum";
    hero.open(scene);
    studio.world.wait(1s);
    studio.shot(prefix + "-empty");
    hero.tapKey("forum_section_3");
    studio.world.wait(1s);
    studio.shot(prefix + "-topics");
    hero.tapKey("create_topic");
    // The new-topic form has no names to tap, so its fields are reached from the middle of the
    // stage: the title 170 above it, the text at the middle itself.
    const Point middle = hero.stage().area().center();
    fillIn(hero, middle - Point(0, 170), studio.localised("Ищу сову", "Wanted: an owl"));
    fillIn(hero, middle, studio.localised("Дам за неё две любые марки.", "I'll give any two stamps for it."));
    studio.shot(prefix + "-new-topic");
    hero.tapKey("cancel");
    hero.tap(title);
    studio.shot(prefix + "-topic");
    hero.tapKey("reply");
    studio.shot(prefix + "-new-comment");
    hero.tapKey("cancel");
    hero.tapPicture("del");
    studio.shot(prefix + "-delete");
}

void profile(Studio& studio) {
    Player& hero = studio.hero;
    // Joins without a name and has `gc_id` cleared, to be seen as a newcomer. The stranger has a
    // stage of their own, which is why it is passed to `shot`.
    Player& stranger = studio.join("");
    stranger.act([](Game& game) { game.settings.setText("gc_id", ""); });
    stranger.open("profile");
    studio.shot("profile-new", stranger);
    stranger.tapPicture("victorina-button-red");
    stranger.tapPicture("reg-btn-gamecenter");
    studio.shot("sign-in", stranger);

    // Stamps, coins and the moderator flag are set before the profile opens, so its figures are
    // filled in.
    for (const Stamp* stamp : hero.game().catalogue.stampsOfSeries(2))
        hero.giveStamp(plainUid(stamp->id), 4);
    hero.giveStamp(kFoilCopy, 3);
    hero.giveCoins(2'340'000);
    hero.game().state.allSettingsArray.is_moderator = 1;
    hero.open("profile");
    studio.shot("profile");
    hero.tapKey("choose_country");
    studio.shot("countries");
    hero.tap(Point(20, 500));
    hero.tapKey("invite");
    studio.shot("invite");
    hero.tapPicture("del");
    hero.tapKey("tell");
    studio.shot("tell-a-friend");
    hero.tapPicture("del");

    const std::string friendName = studio.localised("Вера", "Vera");
    studio.join(friendName);
    // The same steps run twice with the same friend. What differs is the state left by the first
    // round: it earns the reward, and the second is refused.
    for (const char* shot : {"invite-reward", "invite-refused"}) {
        hero.open("profile");
        hero.tapKey("invite");
        hero.tapPicture("user-nick-add");
        hero.type(friendName);
        hero.tapKey("send");
        studio.shot(shot);
        hero.tapKey("continue");
    }
}

void news(Studio& studio) {
    Player& hero = studio.hero;
    hero.open("news");
    studio.shot("news-empty");

    // Answers each request to the outside with the same bundled picture, so the news images need
    // no network. The lambda captures nothing and can safely outlive this function. `value()`
    // throws if the picture cannot be read.
    studio.world.outside = [](const HttpRequest&) {
        return HttpReply{200, readFile(resourceFolder() / "images" / "reg-btn-email.png").value()};
    };
    const auto item = [&](const char* date, const std::string& title, const std::string& text) {
        return Json::object(
            {{"date", date}, {"title", title}, {"text", text}, {"img", "http://news.invalid/1"}});
    };
    // Kept in a variable because the same text is tapped below to open the item.
    const std::string title = studio.localised("Почта работает быстрее", "Faster post");
    const Json items = Json::array(
        {item("2026-06-12", title,
              studio.localised(
                  "Письма теперь доходят за минуту, даже с тремя марками внутри. Наши совы очень "
                  "старались и просят передать, что рады каждому письму.\n\nПишите чаще!",
                  "Letters now arrive within a minute, even with three stamps inside. Our owls have "
                  "worked hard and wish it known that every letter is a joy.\n\nWrite often!")),
         item("2026-06-01",
              studio.localised("Летняя выставка открывает двери", "The summer exhibition opens its doors"),
              studio.localised("Ждём ваши лучшие альбомы.", "Bring your finest albums."))});
    // The server's news come from this file, so the scene has to be opened again after it is
    // written.
    if (!writeFile(studio.world.serverFolder() / "news.json", items.dump()))
        throw DriveError("the news were not written");
    hero.open("news");
    studio.shot("news");
    hero.tap(title);
    studio.shot("news-item");
}

} // namespace

std::vector<Script> communityScripts() {
    // `forum` needs three arguments where a script gets a studio alone, so two lambdas fill in the
    // scene and its endpoint.
    return {{"mailbox", mailbox},
            {"composer", composer},
            {"forum", [](Studio& studio) { forum(studio, "forum", endpoint::kForum); }},
            {"older-forum", [](Studio& studio) { forum(studio, "images.forum", endpoint::kFamilyForum); }},
            {"profile", profile},
            {"news", news}};
}

} // namespace quimbrell::gallery
