#include "server/core/sync.h"

#include "server/router.h"
#include "server/shared/letters.h"
#include "server/shared/player_state.h"
#include "server/shared/postmark_period.h"
#include "server/shared/ranking.h"

namespace quimbrell::server {
namespace {

constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS daily_sales (account INTEGER PRIMARY KEY, day INTEGER NOT NULL, coins INTEGER NOT NULL);
)";

/// What a player earned by selling to the game on one of their own calendar days.
struct DailySales {
    int day = 0;
    Coins coins = 0;

    /// A later day comes after an earlier one, and within a day the count only grows.
    auto operator<=>(const DailySales&) const = default;
};

/// What a game reports until it has been told its count.
constexpr Coins kUnknownSales = 20'000;

constexpr std::int64_t kWesternmostZone = -12 * kHour;
constexpr std::int64_t kEasternmostZone = 14 * kHour;

/// The game turns the day over by its own calendar, so any day is believed that is today somewhere on Earth.
DailySales reportedSales(const Call& call) {
    const int day = call.smallInteger("tsd");
    const Coins count = call.integer("tss");
    const Coins coins = count == kUnknownSales ? 0 : count;
    if (day == 0 || day > utcDay(call.now + kEasternmostZone))
        return {localDay(call.now), coins};
    // A game that has just woken up is given a day that it has surely reached, and moves on from there.
    if (const int earliest = utcDay(call.now + kWesternmostZone); day < earliest)
        return {earliest, 0};
    return {day, coins};
}

/// The game overwrites its count with the result, so a late or ignorant report must not lower it.
DailySales recordSales(World& world, AccountId account, const DailySales& reported) {
    const auto stored =
        world.db.one<DailySales>("SELECT day, coins FROM daily_sales WHERE account = ?", account);
    if (stored && *stored >= reported)
        return *stored;
    if (reported.coins > 0) {
        world.beforeWriting();
        world.db.run("INSERT OR REPLACE INTO daily_sales VALUES (?, ?, ?)", account, reported.day,
                     reported.coins);
    }
    return reported;
}

Verdict verdictOn(const Call& call, const Account& account) {
    const std::int64_t offset = call.integer("localtime", -kLargestNumber) - call.now;
    const bool wrongClock = std::abs(offset) > call.config.number("server.clockToleranceSeconds");
    return wrongClock && account.verdict != Verdict::Banned ? Verdict::WrongClock : account.verdict;
}

Reply getDataVersion(Call& call) {
    const Account account = call.account();
    const DailySales sales = recordSales(call, account.id, reportedSales(call));
    const PostmarkPeriod period = postmarkPeriod(call.catalogue, call.now);
    const auto released = call.catalogue.releasedPostmarks(utcDay(call.now));
    return Json::object({{"request", "getDataVersion"},
                         {"version", account.version},
                         {"rank", rankOf(call, account)},
                         {"wrongtime", static_cast<int>(verdictOn(call, account))},
                         {"today_outbox", lettersSentToday(call, account.id)},
                         {"today_shopsell", sales.coins},
                         {"date_shopsell", sales.day},
                         {"max_postmark", released.empty() ? 0 : released.back()->id},
                         {"stempel_start", period.start},
                         {"stempel_end", period.end}});
}

/// An upload as read before its turn at the world, with what storing it writes.
struct Upload {
    PlayerState state;
    std::string stored;
};

/// Reading the rows of a whole collection and packing them again take longer than storing them.
std::optional<Upload> readUpload(const ParsedFields& parsed) {
    const auto data = parsed.find("data");
    auto state = data == parsed.end() ? std::nullopt : PlayerState::fromUpload(data->second);
    if (!state)
        return std::nullopt;
    std::string stored = storedForm(*state);
    return Upload{std::move(*state), std::move(stored)};
}

Reply setAllUserData(Call& call) {
    const Account account = call.signedAccount("tag.setAllUserData");
    call.json("data"); // refuses a field that is no JSON, before its rows are judged
    Upload upload = required(std::move(call.prepared<std::optional<Upload>>()), "data");
    PlayerState& state = upload.state;
    // Checks overlap, so an upload that comes late or twice is no fault of the game's.
    if (state.version <= account.version)
        return "stale";
    const std::int64_t uploaded = state.version;
    for (const UploadStep& amend : call.hooks.amendUpload)
        amend(call, account.id, state);
    storeState(call, account.id, state,
               state.version == uploaded ? std::optional(std::move(upload.stored)) : std::nullopt);
    return "ok";
}

Reply getAllUserData(Call& call) {
    auto download = storedDownload(call, call.signedAccount("tag.getAllUserData").id);
    if (!download)
        throw Refusal(Status::NotFound, "This account has uploaded nothing yet.");
    return Response{.body = std::move(*download), .contentType = kJsonType};
}

} // namespace

void addSyncActions(Router& router) {
    router.tables(kTables);
    router.query(endpoint::kProduct, "getDataVersion", getDataVersion);
    router.action(endpoint::kProduct, "setAllUserData", readUpload, setAllUserData);
    router.action(endpoint::kProduct, "getAllUserData", getAllUserData);
}

} // namespace quimbrell::server
