/*
 * Keeps one row of figures per account and serves nine leader tables from it, each with the
 * caller's own place. An upload is reduced to eight figures and only the changed columns are
 * written, while judged exhibitions add to the ninth through countExhibitionVotes. A weekly
 * settling step gives a cup to the leader of the foil table. The cheaters board lives here too:
 * players report each other, and those with enough reports are listed beside their foil figure.
 * Column names are pasted into the SQL from the fixed lists here, so those lists and the table
 * must change together.
 */
#include "server/exhibitions/ratings.h"

#include "server/exhibitions/leader_rows.h"
#include "server/shared/player_state.h"
#include "server/shared/trophies.h"

#include <array>

namespace quimbrell::server {
namespace {

// One row per account, written at each upload; `plovex` alone grows as exhibitions are judged, so an upload
// leaves it alone. Each column has its index, so a table and a place cost an indexed walk.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS rating_figures (
        account INTEGER PRIMARY KEY,
        global INTEGER NOT NULL DEFAULT 0,
        completed_series INTEGER NOT NULL DEFAULT 0,
        rating INTEGER NOT NULL DEFAULT 0,
        mythic INTEGER NOT NULL DEFAULT 0,
        stampel INTEGER NOT NULL DEFAULT 0,
        plovex INTEGER NOT NULL DEFAULT 0,
        ufr INTEGER NOT NULL DEFAULT 0,
        stampel_foil INTEGER NOT NULL DEFAULT 0,
        ualt INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS figures_global ON rating_figures (global DESC, account);
    CREATE INDEX IF NOT EXISTS figures_completed_series ON rating_figures (completed_series DESC, account);
    CREATE INDEX IF NOT EXISTS figures_rating ON rating_figures (rating DESC, account);
    CREATE INDEX IF NOT EXISTS figures_mythic ON rating_figures (mythic DESC, account);
    CREATE INDEX IF NOT EXISTS figures_stampel ON rating_figures (stampel DESC, account);
    CREATE INDEX IF NOT EXISTS figures_plovex ON rating_figures (plovex DESC, account);
    CREATE INDEX IF NOT EXISTS figures_ufr ON rating_figures (ufr DESC, account);
    CREATE INDEX IF NOT EXISTS figures_stampel_foil ON rating_figures (stampel_foil DESC, account);
    CREATE INDEX IF NOT EXISTS figures_ualt ON rating_figures (ualt DESC, account);

    CREATE TABLE IF NOT EXISTS foil_leader_weeks (week INTEGER PRIMARY KEY);

