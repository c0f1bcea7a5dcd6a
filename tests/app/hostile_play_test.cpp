// A player who plays through every screen while each reply is spoilt: empty, cut, huge, deeply nested,
// wrongly typed or not UTF-8. The game's database is compared before and after each reply, so that every
// reader is covered, also those that nobody has named here.

#include "rules/database.h"
#include "tests/support/seed.h"
#include "tools/harness/world.h"

#include <gmock/gmock.h>

#include <ranges>

namespace quimbrell {
namespace {

/// The e-mail way of sharing uses up a copy once the mail has been answered at all, whatever the answer
/// holds.
const std::set<std::string> kAnsweredIsEnough = {"send_email"};

/// Values that no scene expects, given to every parameter at once.
const std::vector<Params::Value> kOdd = {"",
                                         "-1",
                                         "0",
                                         "abc",
                                         "99999999999999999999",
                                         "2147483648",
                                         "000010000000000000Z",
                                         std::string(5000, '9'),
                                         Params::List{},
                                         Params::List{"x", ""}};

constexpr int kStepsOnEachScreen = 120;
constexpr Millis kLongestWait = 70s;

std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// Every row of every table.
std::string storedIn(const std::filesystem::path& file) {
    Database db(file, Database::Access::ReadOnly);
    std::string text;
    for (const auto& table : db.all<std::string>("SELECT name FROM sqlite_master WHERE type = 'table'"))
        db.each(concat("SELECT '", table, "', * FROM ", table), {}, [&](const SqlRow& row) {
            for (int column = 0; column < row.size(); ++column)
                text += concat(row.text(column), column + 1 < row.size() ? "|" : "\n");
        });
    return text;
}

/// Every row of every table of a player's database, and of the advert module's own.
std::string storedBy(const Player& player) {
    std::string text;
    for (const auto& file : {player.databaseFile(), player.databaseFile().parent_path() / "banners.db"})
        if (std::filesystem::exists(file))
            text += storedIn(file);
    return text;
}

/// The same shape with every value that is not a list replaced by one that can never be read as it.
Json wronglyTyped(const Json& value, bool asObject) {
    if (value.isObject()) {
        Json::Members members = value.members();
        for (auto& [name, member] : members)
            member = wronglyTyped(member, !asObject);
        return Json::object(members);
    }
    if (value.isArray()) {
        std::vector<Json> items = value.items();
        for (Json& item : items)
            item = wronglyTyped(item, !asObject);
        return Json::array(items);
    }
    return asObject ? Json::object() : Json::array();
}

/// The rows that only one of two listings holds, each marked with the side it is on.
std::string difference(const std::string& before, const std::string& after) {
    const auto linesOf = [](const std::string& text) {
        std::multiset<std::string> lines;
        for (const auto line : std::views::split(text, '\n'))
            lines.emplace(line.begin(), line.end());
        return lines;
    };
    const auto old = linesOf(before), now = linesOf(after);
    std::string text;
    constexpr std::size_t kLongest = 300;
    for (const std::string& line : old)
        if (!now.contains(line))
            text += "\n  - " + line.substr(0, kLongest);
    for (const std::string& line : now)
        if (!old.contains(line))
            text += "\n  + " + line.substr(0, kLongest);
    return text;
}

/// The same with every number beyond what a whole number may be.
Json outOfRange(const Json& value) {
    if (value.isObject()) {
        Json::Members members = value.members();
        for (auto& [name, member] : members)
            member = outOfRange(member);
        return Json::object(members);
    }
    if (value.isArray()) {
        std::vector<Json> items = value.items();
        for (Json& item : items)
            item = outOfRange(item);
        return Json::array(items);
    }
    return value.isNumber() ? Json(-1e300) : value;
}

struct Spoilt {
    std::string how;
    HttpReply reply;
};

/// One spoilt form of the reply that the server gave.
Spoilt spoil(const HttpReply& real, Random& random) {
    const std::string& body = real.body;
    const Json parsed = Json::parse(body);
    switch (random.between(0, 12)) {
    case 0:
        return {"empty", {200, ""}};
    case 1:
        // A bare number cut short would be another number.
        if (parsed.isNull())
            return {"cut",
                    {200, body.size() > 1 && !parseInteger(body) ? body.substr(0, body.size() / 2) : ""}};
        return {"cut", {200, body.substr(0, random.between(1, static_cast<int>(body.size()) - 1))}};
    case 2:
        return {"huge", {200, std::string(4 << 20, 'x')}};
    case 3: {
        // Of nothing that any list could hold.
        std::string list = "[";
        for (int i = 0; i < 200'000; ++i)
            list += "null,[[]],";
        return {"a huge list", {200, list + "null]"}};
    }
    case 4:
        return {"deeply nested", {200, nested(100'000)}};
    case 5:
        return {"an unclosed nest", {200, std::string(100'000, '{')}};
    case 6: {
        // Inside the first text, where a reader that parses leniently would keep it.
        std::string spoilt = body;
        spoilt.insert(spoilt.find('"') == std::string::npos ? 0 : spoilt.find('"') + 1, "\xff\xfe\xc0\xaf");
        return {"not UTF-8", {200, spoilt}};
    }
    case 7:
        return {"a failure that carries the real body", {random.between(0, 1) ? 500 : 403, body}};
    // An empty list has nothing to spoil.
    case 8:
        if (const std::string spoilt = wronglyTyped(parsed, random.between(0, 1)).dump();
            !parsed.isNull() && spoilt != parsed.dump())
            return {"wrongly typed throughout", {200, spoilt}};
        [[fallthrough]];
    case 9:
        if (const std::string spoilt = outOfRange(parsed).dump(); !parsed.isNull() && spoilt != parsed.dump())
            return {"with numbers beyond reach", {200, spoilt}};
        [[fallthrough]];
    default: {
        // Not "[]" or "{}": either is a list with nothing in it.
        const char* kShapes[] = {"\"x\"", "null", "true", "[[[]]]", "{\"1\":[]}", "[null]", "-"};
        const std::string shape = random.pick(kShapes);
        return {"of another type: " + shape, {200, shape}};
    }
    }
}

/// A fault since the last look, other than a scene that some button leads to and no area has registered yet:
/// that one is the menu's to answer for, and this test walks the scenes that are there.
std::set<std::string> newFaults(Player& player, std::set<std::string>& seen) {
    std::set<std::string> fresh;
    for (const std::string& fault : player.faults())
        if (seen.insert(fault).second && !fault.starts_with("no scene "))
            fresh.insert(fault);
    return fresh;
}

std::string describe(const Params::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value.held))
        return concat("\"", text->substr(0, 30), "\"");
    std::string list = "a list of";
    for (const std::string& item : std::get<Params::List>(value.held))
        list += concat(" \"", item, "\"");
    return list;
}

class HostilePlay : public testing::Test {
protected:
    HostilePlay() : world({.seed = testSeed(5)}), random(testSeed(5)) {}

    void TearDown() override {
        for (const auto& player : world.players())
            EXPECT_THAT(newFaults(*player, seenFaults), testing::IsEmpty());
    }

    /// The server acts on each request as usual; the game hears a spoilt form of its reply, except for the
    /// actions named `honest`.
    void spoilEveryReply(Player& player, std::set<std::string> honest = {}) {
        player.network.policy = [this, &player, honest](const HttpRequest& request) {
            const std::string action = SimulatedNetwork::actionOf(request);
            if (honest.contains(action))
                return Fate();
            HttpReply real;
            if (const std::string_view own = World::kServerUrl; request.url.starts_with(own)) {
                const server::Response response =
                    world.server().handle({request.method, request.url.substr(own.size() - 1), request.body});
                real = {response.status, response.body};
            }
            const Spoilt spoilt = spoil(real, random);
            // The game hears of it at once, before anything else can happen.
            pending = {action, spoilt.how, storedBy(player)};
            return Fate::reply(spoilt.reply.body, spoilt.reply.status);
        };
        player.network.delivered = [this, &player](const HttpRequest&, const HttpReply&) {
            if (!pending)
                return;
            const auto [action, how, before] = *std::exchange(pending, std::nullopt);
            const std::string after = storedBy(player);
            EXPECT_TRUE(after == before || kAnsweredIsEnough.contains(action))
                << "the reply to " << action << " came " << how
                << ", and the stored rows changed:" << difference(before, after);
        };
    }

    /// Taps what can be seen, goes back, drags and waits, as a person who tries everything would.
    void play(Player& player, int steps) {
        for (int step = 0; step < steps; ++step) {
            keepParamsOf(player);
            const int choice = random.between(0, 99);
            if (choice < 8) {
                player.back();
            } else if (choice < 14) {
                world.wait(Millis(random.between(100, static_cast<int>(kLongestWait.count()))));
            } else if (choice < 20) {
                const Rect area = player.stage().area();
                player.drag(pointIn(area), pointIn(area));
            } else if (player.stage().keyboardFocus() && choice < 30) {
                player.type(
                    random.pick(std::vector<std::string>{"Hello", "ж", std::string(300, 'w'), "1e9"}));
            } else {
                auto objects = visibleObjects(player.stage());
                std::erase_if(objects, [](const VisibleObject& object) {
                    return object.alpha < 0.05 || object.inView.width < 1 || object.inView.height < 1;
                });
                if (!objects.empty())
                    player.tap(random.pick(objects).inView.center());
            }
        }
        keepParamsOf(player);
    }

    Point pointIn(const Rect& area) {
        return {area.left + area.width * random.fraction(), area.top + area.height * random.fraction()};
    }

    /// The names of the parameters that scenes were opened with on the way.
    void keepParamsOf(Player& player) {
        for (const Location& entry : player.game().navigation.currentLocation)
            for (const std::string& name : entry.params.names())
                paramNames.insert(name);
    }

    /// A player with coins and a few copies, so that the screens have something to show.
    Player& collector() {
        Player& player = world.join();
        player.giveCoins(100'000);
        for (const Stamp& stamp : player.game().catalogue.stamps() | std::views::take(40))
            player.giveStamp(StampUid{.stamp = stamp.id}.text(), 2);
        world.wait(1s);
        return player;
    }

    World world;
    Random random;
    std::set<std::string> seenFaults;
    struct Pending {
        std::string action, how, stored;
    };
    std::optional<Pending> pending;
    std::set<std::string> paramNames;
};

TEST_F(HostilePlay, SpoiltRepliesChangeNothingStoredOnAnyScreen) {
    SCOPED_TRACE(concat("--gtest_random_seed=", testSeed(5), " plays this again"));
    // Two players first play as usual, so that the world holds letters, lots and rows for the replies to
    // carry.
    Player& other = collector();
    Player& player = collector();
    for (Player* each : {&other, &player})
        for (const std::string& scene : each->shell().scenes.names()) {
            each->open(scene);
            play(*each, kStepsOnEachScreen / 2);
        }
    spoilEveryReply(player);
    for (const std::string& scene : player.shell().scenes.names()) {
        SCOPED_TRACE("on the way from " + scene);
        player.open(scene);
        play(player, kStepsOnEachScreen);
        // And once more, opened with parameters that make no sense.
        Params odd;
        for (const std::string& name : paramNames)
            odd.set(name, random.pick(kOdd));
        player.open(scene, odd);
        play(player, kStepsOnEachScreen / 4);
        EXPECT_THAT(newFaults(player, seenFaults), testing::IsEmpty());
    }
    world.wait(kLongestWait * 3);
    EXPECT_FALSE(player.network.log.empty());

    // The same account on a new install, whose full download is spoilt each time it asks.
    Player& again = world.launch({.deviceId = "device-2"});
    spoilEveryReply(again, {"authDeviceID", "getDataVersion"});
    world.wait(kLongestWait * 4);
    EXPECT_GE(again.network.requests("getAllUserData").size(), 3u);

    // A first launch, and later ones, that hear nothing sound from the start.
    Player& fresh = world.launch();
    fresh.quit();
    std::filesystem::remove_all(fresh.databaseFile().parent_path());
    spoilEveryReply(fresh);
    for (int launch = 0; launch < 4; ++launch) {
        fresh.restart();
        world.wait(kLongestWait * 2);
    }
    EXPECT_GE(fresh.network.requests("authDeviceID").size(), 4u);
}

TEST_F(HostilePlay, EverySceneOpensByNameWithNoParametersAndWithOddOnes) {
    SCOPED_TRACE(concat("--gtest_random_seed=", testSeed(5), " plays this again"));
    Player& player = collector();
    const std::vector<std::string> scenes = player.shell().scenes.names();
    ASSERT_GE(scenes.size(), 20u);
    // A short play first, to learn the names of the parameters that scenes take.
    for (const std::string& scene : scenes) {
        player.open(scene);
        play(player, kStepsOnEachScreen / 4);
    }
    ASSERT_GE(paramNames.size(), 3u);
    EXPECT_THAT(newFaults(player, seenFaults), testing::IsEmpty());

    for (const std::string& scene : scenes) {
        SCOPED_TRACE("the scene " + scene);
        player.open(scene);
        world.wait(2s);
        EXPECT_EQ(player.scene(), scene);
        EXPECT_THAT(newFaults(player, seenFaults), testing::IsEmpty());
        for (const Params::Value& value : kOdd) {
            Params params;
            for (const std::string& name : paramNames)
                params.set(name, value);
            player.open(scene, params);
            world.wait(2s);
            EXPECT_THAT(newFaults(player, seenFaults), testing::IsEmpty())
                << "with every parameter " << describe(value);
        }
        player.open("menu");
    }
}

} // namespace
} // namespace quimbrell
