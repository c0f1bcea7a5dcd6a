/*
 * Turns a player's uploaded JSON into a checked PlayerState, stores it as the packed text of its
 * download, and reads it back. fromUpload and loadState both go through readState with different
 * row readers, so a stored state has to pass the same checks as an upload. On the way out,
 * downloadText builds the text and storedForm packs it; storedDownload unpacks it without parsing.
 * A change to a stored state is made on the result of loadState and lasts only once storeState has
 * run.
 */
#include "server/shared/player_state.h"

#include "rules/packing.h"
#include "server/router.h"

#include <set>

namespace quimbrell::server {
namespace {

// SQLite keeps a blob as a blob even in a TEXT column, which lets storedDownload tell packed
// states from plain ones by typeof.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS player_states (account INTEGER PRIMARY KEY, download TEXT NOT NULL);
)";

using Names = std::initializer_list<const char*>;

constexpr Names kNumbers = {"last_bonus", "last_redeemed_score", "last_ugadayka", "last_millionaire",
                            "last_15",    "last_safe",           "last_fortuna"};
constexpr Names kAlbums = {"individual", "alti_album", "postmarks_album"};

constexpr Names kSeriesNumbers = {"id",    "series",           "series_interrupted",
                                  "bonus", "bonuses_received", "bonuses_total"};
constexpr Names kSeriesTexts = {"date", "date_end", "last_time_money_received", "hash"};

/// Copies the named members that are there; false when one of them is of the wrong kind.
bool copyMembers(const Json& from, Names numbers, Names texts, Json::Members& to) {
    // A missing member reads as null and is passed over, so a caller that needs them all must
    // count what was copied. After a false result, `to` may hold some of the members.
    for (const char* name : numbers) {
        if (const auto number = from[name].integer())
            to.emplace_back(name, *number);
        else if (!from[name].isNull())
            return false;
    }
    for (const char* name : texts) {
        if (from[name].isString())
            to.emplace_back(name, from[name]);
        else if (!from[name].isNull())
            return false;
    }
    return true;
}

// Gives the rows only if the list is an array and the count sent beside it is exactly its length.
// An empty array needs a count of 0; a missing count fails.
std::optional<std::vector<Json>> countedList(const Json& list, const Json& count) {
    std::vector<Json> rows = list.items();
    if (!list.isArray() || count.integer() != std::ssize(rows))
        return std::nullopt;
    return rows;
}

using RowReader = std::optional<CopyRow> (*)(const Json&);

/// An upload and a download differ only in the form of their collection rows.
std::optional<PlayerState> readState(const Json& payload, RowReader readRow) {
    const auto version = payload["version"].integer();
    const auto balance = payload["balance"].integer();
    const auto copies = countedList(payload["stamps"], payload["stampcount"]);
    const auto series = countedList(payload["cc"], payload["cccount"]);
    if (!version || *version < 1 || !balance || *balance < 0 || !copies || !series)
        return std::nullopt;

    PlayerState state{
        .version = *version, .balance = *balance, .lang = flagCodeOr(payload["lang"].text(), "ru")};
    // copyMembers lets missing members pass, so the count makes them all compulsory: 7 numbers and
    // 3 albums must give 10. This works only while `kept` holds nothing else, so the series are
    // added further down.
    if (!copyMembers(payload, kNumbers, kAlbums, state.kept) ||
        state.kept.size() != kNumbers.size() + kAlbums.size())
        return std::nullopt;
    // Ids must be unique within each list, but a copy and a series may share one.
    std::set<std::int64_t> copyIds, seriesIds;
    for (const Json& json : *copies) {
        auto row = readRow(json);
        if (!row || !copyIds.insert(row->id).second)
            return std::nullopt;
        state.stamps.push_back(std::move(*row));
    }
    std::vector<Json> completed;
    for (const Json& json : *series) {
        Json::Members columns;
        const auto id = json["id"].integer();
        // `id` and `series` are compulsory here, while the other columns may be missing. The
        // series number must also fit a small integer, which copyMembers does not check.
        if (!id || !seriesIds.insert(*id).second || !json["series"].smallInteger() ||
            !copyMembers(json, kSeriesNumbers, kSeriesTexts, columns))
            return std::nullopt;
        completed.push_back(Json::object(columns));
    }
    // The series are rebuilt from the named columns, so any other member of an uploaded series is
    // dropped.
    state.kept.emplace_back("cc", Json::array(completed));
    state.kept.emplace_back("cccount", completed.size());
    return state;
}

/// With no rows, the download has an empty list where they go.
Json toDownload(const PlayerState& state, const std::vector<Json>& rows) {
    // `stampcount` is taken from the state and not from `rows`, so it is right even when
    // downloadText passes no rows.
    Json::Members members = state.kept;
    members.insert(members.end(), {{"request", "getAllUserData"},
                                   {"version", state.version},
                                   {"balance", state.balance},
                                   {"lang", state.lang},
                                   {"stampcount", state.stamps.size()},
                                   {"stamps", Json::array(rows)}});
    return Json::object(members);
}

/// Whether the JSON text of the string is the string between quotes.
bool needsNoEscape(std::string_view text) {
    // Bytes outside ASCII fail whether char is signed or not: they are either below 0x20 or above
    // 0x7f.
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

/// The text of the download. The rows are most of it, and they are written here straight into the text that
/// the whole object would have, rather than each through a JSON value of its own.
std::string downloadText(const PlayerState& state) {
    std::string rows = "[";
    for (const CopyRow& row : state.stamps) {
        std::string insert = toInsertText(row);
        // One row that needs escaping sends the whole collection through the JSON values instead,
        // and the text gathered so far is dropped.
        if (!needsNoEscape(insert)) {
            std::vector<Json> texts;
            std::ranges::transform(state.stamps, std::back_inserter(texts), toInsertText);
            return toDownload(state, texts).dump();
        }
        // Only the opening bracket is there before the first row, so the comma starts with the
        // second: a and b become ["a","b"].
        rows += concat(rows.size() > 1 ? "," : "", "\"", insert, "\"");
    }
    rows += "]";
    std::string text = toDownload(state, {}).dump();
    // The key is written at the top level only: inside a text its quotes would be escaped.
    constexpr std::string_view kEmptyRows = "\"stamps\":[]";
    const std::size_t at = text.find(kEmptyRows);
    // Only the two brackets at the end of the match are replaced. The match is 11 characters long,
    // so if it starts at 40, the rows take the place of characters 49 and 50.
    return text.replace(at + kEmptyRows.size() - 2, 2, rows);
}

} // namespace

std::optional<PlayerState> PlayerState::fromUpload(const Json& payload) {
    return readState(payload, copyRowFromJson);
}

bool PlayerState::holds(std::string_view uid) const {
    return std::ranges::find(stamps, uid, &CopyRow::stamp_unique_id) != stamps.end();
}

void PlayerState::addCopy(const World& world, AccountId owner, const StampUid& copy) {
    const Stamp* stamp = world.catalogue.stamp(copy.stamp);
    // Thrown before anything is changed, so the state stays as it was.
    if (!stamp || !copy.fits())
        throw std::invalid_argument("a copy of no catalogue stamp cannot be added");
    const std::string uid = copy.text();
    // Only a row in the collection can take another copy. The same identifier at another placement
    // is left alone, and a new row is made.
    auto row = std::ranges::find_if(stamps, [&](const CopyRow& held) {
        return held.stamp_unique_id == uid && held.placement == Placement::Collection;
    });
    if (row == stamps.end()) {
        // One above the highest id keeps ids unique, as readState demands: after 3 and 7 comes 8.
        const std::int64_t lastId = stamps.empty() ? 0 : std::ranges::max(stamps, {}, &CopyRow::id).id;
        // The new row starts with a count of 0, and the increment that both cases share makes it
        // 1. Inserting may move the rows, so `row` is taken afresh from the result.
        row = stamps.insert(
            row, {lastId + 1, stamp->id, uid, stamp->series, Placement::Collection, 0, stamp->type});
    }
    ++row->count;
    // The hash is made from the row, so it has to follow the change of count.
    row->hash = rowHash(*row, world.signer, owner);
    ++version;
}

void addPlayerStates(Router& router) {
    router.tables(kTables);
}

std::optional<std::string> storedDownload(const World& world, AccountId account) {
    struct Stored {
        std::string download;
        bool packed;
    };
    // Worlds from before states were packed hold their texts as they are.
    const auto stored = world.db.one<Stored>(
        "SELECT download, typeof(download) = 'blob' FROM player_states WHERE account = ?", account);
    if (!stored || !stored->packed)
        return stored ? std::optional(std::move(stored->download)) : std::nullopt;
    auto text = unpacked(stored->download);
    // Damage throws, since an empty result would look like an account that has never uploaded.
    if (!text)
        throw std::runtime_error(concat("the stored state of account ", account, " is damaged"));
    return text;
}

std::string storedForm(const PlayerState& state) {
    return packed(downloadText(state));
}

std::optional<PlayerState> loadState(const World& world, AccountId account) {
    const auto download = storedDownload(world, account);
    if (!download)
        return std::nullopt;
    // A download holds each row as a single text, as toInsertText wrote it. A row that is not a
    // text is read as an empty one.
    auto state = readState(Json::parse(*download),
                           [](const Json& row) { return copyRowFromInsertText(row.text().value_or("")); });
    if (!state)
        throw std::runtime_error(concat("the stored state of account ", account, " is damaged"));
    return state;
}

void storeState(World& world, AccountId account, const PlayerState& state,
                std::optional<std::string> stored) {
    // SqlBytes makes the value a blob, which storedDownload takes as the sign of a packed text. A
    // `stored` argument must therefore be packed already.
    world.db.run("INSERT OR REPLACE INTO player_states VALUES (?, ?)", account,
                 SqlBytes{stored ? *stored : storedForm(state)});
    // The account row repeats the version and language, so they can be read without unpacking the
    // state.
    world.db.run("UPDATE accounts SET version = ?, lang = ? WHERE id = ?", state.version, state.lang,
                 account);
    // The steps run after both writes. The ranking's keepScore is one of them, and works out the
    // player's score from this state.
    for (const FiguresStep& keep : world.hooks.keepFigures)
        keep(world, account, state);
}

} // namespace quimbrell::server
