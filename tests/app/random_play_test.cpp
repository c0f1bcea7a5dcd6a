// Several players on one server play at random through what they see, while the network delays, reorders
// and loses replies. Every so often everything in flight is let through, and the world is audited.
//
// QUIMBRELL_RANDOM_SEED picks the run (each failure prints its seed) and QUIMBRELL_RANDOM_STEPS its length.

#include "core/storage/slot_albums.h"
#include "rules/packing.h"
#include "shell/style.h"
#include "tests/support/game_test.h"

#include <cstdlib>

namespace quimbrell {
namespace {

using testing::IsEmpty;

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    const auto number = value ? parseInteger(value) : std::nullopt;
    return number && *number > 0 ? static_cast<std::uint64_t>(*number) : fallback;
}

constexpr int kPlayers = 3;
/// Each plays in a language and on a screen of their own.
const PlayerOptions kLooks[kPlayers] = {{.name = "Player1"},
                                        {.name = "Player2", .language = "ru", .screen = {640, 960}},
                                        {.name = "Player3", .screen = {1080, 1920}}};
constexpr int kStamp = 3;
constexpr std::int64_t kCopiesEach = 4;
constexpr Coins kCoinsEach = 300;
constexpr std::uint64_t kStepsEach = 1200;
constexpr std::uint64_t kAuditEvery = 150;
constexpr int kLongestDelayMs = 4000;
constexpr Millis kSlide = 250ms;

/// Actions whose lost reply the game does not try to heal: the server has acted, and the player never hears
/// of it. The game says so plainly, so only their requests are lost here.
const std::set<std::string, std::less<>> kTrades = {"setBid",       "addStampLot",   "removeLot",
                                                    "takeMoney",    "takeLot",       "takeMoneyLost",
                                                    "stampFoilize", "stampFoilize2", "stampGlue"};

/// The number of copies that a row of letters carries.
constexpr std::string_view kAttached =
    "(attach_1 NOT IN ('', 'daily_bonus', 'score_bonus')) + (attach_2 <> '') + (attach_3 <> '')";

/// Those that move coins or copies between a game and the server, and so between players.
const std::set<std::string, std::less<>> kFlows = [] {
    auto flows = kTrades;
    flows.insert({"sendMessages", "getMessages", "getMessagesResponse", "getAllUserData"});
    return flows;
}();

/// What the network does to a request while the players play. Only the replies of exchanges between players
/// come late, and so out of order: whatever else changes a holding then does so in the step that asked for
/// it, where the audit can tell it for the game's own making.
Fate stormy(const HttpRequest& request, Random& chance) {
    const std::string action = SimulatedNetwork::actionOf(request);
    const double roll = chance.fraction();
    if (roll < 0.05)
        return Fate::loseRequest();
    if (roll < 0.10 && !kTrades.contains(action))
        return Fate::loseReply();
    Fate fate;
    if (roll < 0.40 && kFlows.contains(action))
        fate.delay = Millis(chance.between(1, kLongestDelayMs));
    return fate;
}

Point nth(const std::vector<VisibleObject>& objects, std::size_t index) {
    if (index >= objects.size())
        throw DriveError("the screen shows fewer of them");
    return objects[index].bounds.center();
}

class RandomPlay : public testing::Test {
protected:
    /// A scene of an area that is not part of the game yet may be missing; nothing else may.
    void TearDown() override {
        for (Player* player : players) {
            auto faults = player->faults();
            std::erase_if(faults, [](const std::string& fault) { return fault.starts_with("no scene "); });
            EXPECT_THAT(faults, IsEmpty());
        }
    }

    void SetUp() override {
        for (int number = 1; number <= kPlayers; ++number) {
            Player& player = world.join(kLooks[number - 1]);
            player.giveCoins(kCoinsEach);
            player.giveStamp(plainUid(kStamp), kCopiesEach);
            player.network.policy = [this, &player](const HttpRequest& request) {
                const Fate fate = quiet ? Fate() : stormy(request, player.random);
                if (kFlows.contains(SimulatedNetwork::actionOf(request)))
                    flowsDue[&player].push_back(world.clock.elapsed() + fate.delay);
                return fate;
            };
            players.push_back(&player);
        }
        startingCoins = coinsInTheWorld();
        startingCopies = copiesInTheWorld();
        ASSERT_EQ(startingCopies, kPlayers * kCopiesEach);
    }

