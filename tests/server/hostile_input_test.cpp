// Every action that the server declares, given fields that are missing, empty, overlong, huge, malformed,
// wrongly typed, deeply nested or not UTF-8. The walk learns each action's fields from what its handler
// reads, so it covers actions as soon as they are declared.

#include "tests/server/server_fixture.h"
#include "tests/support/seed.h"

#include <atomic>
#include <chrono>
#include <future>

namespace quimbrell::server {
namespace {

using Kind = FieldRead::Kind;
using std::chrono::steady_clock;

/// Longer than this, a request holds up the players behind it.
constexpr auto kSlowest = std::chrono::milliseconds(1500);
constexpr int kMostRounds = 40;
constexpr const char* kAnnasDevice = "device-1";
/// A stamp that the first player has uploaded a copy of.
constexpr int kOwnStamp = 17;

/// What a field must suffer without harm.
enum class Demand {
    Refused,  ///< a 4xx answer
    Harmless, ///< a 4xx answer, or one that the action defines, with nothing stored changed
    Survived, ///< any answer but a failure of the server; a 4xx one changes nothing
};

struct Hostile {
    std::string label;
    std::optional<std::string> value; ///< none: the field is left out
    Demand demand;
};

/// The most telling of the ways a handler read a field.
struct Expected {
    Kind kind = Kind::Presence;
    std::int64_t lowest = 0, highest = 0;
    std::size_t longest = 0;
    std::string signedText, holder;
};

int rank(Kind kind) {
    constexpr Kind kOrder[] = {Kind::Presence, Kind::Integer, Kind::Text,    Kind::Line,
                               Kind::Json,     Kind::Uid,     Kind::Account, Kind::Hash};
    return static_cast<int>(std::ranges::find(kOrder, kind) - std::begin(kOrder));
}

std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct SpoiltJson {
    std::string where;
    Json value;
    Demand demand;
};

/// Each way to put a wrongly typed value somewhere inside `value`, down to `depth` levels. A number in place
/// of a text may count as that text, and so may be taken.
std::vector<SpoiltJson> wronglyTyped(const Json& value, int depth) {
    using enum Demand;
    std::vector<SpoiltJson> spoilt;
    if (depth == 0 || !(value.isObject() || value.isArray())) {
        const bool number = value.isNumber();
        const std::tuple<const char*, Json, Demand> kWrong[] = {
            {"[]", Json::array(), Harmless},
            {"{}", Json::object(), Harmless},
            {"null", Json(), Harmless},
            {"a deep array", Json::parse(nested(500)), Harmless},
            {"a word", Json("x"), number ? Harmless : Survived},
            {"1e300", Json(1e300), number ? Harmless : Survived},
            {"2^62", Json(std::int64_t{1} << 62), number ? Harmless : Survived},
            {"-1", Json(-1), Survived}};
        for (const auto& [label, wrong, demand] : kWrong)
            spoilt.push_back({label, wrong, demand});
        return spoilt;
    }
    const auto into = [&](const std::string& where, const Json& inner, const auto& rebuild) {
        for (SpoiltJson& each : wronglyTyped(inner, depth - 1))
            spoilt.push_back({concat(where, ": ", each.where), rebuild(each.value), each.demand});
    };
    if (value.isObject()) {
        const Json::Members members = value.members();
        for (std::size_t i = 0; i < members.size(); ++i)
            into(members[i].first, members[i].second, [&](const Json& inner) {
                Json::Members changed = members;
                changed[i].second = inner;
                return Json::object(changed);
            });
    } else {
        const std::vector<Json> items = value.items();
        for (std::size_t i = 0; i < items.size(); ++i)
            into(concat("[", i, "]"), items[i], [&](const Json& inner) {
                std::vector<Json> changed = items;
                changed[i] = inner;
                return Json::array(changed);
            });
    }
    return spoilt;
}

class HostileInput : public ServerFixture {
protected:
    HostileInput() {
        config.set("vk.apiUrl", "http://127.0.0.1:9/");
        paintCard = [](const Card&) { return std::optional<std::string>("\xff\xd8 a card \xff\xd9"); };
        onFieldRead = [this](const FieldRead& read) {
            const std::scoped_lock lock(readsMutex_);
            Expected& known = reads_[std::string(read.name)];
            if (rank(read.kind) < rank(known.kind))
                return;
            known = {read.kind,
                     read.lowest,
                     read.highest,
                     read.longest,
                     std::string(read.signedText),
                     std::string(read.holder)};
        };
        restart();
        anna = signUp();
        bruno = signUp();
        EXPECT_EQ(upload(anna, payload(3, 5000, {rowOf(anna, 1, {kOwnStamp}, 3)})).body, "ok");
        EXPECT_EQ(upload(bruno, payload(3, 5000, {rowOf(bruno, 1, {kOwnStamp}, 3)})).body, "ok");
        // A first walk leaves lots, letters, topics and cards behind for the actions that need them.
        for (const auto& [route, asPage] : walk())
            explore(route, asPage);
        server.reset();
        std::filesystem::copy_file(worldFile(), pristine.path() / "world.db");
        restart();
    }

