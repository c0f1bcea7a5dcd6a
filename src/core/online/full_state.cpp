/*
 * Packs the player's stamps, completed series, slot albums, balance and a few settings rows into
 * one JSON text, and reads the same shape back. Two tables give the keys for both directions, so
 * what an upload writes under a key a download looks for under the same key. Reading goes through
 * a DownloadedState, which is built in full or not at all, and nothing in the game changes until
 * restore applies it. The last step of restore puts right the copies that wait for letters this
 * device does not have.
 */
#include "core/online/full_state.h"

#include "rules/attachment.h"

namespace quimbrell {
namespace {

// Both uploadPayload and readDownload walk this table, so an album added here travels both ways,
// and a changed key no longer finds what was uploaded under the old one.
constexpr std::pair<std::string_view, SlotAlbum> kAlbumKeys[] = {{"individual", SlotAlbum::Individual},
                                                                 {"alti_album", SlotAlbum::Alti},
                                                                 {"postmarks_album", SlotAlbum::Postmarks}};

// `key` is the name in the JSON and `var` the name of the settings row, and the two may differ:
// the row "pyatn" travels as "last_15".
struct TravellingRow {
    std::string_view key;
    std::string_view var;
    /// Where the value is also kept in memory, which stands in for a row that fails its hash.
    std::int64_t SharedState::*inMemory = nullptr;
};

// A row without a third entry has no copy in memory, so 0 is uploaded for it when its settings row
// gives no value.
constexpr TravellingRow kRows[] = {
    {"last_bonus", "last_bonus", &SharedState::last_bonus},
    {"last_redeemed_score", "last_redeemed_score", &SharedState::last_redeemed_score},
    {"last_ugadayka", "lottery"},
    {"last_millionaire", "quiz"},
    {"last_15", "pyatn"},
    {"last_safe", "safe"},
    {"last_fortuna", "fortuna"}};

Json toJson(const SeriesRecord& record) {
    return Json::object({{"id", record.id},
                         {"series", record.series},
                         {"date", record.date},
                         {"date_end", record.date_end},
                         {"series_interrupted", record.series_interrupted},
                         {"last_time_money_received", record.last_time_money_received},
                         {"bonuses_received", record.bonuses_received},
                         {"bonuses_total", record.bonuses_total},
                         {"hash", record.hash},
                         {"bonus", record.bonus}});
}

// Relies on overload resolution to find the toJson for Row, so a new kind of row needs its own
// overload.
template <class Row>
Json listOf(const std::vector<Row>& rows) {
    std::vector<Json> items;
    for (const Row& row : rows)
        items.push_back(toJson(row));
    return Json::array(items);
}

// Only an entry that is not an object is refused. A field that is missing or of the wrong type
// becomes 0 or an empty text, and the values stand in the order of the record's fields.
std::optional<SeriesRecord> readSeriesRecord(const Json& json) {
    if (!json.isObject())
        return std::nullopt;
    const auto number = [&](std::string_view key) { return json[key].smallInteger().value_or(0); };
    const auto text = [&](std::string_view key) { return json[key].text().value_or(""); };
    return SeriesRecord{number("id"),
                        number("series"),
                        text("date"),
                        text("date_end"),
                        number("series_interrupted"),
                        text("last_time_money_received"),
                        number("bonuses_received"),
                        number("bonuses_total"),
                        text("hash"),
                        number("bonus")};
}

// A copy travels as a text that copyRowFromInsertText takes apart. Its id must be positive, so the
// check for repeated ids in readList covers each copy.
std::optional<CopyRow> readCopyRow(const Json& json) {
    const auto row = copyRowFromInsertText(json.text().value_or(""));
    return row && row->id > 0 ? row : std::nullopt;
}

/// Nothing unless every entry can be read and no id comes twice. A list that is absent is empty.
template <class Row>
std::optional<std::vector<Row>> readList(const Json& json, std::optional<Row> (*read)(const Json&)) {
    if (!json.isArray() && !json.isNull())
        return std::nullopt;
    std::vector<Row> rows;
    std::set<std::int64_t> ids;
    for (const Json& item : json.items()) {
        auto row = read(item);
        // An id of 0 means that the entry has none, so it may repeat: ids 5, 0, 0 pass, while 5, 5
        // refuse the whole list.
        if (!row || (row->id != 0 && !ids.insert(row->id).second))
            return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

/// A copy waits at the letter placement only while a queued letter holds it. The server's copy of the player
/// knows no letters, so after a reinstall the copies of letters lost with the old database would wait for
/// ever.
void releaseStrandedCopies(Game& game) {
    std::map<std::string, std::int64_t> held;
    for (const Letter& letter : game.letters.queued())
        for (const std::string& attachment : letter.attachments())
            if (const auto uid = attachedCopy(attachment))
                ++held[*uid];
    // With 3 copies at the letter placement and 1 held by queued letters, 2 go back to the
    // collection. A copy that no letter names counts as held 0 times, so all of its count goes
    // back.
    for (const CopyRow& row : game.collection.rowsAt(Placement::Letter))
        for (std::int64_t spare = row.count - held[row.stamp_unique_id]; spare > 0; --spare)
            game.collection.moveStamp(row.stamp_unique_id, Placement::Letter, Placement::Collection);
}

} // namespace

std::string uploadPayload(Game& game) {
    const auto stamps = game.collection.rows();
    const auto cc = game.completedSeries.all();
    Json::Members payload = {{"version", game.state.current_version},
                             {"balance", game.wallet.get_balance()},
                             {"lang", game.state.allSettingsArray.userlang},
                             {"stamps", listOf(stamps)},
                             {"stampcount", stamps.size()},
                             {"cc", listOf(cc)},
                             {"cccount", cc.size()}};
    for (const auto& [key, album] : kAlbumKeys)
        payload.emplace_back(key, game.slotAlbums.text(album));
    // The settings row comes first, then the value in memory where the table names one, then 0.
    for (const TravellingRow& row : kRows)
        payload.emplace_back(row.key, game.settings.guardedPositive(row.var).value_or(
                                          row.inMemory ? game.state.*row.inMemory : 0));
    return Json::object(payload).dump();
}

std::optional<DownloadedState> readDownload(const Reply& reply) {
    const Json json = reply.json();
    if (json["request"].text() != "getAllUserData")
        return std::nullopt;
    auto stamps = readList(json["stamps"], readCopyRow);
    auto cc = readList(json["cc"], readSeriesRecord);
    // The count guards against a list cut short: 9 rows with a stampcount of 10 refuse the
    // download, and so does a missing count, even for an empty list.
    if (!stamps || !cc || json["stampcount"].integer() != std::ssize(*stamps))
        return std::nullopt;

    DownloadedState state{json["version"].integer(), json["balance"].integer(), std::move(*stamps),
                          std::move(*cc)};
    // An album that did not come gets no entry, so restore leaves the one on the device alone.
    for (const auto& [key, album] : kAlbumKeys)
        if (json[key].isString())
            state.albums[album] = *json[key].text();
    // The names are views of the literals in the table, so they stay valid after the JSON has
    // gone.
    for (const TravellingRow& row : kRows)
        if (const auto value = json[row.key].integer())
            state.rows[row.var] = *value;
    return state;
}

void restore(Game& game, const DownloadedState& state) {
    game.completedSeries.replaceAll(state.cc);
    game.collection.replaceAll(state.stamps);
    for (const auto& [album, text] : state.albums)
        game.slotAlbums.storeText(album, text);
    if (state.balance)
        game.wallet.set_balance(*state.balance);
    if (state.version)
        game.version.set(*state.version);
    for (const TravellingRow& row : kRows) {
        if (!state.rows.contains(row.var))
            continue;
        // The settings row and its copy in memory change together. Otherwise an upload that falls
        // back on memory would send the value from before the restore.
        game.settings.setGuarded(row.var, state.rows.at(row.var));
        if (row.inMemory)
            game.state.*row.inMemory = state.rows.at(row.var);
    }
    game.collection.checkForCheaters();
    // This has to follow the replacement of the collection, because it moves the copies that have
    // just been put in.
    releaseStrandedCopies(game);
}

} // namespace quimbrell