    // --- What one step of one player does ---

    void step(Player& player) {
        const double roll = chance.fraction();
        if (roll < 0.45)
            tapSomething(player);
        else if (roll < 0.53)
            player.tap(Point(chance.between(0, 767), chance.between(0, 1100)));
        else if (roll < 0.60)
            dragSomething(player);
        else if (roll < 0.68)
            typeSomething(player);
        else if (roll < 0.75)
            player.back();
        else if (roll < 0.88)
            world.wait(Millis(chance.between(10, 5000)));
        else if (roll < 0.90) {
            world.jump(std::chrono::minutes(chance.between(30, 200)));
            world.wait(61s);
        } else if (roll < 0.94)
            jump(player);
        else if (roll < 0.945)
            restart(player);
        else if (roll < 0.95)
            player.network.connected = !player.network.connected;
        else
            try {
                trade(player);
            } catch (const DriveError&) {
                // Something that the walk needs is not on the screen, as when its request was lost.
            }
    }

    /// To another player, with a copy or without.
    void writeALetter(Player& player) {
        const Catalogue& catalogue = player.game().catalogue;
        const Stamp& stamp = *catalogue.stamp(kStamp);
        player.open("post_new_message", {{"name", concat("Player", chance.between(1, kPlayers))}});
        player.tapPicture("pochta-text");
        player.type(concat("Greetings no. ", chance.between(1, 1000)));
        if (chance.fraction() < 0.7) {
            player.tapPicture("pochta-attach");
            world.wait(kSlide);
            const Language language = player.game().translation_main.language();
            player.tap(nameOf(*catalogue.series(stamp.series), language));
            world.wait(kSlide);
            player.tap(nameOf(stamp, language));
        }
        player.tapKey("send");
        player.tapKey("send");
    }

    /// The player closes the game and starts it again, which loses whatever replies are on their way. That of
    /// a trade would be lost for good, so the player waits for those that move coins or copies.
    void restart(Player& player) {
        if (std::ranges::any_of(flowsDue[&player], [&](Millis at) { return at > world.clock.elapsed(); }))
            return;
        player.restart();
    }

    /// A purposeful walk, as a player who knows the auction would make it: list a copy, bid on a lot, or
    /// collect whatever the lists offer.
    void trade(Player& player) {
        const int series = player.game().catalogue.stamp(kStamp)->series;
        const double roll = chance.fraction();
        if (roll < 0.15)
            return writeALetter(player);
        if (roll < 0.4) {
            player.open("auction_sell_series", {{"id", series}});
            player.tap(nth(player.withPicture("checkbox"), 0));
            player.tapPicture("input-nick");
            world.wait(kSlide);
            for (const char key : toText(chance.between(1, 60)))
                player.tap(
                    nth(player.withPicture("dial-buttons"), std::string_view("123456789<0C").find(key)));
            player.tap(Point(kCenterX, 200));
            world.wait(kSlide);
            if (chance.fraction() < 0.5)
                player.tapPicture("checkbox");
            player.tapKey("sell");
            player.tapKey("add_item");
        } else if (roll < 0.7) {
            player.open("auction_stamp_info",
                        {{"id", kStamp}, {"foil", 0}, {"stampel", 0}, {"unique_stamp_id", plainUid(kStamp)}});
            world.wait(kSlide);
            auto prices = player.texts();
            std::erase_if(prices, [](const std::string& text) {
                return text.empty() || !std::ranges::all_of(text, ::isdigit);
            });
            if (prices.empty())
                return;
            player.tap(nth(player.withText(chance.pick(prices)), 0));
            if (player.seesKey("place"))
                player.tapKey("place");
            else if (player.seesPicture("basket")) {
                player.tapPicture("basket");
                player.tapKey("rebuy");
            }
        } else {
            const char* scenes[] = {"auction_player_bids", "auction_player_showroom"};
            player.open(chance.pick(scenes));
            const char* buttons[] = {"take_item", "take_bid", "take_money", "remove_lot", "raise"};
            player.tapKey(chance.pick(buttons));
            const char* confirmations[] = {"remove", "place"};
            for (const char* key : confirmations)
                if (player.seesKey(key))
                    player.tapKey(key);
        }
    }