    /// Every action by POST, and every page by GET.
    static std::vector<std::pair<Route, bool>> walk() {
        std::vector<std::pair<Route, bool>> all;
        for (const Route& route : allRoutes().routes())
            all.emplace_back(route, !route.action);
        return all;
    }

    std::filesystem::path worldFile() const { return folder.path() / "world.db"; }

    /// Every row of every table, through a connection of its own that stays open between requests.
    std::string stored() {
        if (!looker_)
            looker_.emplace(worldFile(), Database::Access::ReadOnly);
        std::string text;
        for (const auto& table :
             looker_->all<std::string>("SELECT name FROM sqlite_master WHERE type = 'table'"))
            looker_->each(concat("SELECT '", table, "', * FROM ", table), {}, [&](const SqlRow& row) {
                for (int column = 0; column < row.size(); ++column)
                    text += concat(row.text(column), column + 1 < row.size() ? "|" : "\n");
            });
        return text;
    }

    /// The world as it was set up, so that each action meets the same one however far the others got.
    void backToPristine() {
        const std::scoped_lock lock(restarting_);
        looker_.reset();
        server.reset();
        std::filesystem::copy_file(pristine.path() / "world.db", worldFile(),
                                   std::filesystem::copy_options::overwrite_existing);
        restart();
    }

    struct Attempt {
        Response response;
        std::map<std::string, Expected> reads;
    };

    using Fields = std::vector<std::pair<std::string, std::string>>;

    static std::string encoded(const Fields& fields) {
        Form form;
        for (const auto& [name, value] : fields)
            form.add(name, value);
        return form.encoded();
    }

    Attempt send(const Route& route, const Fields& fields, bool asPage) {
        return sendEncoded(route, encoded(fields), asPage);
    }

    Attempt sendEncoded(const Route& route, const std::string& body, bool asPage) {
        {
            const std::scoped_lock lock(readsMutex_);
            reads_.clear();
        }
        const auto started = steady_clock::now();
        Response response = asPage ? get(concat(route.endpoint, "?", body))
                                   : server->handle({"POST", concat("/", route.endpoint), body});
        slowest = std::max(slowest, steady_clock::now() - started);
        const std::scoped_lock lock(readsMutex_);
        return {std::move(response), std::exchange(reads_, {})};
    }