    CREATE TABLE IF NOT EXISTS cheater_reports (
        reporter INTEGER NOT NULL,
        reported INTEGER NOT NULL,
        text TEXT NOT NULL,
        date INTEGER NOT NULL,
        PRIMARY KEY (reported, reporter)) WITHOUT ROWID;
)";

// The key goes into the SQL text as a column name and into the reply as a field name, so it must
// stay a constant and not come from a request. The second member is how many leaders are listed.
struct RatingTable {
    const char* key;
    std::size_t rows;
};

/// The column of each table bears the table's key.
constexpr std::array<RatingTable, 9> kTables9 = {RatingTable{"global", 17},
                                                 {"completed_series", 7},
                                                 {"rating", 7},
                                                 {"mythic", 7},
                                                 {"stampel", 7},
                                                 {"plovex", 7},
                                                 {"ufr", 7},
                                                 {"stampel_foil", 7},
                                                 {"ualt", 7}};

// The board's length. A suspect below it is not listed and gets no row of their own either.
constexpr std::size_t kCheaterRows = 20;
/// So that nobody is called a cheater by one grudge.
constexpr int kReportsToList = 3;
constexpr std::size_t kLongestReport = 2000;
constexpr std::size_t kLongestLogin = 100;

// Read from the database by position, so the members must keep the order of the SELECT in
// keepFigures.
struct Figures {
    std::int64_t global = 0, completed_series = 0, rating = 0, mythic = 0, stampel = 0, ufr = 0,
                 stampel_foil = 0, ualt = 0;
};

// One pass over the copies, in which a row may feed several figures. Three foil copies with a
// nonzero stampel add 3 to rating, 3 to stampel and 3 to stampel_foil, but the stamp counts once
// in ufr.
Figures figuresOf(const PlayerState& state) {
    Figures figures{.global = playerScore(state.balance, state.stamps, 0)};
    std::set<int> foilStamps;
    for (const CopyRow& row : state.stamps) {
        const StampUid copy = row.variant();
        if (copy.foil == kFoil)
            figures.rating += row.count;
        if (copy.foil == kMythical)
            figures.mythic += row.count;
        // A set of stamp numbers, so a foil and a mythical copy of the same stamp make one
        // distinct stamp, however many copies there are.
        if (copy.foil == kFoil || copy.foil == kMythical)
            foilStamps.insert(copy.stamp);
        if (copy.stampel != 0)
            figures.stampel += row.count;
        // Takes in every foil kind except plain, not just the one that rating counts.
        if (copy.stampel != 0 && copy.foil != kPlain)
            figures.stampel_foil += row.count;
        if (copy.alternative)
            figures.ualt += row.count;
    }
    figures.ufr = std::ssize(foilStamps);
    // The number of completed series is not worked out from the copies but taken from the uploaded
    // value. It stays 0 when the value is missing or is not an integer.
    for (const auto& [name, value] : state.kept)
        if (name == "cccount")
            figures.completed_series = value.integer().value_or(0);
    return figures;
}

/// The figures that an upload sets, in the order of the members of `Figures`.
constexpr std::array kUploadedFigures{"global", "completed_series", "rating", "mythic", "stampel",
                                      "ufr",    "stampel_foil",     "ualt"};

// Lines the figures up with kUploadedFigures, so that one index gives both the column and its
// value. A new figure needs the same position in both.
std::array<std::int64_t, kUploadedFigures.size()> valuesOf(const Figures& f) {
    return {f.global, f.completed_series, f.rating, f.mythic, f.stampel, f.ufr, f.stampel_foil, f.ualt};
}

// Runs for an upload and writes only what differs from the stored row, so an upload that changes
// nothing writes nothing.
void keepFigures(World& world, AccountId account, const PlayerState& state) {
    const auto figures = valuesOf(figuresOf(state));
    const auto stored =
        world.db.one<Figures>("SELECT global, completed_series, rating, mythic, stampel, ufr, "
                              "stampel_foil, ualt FROM rating_figures WHERE account = ?",
                              account);
    // A missing row does not simply mean a first upload: votes may have created one earlier, with
    // zeros in these columns. Such a row takes the update path below and keeps its plovex.
    if (!stored) {
        world.db.run(
            "INSERT INTO rating_figures (account, global, completed_series, rating, mythic, stampel, "
            "ufr, stampel_foil, ualt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            account, figures[0], figures[1], figures[2], figures[3], figures[4], figures[5], figures[6],
            figures[7]);
        return;
    }
    // An upload changes a figure or two, and setting the others as well would rewrite their indexes.
    const auto before = valuesOf(*stored);
    // One statement per changed column. If only rating goes from 12 to 13, index 2 alone differs
    // and a single UPDATE sets it.
    for (std::size_t column = 0; column < figures.size(); ++column)
        if (figures[column] != before[column])
            world.db.run(
                concat("UPDATE rating_figures SET ", kUploadedFigures[column], " = ? WHERE account = ?"),
                figures[column], account);
}

struct Standing {
    AccountId user;
    std::string login, lang;
    std::int64_t value;
};

// Accounts with a figure of zero are left out, and equal figures go to the lower account number
// first. The order is that of the column's index, so the database can stop after the wanted rows
// without sorting.
std::vector<Standing> leadersOf(const World& world, std::string_view column, std::size_t rows) {
    return world.db.all<Standing>(
        concat("SELECT f.account, a.login, a.lang, f.", column,
               " FROM rating_figures f JOIN accounts a ON a.id = f.account WHERE f.", column,
               " > 0 ORDER BY f.", column, " DESC, f.account LIMIT ?"),
        static_cast<std::int64_t>(rows));
}

// The place is one more than the number of rows ahead, with ties broken as in leadersOf. If two
// accounts have more and account 3 has the same figure as account 7, then account 7 has three
// ahead and stands fourth.
std::optional<Json> ownRow(const World& world, std::string_view column, const Account& player) {
    const std::int64_t value =
        world.db.number(concat("SELECT ", column, " FROM rating_figures WHERE account = ?"), player.id);
    if (value <= 0)
        return std::nullopt;
    const std::int64_t better = world.db.number(concat("SELECT count(*) FROM rating_figures WHERE ", column,
                                                       " > ?1 OR (", column, " = ?1 AND account < ?2)"),
                                                value, player.id);
    // The figure is called "foils" in every table, whatever the column counts.
    return leaderRow(better + 1, player.id, player.login, player.lang, {{"foils", value}});
}

Reply foilRating(Call& call) {
    const auto player = call.accountIfAny();
    Json::Members reply;
    for (const auto& [key, rows] : kTables9) {
        std::vector<Json> list;
        // The size of the list before the push, plus one, is the place of the row being added.
        for (const Standing& standing : leadersOf(call, key, rows))
            list.push_back(leaderRow(std::ssize(list) + 1, standing.user, standing.login, standing.lang,
                                     {{"foils", standing.value}}));
        reply.emplace_back(key, Json::numberedList(list));
        // The foil table's own row is plain "user", the others are named like "user_global". The
        // key is made a string_view because comparing two char pointers would compare addresses,
        // not text.
        if (const auto own = player ? ownRow(call, key, *player) : std::nullopt)
            reply.emplace_back(std::string_view(key) == "rating" ? "user" : concat("user_", key), *own);
    }
    return Json::object(reply);
}

/// At the turn of each week the leader of the foil rating gets a cup.
void crownFoilLeader(World& world) {
    // Week starts lie exactly one week apart, so the quotient rises by one each week and stays the
    // same within it.
    const std::int64_t week = weekStart(world.now) / kWeek;
    if (world.db.number("SELECT count(*) FROM foil_leader_weeks WHERE week = ?", week) > 0)
        return;
    // Recorded before the leader is looked up, so later runs in the same week stop at the check
    // above. A week that starts with an empty table passes without a cup instead of giving it to
    // the first foil that appears.
    world.db.run("INSERT INTO foil_leader_weeks VALUES (?)", week);
    // Runs at most once, and not at all when nobody has a foil.
    for (const Standing& leader : leadersOf(world, "rating", 1))
        award(world, leader.user,
              {.event_type = TrophyEvent::FoilRating,
               .event = week,
               .place = 1,
               .type = 5,
               .name = "Лидер фойлового рейтинга",
               .en = "Foil rating leader",
               .date = world.now});
}

// --- The cheaters board ---

struct Suspect {
    AccountId user;
    std::string login, lang;
    std::int64_t foils, submissions;
};

Reply cheatersRating(Call& call) {
    const auto player = call.accountIfAny();
    // The key of cheater_reports holds one row per reporter and suspect, so the count is of
    // different reporters: two are not enough, three are. The left join keeps suspects who have no
    // figures yet and shows them with 0 foils.
    const auto suspects = call.db.all<Suspect>(
        "SELECT a.id, a.login, a.lang, coalesce(f.rating, 0), r.submissions FROM "
        "(SELECT reported, count(*) AS submissions FROM cheater_reports GROUP BY reported HAVING count(*) >= "
        "?) r "
        "JOIN accounts a ON a.id = r.reported LEFT JOIN rating_figures f ON f.account = a.id "
        "ORDER BY r.submissions DESC, a.id LIMIT ?",
        kReportsToList, static_cast<std::int64_t>(kCheaterRows));
    std::vector<Json> rows;
    Json::Members reply;
    for (const Suspect& suspect : suspects) {
        rows.push_back(leaderRow(std::ssize(rows) + 1, suspect.user, suspect.login, suspect.lang,
                                 {{"foils", suspect.foils}, {"submissions", suspect.submissions}}));
        // The caller's row is copied from the one just added, so it carries the same place and
        // figures.
        if (player && suspect.user == player->id)
            reply.emplace_back("user", rows.back());
    }
    // Put in front last, since the list is complete only after the loop, while "rating" is to come
    // before "user" in the reply.
    reply.emplace(reply.begin(), "rating", Json::numberedList(rows));
    return Json::object(reply);
}

// The numbers go into the reply as they are, so changing them changes what the game receives.
enum class ReportStatus { WithModerator = 0, NoSuchPlayer = 3 };

Reply cheaterInvite(Call& call) {
    const Account reporter = call.account();
    const std::string login = call.text("invited", kLongestLogin);
    const std::string text = call.text("text", kLongestReport);
    const auto reported = findAccountByName(call, login);
    // Reporting oneself gets the same answer as an unknown name, and nothing is stored.
    if (!reported || reported->id == reporter.id)
        return Json::object({{"status", static_cast<int>(ReportStatus::NoSuchPlayer)}});
    // A second report by the same player on the same suspect replaces the text and date of the
    // first and does not raise the count.
    call.db.run("INSERT OR REPLACE INTO cheater_reports VALUES (?, ?, ?, ?)", reporter.id, reported->id, text,
                call.now);
    return Json::object({{"status", static_cast<int>(ReportStatus::WithModerator)}});
}

} // namespace

// The upload hook, the weekly settling and the three actions all work on the tables registered
// here.
void addRatings(Router& router) {
    router.tables(kTables);
    router.keepFigures(keepFigures);
    router.settle(crownFoilLeader);
    router.action(endpoint::kProduct, "foilRating", foilRating);
    router.action(endpoint::kProduct, "cheatersRating", cheatersRating);
    router.action(endpoint::kProduct, "cheaterInvite", cheaterInvite);
}

// Adds to the stored figure and holds it at zero or above: 5 with 3 votes becomes 8, and 5 with -8
// becomes 0. An account that has never uploaded gets a row with its other figures at zero, which a
// later upload fills in.
void countExhibitionVotes(World& world, AccountId owner, std::int64_t votes) {
    world.db.run("INSERT INTO rating_figures (account, plovex) VALUES (?1, max(?2, 0)) "
                 "ON CONFLICT (account) DO UPDATE SET plovex = max(plovex + ?2, 0)",
                 owner, votes);
}

} // namespace quimbrell::server