    std::vector<VisibleObject> touchable(Player& player) {
        auto objects = visibleObjects(player.stage());
        std::erase_if(objects, [](const VisibleObject& object) {
            return object.inView.width <= 0 || object.inView.height <= 0 || object.alpha <= 0;
        });
        return objects;
    }

    void tapSomething(Player& player) {
        auto objects = touchable(player);
        // Half the time the player goes for what looks like a button, as people do.
        if (chance.fraction() < 0.5) {
            auto buttons = objects;
            std::erase_if(buttons,
                          [&](const VisibleObject& object) { return !looksLikeAButton(player, object); });
            if (!buttons.empty())
                objects = buttons;
        }
        if (!objects.empty())
            player.tap(chance.pick(objects).inView.center());
    }

    static bool looksLikeAButton(Player& player, const VisibleObject& object) {
        static const std::set<std::string, std::less<>> keys = {
            "sell",      "add_item", "place",      "rebuy",     "raise",  "take_money",
            "take_item", "take_bid", "remove_lot", "remove",    "send",   "write",
            "place_in",  "ok",       "place_bid",  "raise_bid", "send_on"};
        static const std::set<std::string, std::less<>> pictures = {
            "basket", "checkbox", "arrow-top-right", "input-nick", "dial-buttons", "stamp", "arrow-right"};
        if (object.text)
            return std::ranges::all_of(*object.text, ::isdigit) ||
                   std::ranges::any_of(
                       keys, [&](const std::string& key) { return *object.text == player.tr(key); });
        return pictures.contains(object.picture.substr(object.picture.rfind('/') + 1));
    }

    void dragSomething(Player& player) {
        const auto objects = touchable(player);
        if (objects.empty())
            return;
        const Point from = chance.pick(objects).inView.center();
        player.drag(from, from + Point(chance.between(-400, 400), chance.between(-400, 400)));
    }

    void typeSomething(Player& player) {
        if (!player.stage().keyboardFocus())
            return tapSomething(player);
        const std::string words[] = {"Player1", "Player2", "Player3", "150", "12", "Hello there", "\xd0\x9f"};
        player.type(chance.pick(words));
    }

    /// Now and then a player follows a link straight into the auction.
    void jump(Player& player) {
        const int series = player.game().catalogue.stamp(kStamp)->series;
        const std::pair<std::string, Params> places[] = {
            {"menu", {}},
            {"auction_player_bids", {}},
            {"auction_player_showroom", {}},
            {"auction_sell_series", {{"id", series}}},
            {"auction_stamp_info",
             {{"id", kStamp}, {"foil", 0}, {"stampel", 0}, {"unique_stamp_id", plainUid(kStamp)}}}};
        const auto& [scene, params] = chance.pick(places);
        player.open(scene, params);
    }

    // --- The audit ---

    Database& serverDb() {
        if (!serverFile)
            serverFile.emplace(world.serverFolder() / "world.db", Database::Access::ReadOnly);
        return *serverFile;
    }

    /// The players' coins, and those that the server holds for them: bids that can still be taken back, and
    /// the price of sold lots whose seller has not collected it.
    Coins coinsInTheWorld() {
        Coins total = 0;
        for (Player* player : players)
            total += player->coins();
        return total +
               serverDb().number("SELECT coalesce(sum(b.amount), 0) FROM lot_bids b JOIN lots l ON "
                                 "l.id = b.lot WHERE l.running OR b.bidder <> l.winner") +
               serverDb().number("SELECT coalesce(sum(CASE WHEN buy_it_now <> 0 THEN buy_it_now ELSE max_bid "
                                 "END), 0) FROM lots WHERE NOT running AND winner <> 0 AND NOT collected");
    }