    /// Values that the field's reader takes, the likeliest first; the action itself may want one of the
    /// others.
    std::vector<std::string> candidates(const std::string& name, const Expected& expected) const {
        switch (expected.kind) {
        case Kind::Integer: {
            std::vector<std::string> numbers;
            for (const std::int64_t number :
                 {std::int64_t{1}, expected.lowest, std::int64_t{10}, std::int64_t{2},
                  std::int64_t{kOwnStamp}, std::int64_t{resultStamp()}, std::int64_t{3600}, std::int64_t{500},
                  std::int64_t{20260615}, std::int64_t{kStart}})
                numbers.push_back(toText(std::clamp(number, expected.lowest, expected.highest)));
            return numbers;
        }
        case Kind::Account:
            return {toText(anna), toText(bruno)};
        case Kind::Text:
        case Kind::Line: {
            std::vector<std::string> texts;
            // A name is a hint, as it would be to a person who reads the request.
            if (name.find("device") != std::string::npos)
                texts.push_back(kAnnasDevice);
            for (const std::string& text :
                 {std::string("Hello"), std::string(kAnnasDevice), std::string("en"),
                  std::string("anna@example.org"), plainUid(kOwnStamp), std::string("1")})
                texts.push_back(utf8sub(text, 0, std::max<std::size_t>(expected.longest, 1)));
            return texts;
        }
        case Kind::Uid:
            return {plainUid(kOwnStamp), plainUid(catalogue.stamps().front().id)};
        case Kind::Json:
            return {"{}", Json::object(payload(9, 900, {rowOf(anna, 1, {kOwnStamp})})).dump(),
                    R"({"messages":[{"id":7,"date":1,"user":"Player #2","text":"Hello"}]})", "[]"};
        case Kind::Hash:
            return {signer.sign(expected.signedText, expected.holder)};
        case Kind::Presence:
            break;
        }
        return {""};
    }

    int resultStamp() const {
        const auto& series = catalogue.allSeries();
        const auto found = std::ranges::find_if(series, [](const Series& each) { return each.result > 0; });
        return found == series.end() ? 1 : found->result;
    }

    /// Fills in, round by round, every field that the handler asks for, until it asks for nothing new.
    /// Fields that it only looks for stay out. The hash is made anew for the values it signs.
    static bool fillIn(Fields& fields, const std::map<std::string, Expected>& reads,
                       const std::function<std::string(const std::string&, const Expected&)>& valueOf) {
        bool changed = false;
        for (const auto& [name, expected] : reads) {
            if (expected.kind == Kind::Presence || name == "action")
                continue;
            const auto found = std::ranges::find(fields, name, &Fields::value_type::first);
            if (found == fields.end()) {
                fields.emplace_back(name, valueOf(name, expected));
                changed = true;
            } else if (expected.kind == Kind::Hash && found->second != valueOf(name, expected)) {
                found->second = valueOf(name, expected);
                changed = true;
            }
        }
        return changed;
    }

    /// The fields of a request that gets as far as it can into its action, and what each reader expects.
    /// A field that the action finds unsuitable gets its next candidate.
    std::pair<Fields, std::map<std::string, Expected>> explore(const Route& route, bool asPage) {
        Fields fields;
        if (route.action)
            fields.emplace_back("action", *route.action);
        std::map<std::string, Expected> known;
        std::map<std::string, std::size_t> tried;
        const auto valueOf = [&](const std::string& name, const Expected& expected) {
            const auto all = candidates(name, expected);
            return all[std::min(tried[name], all.size() - 1)];
        };
        for (int round = 0; round < kMostRounds; ++round) {
            const Attempt attempt = send(route, fields, asPage);
            for (const auto& [name, expected] : attempt.reads)
                if (rank(expected.kind) >= rank(known[name].kind))
                    known[name] = expected;
            if (fillIn(fields, attempt.reads, valueOf))
                continue;
            const std::string& refusal = attempt.response.body;
            const auto unsuitable = std::ranges::find_if(fields, [&](const auto& field) {
                return field.first != "action" && refusal == malformed(field.first).what();
            });
            if (unsuitable == fields.end() ||
                ++tried[unsuitable->first] >= candidates(unsuitable->first, known[unsuitable->first]).size())
                break;
            unsuitable->second = valueOf(unsuitable->first, known[unsuitable->first]);
        }
        return {fields, known};
    }

    std::vector<Hostile> hostilesFor(const Expected& expected, const std::string& sound,
                                     Random& random) const {
        using enum Demand;
        const bool isText = expected.kind == Kind::Text;
        const bool isTextual = isText || expected.kind == Kind::Line;
        const bool isNumber = expected.kind == Kind::Integer || expected.kind == Kind::Account;
        // What a text reader takes when it fits, and any other reader refuses.
        const auto wrongUnlessText = [&](const std::string& value) {
            return isTextual && utf8Length(value) <= expected.longest ? Survived : Refused;
        };
        const auto hostile = [&](std::string label, std::string value) {
            const Demand demand = wrongUnlessText(value);
            return Hostile{std::move(label), std::move(value), demand};
        };
        const Demand shape = expected.kind == Kind::Json ? Harmless : Refused;
        std::vector<Hostile> hostiles{
            {"missing", std::nullopt, expected.kind == Kind::Presence ? Survived : Refused},
            {"empty", "", isText ? Survived : Refused},
            hostile("a huge one", std::string(1 << 20, '7')),
            {"cut UTF-8", "\xd0", Refused},
            {"bytes that are not UTF-8", "\xff\xfe\x80", Refused},
            {"an encoded surrogate", "\xed\xa0\x80", Refused},
            {"an overlong encoding", "\xc0\xaf", Refused},
            {"a zero byte", std::string("7\0", 2), Refused},
            hostile("a deeply nested array", nested(100'000)),
            hostile("an unclosed nest", std::string(100'000, '{')),
            hostile("a decimal", "1.5"),
            hostile("an exponent", "1e3"),
            hostile("a word", "seven"),
            hostile("null", "null"),
            hostile("true", "true"),
            hostile("a padded number", " 7"),
            hostile("a hexadecimal number", "0x10"),
            hostile("four hundred digits", std::string(400, '9')),
            {"an array", "[1,2]", isTextual ? wrongUnlessText("[1,2]") : shape},
            {"an object", R"({"1":{"id":"x"}})", isTextual ? wrongUnlessText(R"({"1":{"id":"x"}})") : shape},
            hostile("a number in quotes", R"("7")"),
            {"a control character", "a\x01z", isText ? Survived : Refused},
        };
        if (isNumber) {
            if (expected.lowest > std::numeric_limits<std::int64_t>::min())
                hostiles.push_back({"one below the least", toText(expected.lowest - 1), Refused});
            if (expected.highest < std::numeric_limits<std::int64_t>::max())
                hostiles.push_back({"one above the most", toText(expected.highest + 1), Refused});
            hostiles.push_back({"beyond 64 bits", "-99999999999999999999", Refused});
        }
        if (expected.kind == Kind::Text || expected.kind == Kind::Line)
            hostiles.push_back({"one character too long", repeated("ж", expected.longest + 1), Refused});
        if (expected.kind == Kind::Json) {
            constexpr int kDeepest = 3;
            for (const SpoiltJson& spoilt : wronglyTyped(Json::parse(sound), kDeepest))
                hostiles.push_back(
                    {concat("sound but for ", spoilt.where), spoilt.value.dump(), spoilt.demand});
        }
        if (expected.kind == Kind::Json)
            for (const char* wrong : {"[]", R"({"data":[]})", R"({"messages":{"1":[]},"stamps":"x"})",
                                      R"({"version":"x","balance":[],"id":{}})", "[{},[],null,\"x\"]"})
                hostiles.push_back({concat("a wrongly typed ", wrong), wrong, Harmless});
        if (expected.kind == Kind::Uid)
            for (const char* wrong : {"99999"
                                      "0000000000000",
                                      "00001000000000000Z", "0000100000000000000"})
                hostiles.push_back({concat("the copy ", wrong), wrong, Refused});
        // A field that is only looked for may lead elsewhere with any value.
        if (expected.kind == Kind::Presence)
            for (Hostile& each : hostiles)
                each.demand = Survived;
        // A few bytes by chance, which a seed brings back.
        for (int i = 0; i < 4; ++i) {
            std::string bytes(random.between(1, 24), '\0');
            for (char& byte : bytes)
                byte = static_cast<char>(random.between(0, 255));
            hostiles.push_back({concat("random bytes #", i), bytes, Survived});
        }
        return hostiles;
    }

    /// Sends the request with one field spoilt, signed anew when its hash covers what was spoilt, and checks
    /// the answer against what the field must suffer.
    void attack(const Route& route, bool asPage, const Fields& sound, const std::string& target,
                const Hostile& hostile) {
        Fields fields;
        for (const auto& field : sound)
            if (field.first != target || hostile.value)
                fields.emplace_back(field.first, field.first == target ? *hostile.value : field.second);
        if (std::ranges::find(sound, target, &Fields::value_type::first) == sound.end() && hostile.value)
            fields.emplace_back(target, *hostile.value);

        const std::string before = stored();
        Attempt attempt = send(route, fields, asPage);
        if (target != "hash" && attempt.response.status == 403 && attempt.reads.contains("hash")) {
            const auto sign = [this](const std::string&, const Expected& e) {
                return e.kind == Kind::Hash ? signer.sign(e.signedText, e.holder) : "";
            };
            if (fillIn(fields, attempt.reads, sign))
                attempt = send(route, fields, asPage);
        }
        const int status = attempt.response.status;
        const bool refused = status >= 400 && status < 500;
        const bool unchanged = stored() == before;
        const std::string what = concat(
            route.endpoint, " ", route.action.value_or("(page)"), asPage ? " by GET" : "", ": the field ",
            target, " as ", hostile.label, " got ", status, " ", attempt.response.body.substr(0, 80));
        EXPECT_LT(status, 500) << what;
        if (refused || hostile.demand == Demand::Harmless) {
            EXPECT_TRUE(unchanged) << what << ", and the stored world changed";
        }
        if (hostile.demand == Demand::Refused) {
            EXPECT_TRUE(refused) << what;
        }
    }

    const TemporaryFolder pristine;
    std::optional<Database> looker_;
    std::mutex restarting_; ///< held while there is no server
    std::mutex readsMutex_;
    std::map<std::string, Expected> reads_;
    AccountId anna = 0, bruno = 0;
    steady_clock::duration slowest{};
};

TEST_F(HostileInput, EveryActionRefusesSpoiltFieldsAndChangesNothing) {
    const std::uint64_t seed = testSeed(12);
    SCOPED_TRACE(concat("--gtest_random_seed=", seed, " runs this walk again"));
    Random random(seed);

    // Another player keeps asking while the walk goes on.
    std::atomic<bool> walking = true;
    auto longestWait = std::async(std::launch::async, [&] {
        steady_clock::duration longest{};
        while (walking) {
            const std::scoped_lock lock(restarting_);
            const auto asked = steady_clock::now();
            EXPECT_EQ(server->handle({"POST", "/quimbrell/gateway.php", "action=getPing"}).body, "pong");
            longest = std::max(longest, steady_clock::now() - asked);
        }
        return longest;
    });

    int walked = 0;
    for (const auto& [route, asPage] : walk()) {
        backToPristine();
        auto [sound, known] = explore(route, asPage);
        backToPristine();
        ++walked;
        for (const auto& [name, expected] : known) {
            if (name == "action" && route.action)
                continue;
            const auto found = std::ranges::find(sound, name, &Fields::value_type::first);
            const std::string soundValue = found == sound.end() ? "" : found->second;
            for (const Hostile& hostile : hostilesFor(expected, soundValue, random))
                attack(route, asPage, sound, name, hostile);
        }
        // A body that is no well-formed form around fields that are sound.
        for (const std::string& spoilt :
             {encoded(sound) + "&x=%4", encoded(sound) + "&x=%zz", encoded(sound) + repeated("&x=1", 100)}) {
            const std::string before = stored();
            const int status = sendEncoded(route, spoilt, asPage).response.status;
            EXPECT_EQ(status, 400) << route.endpoint << " " << route.action.value_or("(page)") << ": "
                                   << spoilt.substr(spoilt.size() - 10);
            EXPECT_EQ(stored(), before);
        }
    }
    walking = false;

    EXPECT_GE(walked, 60) << "the router declares fewer routes than the game uses";
    EXPECT_LT(slowest, kSlowest) << "the slowest spoilt request held the server this long";
    EXPECT_LT(longestWait.get(), kSlowest) << "another player waited this long";
}

} // namespace
} // namespace quimbrell::server