    /// Copies in the players' hands, in lots, and in letters on their way or not yet claimed.
    std::int64_t copiesInTheWorld() {
        const std::string_view attached = kAttached;
        std::int64_t total = 0;
        for (Player* player : players) {
            for (const CopyRow& row : player->game().collection.rows())
                total += row.count;
            total += player->game().db_storage.number(
                concat("SELECT coalesce(sum(", attached, "), 0) FROM messages WHERE type = 1"));
        }
        for (Player* player : players) {
            // A letter stays on the server until its reader says that it is stored.
            Game& game = player->game();
            const std::int64_t stored = game.settings.integer(concat("last_letter_", game.state.account));
            total += serverDb().number(
                concat("SELECT coalesce(sum(", attached, "), 0) FROM letters WHERE recipient = ? AND id > ?"),
                game.state.account, stored);
        }
        return total + serverDb().number("SELECT count(*) FROM lots WHERE running") +
               serverDb().number(
                   "SELECT count(*) FROM lots WHERE NOT running AND winner = 0 AND NOT collected") +
               serverDb().number("SELECT count(*) FROM lots l WHERE NOT running AND winner <> 0 AND EXISTS "
                                 "(SELECT 1 FROM lot_bids b WHERE b.lot = l.id AND b.bidder = l.winner)");
    }

    void audit() {
        quiet = true;
        for (Player* player : players)
            player->network.connected = true;
        // Long enough for the letter exchange to send again what lost its acknowledgement.
        world.wait(Millis(kLongestDelayMs) + 61s);
        for (Player* player : players) {
            SCOPED_TRACE(player->game().state.userid);
            Game& game = player->game();
            std::vector<std::string> swept;
            for (const CopyRow& row : game.collection.rows())
                if (row.hash != game.hashes.ofRow(row))
                    swept.push_back(row.stamp_unique_id);
            EXPECT_THAT(swept, IsEmpty()) << "the sweep would delete these";
            EXPECT_EQ(game.settings.integer("balance"), player->coins()) << "the balance's hash fails";
            std::int64_t waiting = 0;
            for (const CopyRow& row : game.collection.rowsAt(Placement::Letter))
                waiting += row.count;
            EXPECT_EQ(waiting,
                      game.db_storage.number(concat("SELECT coalesce(sum(", kAttached,
                                                    "), 0) FROM messages WHERE type = 2 AND status = 0")))
                << "copies wait for letters that are not queued";
            EXPECT_EQ(
                game.db_storage.number("SELECT count(*) FROM (SELECT 1 FROM messages WHERE type = 1 GROUP "
                                       "BY user, text, date, attach_1, attach_2, attach_3 HAVING "
                                       "count(*) > 1)"),
                0)
                << "a letter is stored twice";
        }
        EXPECT_EQ(
            serverDb().number("SELECT count(*) FROM (SELECT 1 FROM letters GROUP BY recipient, "
                              "sender_name, text, date, attach_1, attach_2, attach_3 HAVING count(*) > 1)"),
            0)
            << "the server holds a letter twice";
        EXPECT_EQ(serverDb().number("SELECT count(*) FROM lot_bids WHERE amount < 0"), 0);
        EXPECT_EQ(copiesInTheWorld(), startingCopies + madeCopies);
        EXPECT_EQ(coinsInTheWorld(), startingCoins + madeCoins);
        reinstall(*chance.pick(players));
        quiet = false;
    }

    /// What a player owns, as the game and its uploads know it.
    static std::string holdings(Player& player) {
        Game& game = player.game();
        std::string text = concat(player.coins(), " coins;");
        for (const CopyRow& row : game.collection.rows())
            text += concat(" ", row.count, " of ", row.stamp_unique_id, " at ",
                           static_cast<int>(row.placement), ";");
        for (const SlotAlbum album : {SlotAlbum::Individual, SlotAlbum::Alti, SlotAlbum::Postmarks})
            text += concat(" ", game.slotAlbums.text(album));
        return text;
    }

    /// Some changes wait for a later one to raise the data version, such as a packet paid for and not yet
    /// opened; a reinstall before then rightly gives back the state before them.
    bool uploadedWhole(Player& player) {
        Game& game = player.game();
        const auto download = serverDb().one<std::string>(
            "SELECT download FROM player_states WHERE account = ?", game.state.account);
        if (!download)
            return false;
        const Json state = Json::parse(unpacked(*download).value_or(""));
        return state["version"].integer() == game.state.current_version &&
               state["balance"].integer() == player.coins() &&
               state["stampcount"].integer() == std::ssize(game.collection.rows());
    }

    /// The player installs the game afresh on the same device, whose first launch restores the account
    /// from the server's copy, which has everything.
    void reinstall(Player& player) {
        if (!uploadedWhole(player))
            return;
        const std::string owned = holdings(player);
        // The letters are not part of it, and those that the server had handed over go with the old database.
        const std::int64_t copiesBefore = copiesInTheWorld();
        const std::int64_t inLetters = player.game().db_storage.number(
            concat("SELECT coalesce(sum(", kAttached, "), 0) FROM messages WHERE type = 1"));
        player.quit();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(player.databaseFile().string() + suffix);
        player.restart();
        world.wait(15s);
        EXPECT_EQ(holdings(player), owned) << "a restore";
        const std::int64_t lost = copiesBefore - copiesInTheWorld();
        EXPECT_TRUE(lost >= 0 && lost <= inLetters) << lost << " copies were lost";
        startingCopies -= lost;
    }

    /// A player's coins, and the copies in their collection and unclaimed letters.
    std::pair<Coins, std::int64_t> holdingOf(Player& player) {
        std::int64_t copies = player.game().db_storage.number(
            concat("SELECT coalesce(sum(", kAttached, "), 0) FROM messages WHERE type = 1"));
        for (const CopyRow& row : player.game().collection.rows())
            copies += row.count;
        return {player.coins(), copies};
    }

    /// One step, and what the game itself made or took during it: a change of a player's holding that no
    /// exchange with the server had a part in, such as a paid bonus letter, a packet, a sale or a prize.
    void play(Player& actor) {
        const Millis from = world.clock.elapsed();
        std::vector<std::pair<Coins, std::int64_t>> before;
        for (Player* player : players)
            before.push_back(holdingOf(*player));
        step(actor);
        const Millis to = world.clock.elapsed();
        for (std::size_t index = 0; index < players.size(); ++index) {
            auto& due = flowsDue[players[index]];
            const bool involved = std::ranges::any_of(due, [&](Millis at) { return at >= from && at <= to; });
            std::erase_if(due, [&](Millis at) { return at <= to; });
            if (involved)
                continue;
            const auto [coins, copies] = holdingOf(*players[index]);
            madeCoins += coins - before[index].first;
            madeCopies += copies - before[index].second;
        }
    }

    World world{{.seed = environmentNumber("QUIMBRELL_RANDOM_SEED", 1)}};
    Random chance{environmentNumber("QUIMBRELL_RANDOM_SEED", 1)};
    std::map<std::string, int> visits;
    std::vector<Player*> players;
    bool quiet = false;
    /// When the replies of each player's exchanges of coins and copies arrive.
    std::map<Player*, std::vector<Millis>> flowsDue;
    Coins startingCoins = 0;
    Coins madeCoins = 0;
    std::int64_t startingCopies = 0;
    std::int64_t madeCopies = 0;
    std::optional<Database> serverFile;
};

TEST_F(RandomPlay, NothingIsLostOrMadeTwice) {
    const std::uint64_t seed = environmentNumber("QUIMBRELL_RANDOM_SEED", 1);
    const std::uint64_t steps = environmentNumber("QUIMBRELL_RANDOM_STEPS", kStepsEach * kPlayers);
    for (std::uint64_t number = 1; number <= steps && !HasFailure(); ++number) {
        SCOPED_TRACE(
            concat("QUIMBRELL_RANDOM_SEED=", seed, " QUIMBRELL_RANDOM_STEPS=", number, " reproduces this"));
        Player& player = *chance.pick(players);
        try {
            play(player);
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        ++visits[player.scene()];
        for (Player* each : players)
            ASSERT_GE(each->coins(), 0);
        if (number % kAuditEvery == 0 || number == steps)
            audit();
    }
    std::map<std::string, std::size_t> sent;
    for (Player* each : players)
        for (const HttpRequest& request : each->network.log)
            ++sent[SimulatedNetwork::actionOf(request)];
    for (const auto& [action, times] : sent)
        std::cout << action << ": " << times << "\n";
}

} // namespace
} // namespace quimbrell
