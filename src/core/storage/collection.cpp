/*
 * Keeps the player's copies as counted rows and recomputes a row's hash at each change of its
 * count. Changes go through findSound, which drops a row with a bad hash, and then through store
 * or erase. Holds live only in memory: they lower what spare() reports, and so what removeStamp
 * and moveStamp can take, while the stored count stays as it is. The sweeps and the conversion
 * from the older table work on whole tables.
 */
#include "core/storage/collection.h"

namespace quimbrell {
namespace {

// The condition becomes part of the SQL, so it must be fixed text, with values bound to its
// question marks.
std::string selectWhere(std::string_view condition) {
    return concat("SELECT id, stamp, stamp_unique_id, series, placement, count, type, hash "
                  "FROM stamps_collection WHERE ",
                  condition, " ORDER BY id");
}

} // namespace

bool Collection::addStamp(const std::string& uid, std::int64_t count, Placement placement) {
    const Stamp* const stamp = catalogue_.stampOf(uid);
    // A variant that the catalogue lacks is still accepted if a sound row for it exists at this
    // placement. add() then only raises that row's count, so the empty stamp, series and type are
    // not used.
    if (count <= 0 || (!stamp && !findSound(uid, placement)))
        return false;
    CopyRow copies{.stamp_unique_id = uid, .placement = placement, .count = count};
    if (stamp) {
        copies.stamp = stamp->id;
        copies.series = stamp->series;
        copies.type = stamp->type;
    }
    add(copies);
    return true;
}

std::int64_t Collection::removeStamp(const std::string& uid, std::int64_t count, Placement placement) {
    auto held = findSound(uid, placement);
    if (!held || count <= 0)
        return 0;
    // With 5 copies in the collection and 2 of them promised, a request for 4 removes 3.
    const std::int64_t removed = std::min(count, spare(*held));
    held->count -= removed;
    // The last copy takes the row with it, so no row is left at a count of 0.
    held->count > 0 ? store(*held) : erase(*held);
    return removed;
}

bool Collection::moveStamp(const std::string& uid, Placement from, Placement to) {
    // The row itself says what the copy is, so one whose stamp the catalogue lacks is not lost on the way.
    auto copy = findSound(uid, from);
    // The copy was read before this removal, which may delete its row.
    if (!copy || removeStamp(uid, 1, from) == 0)
        return false;
    copy->placement = to;
    copy->count = 1;
    // The old id and hash in the copy do no harm: add() either raises the count of the row at the
    // destination or takes the id of a new one, and store() hashes afresh.
    add(*copy);
    return true;
}

CopyHold Collection::hold(const std::string& uid) {
    // Expired holds already count for nothing in spare(); this keeps the list from growing.
    std::erase_if(holds_, [](const auto& hold) { return hold.expired(); });
    const auto row = findSound(uid, Placement::Collection);
    if (!row || spare(*row) == 0)
        return nullptr;
    const auto hold = std::make_shared<const std::string>(uid);
    holds_.push_back(hold);
    return hold;
}

// The hold must not be null. It leaves the list before the removal, or its own copy would still
// count as promised: with a single copy held, spare() would be 0 and nothing would be removed.
bool Collection::removeHeld(const CopyHold& hold) {
    std::erase_if(holds_, [&](const auto& other) { return other.lock() == hold; });
    return removeStamp(*hold, 1) > 0;
}

std::int64_t Collection::spare(const CopyRow& row) const {
    const auto promised = std::ranges::count_if(holds_, [&](const auto& weak) {
        const CopyHold hold = weak.lock();
        return hold && *hold == row.stamp_unique_id && row.placement == Placement::Collection;
    });
    // A restore replaces the rows but not the holds, so 2 holds may meet a row with 1 copy. That
    // gives 0, not -1.
    return std::max<std::int64_t>(row.count - promised, 0);
}

/// A row whose hash fails is dropped here, or changing its count would give it a good hash.
std::optional<CopyRow> Collection::findSound(const std::string& uid, Placement placement) {
    const auto held = find(uid, placement);
    if (!held || held->hash == hashes_.ofRow(*held))
        return held;
    erase(*held);
    return std::nullopt;
}

void Collection::add(CopyRow copies) {
    if (auto held = findSound(copies.stamp_unique_id, copies.placement)) {
        held->count += copies.count;
        return store(*held);
    }
    // The hash covers the id, which is known only once the row is there.
    copies.id =
        db_.insert("INSERT INTO stamps_collection (stamp, stamp_unique_id, series, placement, type) VALUES "
                   "(?, ?, ?, ?, ?)",
                   copies.stamp, copies.stamp_unique_id, copies.series, copies.placement, copies.type);
    // The insert leaves out the count and the hash, so the row is not sound until this has run.
    store(copies);
}

void Collection::store(CopyRow row) {
    // The hash is taken from the row as passed, so its id and count must be final by now.
    db_.run("UPDATE stamps_collection SET count = ?, hash = ? WHERE id = ?", row.count, hashes_.ofRow(row),
            row.id);
}

void Collection::erase(const CopyRow& row) {
    db_.run("DELETE FROM stamps_collection WHERE id = ?", row.id);
}

std::vector<CopyRow> Collection::rows() const {
    return db_.all<CopyRow>(selectWhere("1"));
}

std::vector<CopyRow> Collection::rowsAt(Placement placement) const {
    return db_.all<CopyRow>(selectWhere("placement = ?"), placement);
}

std::vector<CopyRow> Collection::rowsOfSeries(int series, Placement placement) const {
    return db_.all<CopyRow>(selectWhere("series = ? AND placement = ?"), series, placement);
}

std::vector<CopyRow> Collection::rowsOfStamp(int stamp, Placement placement) const {
    return db_.all<CopyRow>(selectWhere("stamp = ? AND placement = ?"), stamp, placement);
}

std::optional<CopyRow> Collection::row(std::int64_t id) const {
    return db_.one<CopyRow>(selectWhere("id = ?"), id);
}

std::optional<CopyRow> Collection::find(const std::string& uid, Placement placement) const {
    return db_.one<CopyRow>(selectWhere("stamp_unique_id = ? AND placement = ?"), uid, placement);
}

// Includes promised copies, unlike spare(), and reads the row without checking its hash.
std::int64_t Collection::count(const std::string& uid, Placement placement) const {
    const auto held = find(uid, placement);
    return held ? held->count : 0;
}

// The older table has its own hash formula, so its rows cannot be checked by sweep().
void Collection::checkForCheaters() {
    for (const CopyRow& old : legacyRows())
        if (old.hash != hashes_.enhash(old.stamp_unique_id, hashes_.tag("stored.rowA"), old.id, old.type,
                                       static_cast<int>(old.placement)))
            db_.run("DELETE FROM stamps_in_game WHERE id = ?", old.id);
    sweep(rows());
}

void Collection::checkForCheaters(int stamp) {
    sweep(db_.all<CopyRow>(selectWhere("stamp = ?"), stamp));
}

void Collection::sweep(const std::vector<CopyRow>& rows) {
    for (const CopyRow& row : rows)
        if (row.hash != hashes_.ofRow(row))
            erase(row);
}

// The hashes are stored as given, and they cover the ids, which is why the ids are kept too.
void Collection::replaceAll(const std::vector<CopyRow>& rows) {
    db_.run("DELETE FROM stamps_collection");
    for (const CopyRow& row : rows)
        db_.run("INSERT INTO stamps_collection (id, stamp, stamp_unique_id, series, placement, count, type, "
                "hash) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                row.id, row.stamp, row.stamp_unique_id, row.series, row.placement, row.count, row.type,
                row.hash);
}

// The constant 1 stands in for the count, since each row of this table is one copy.
std::vector<CopyRow> Collection::legacyRows() const {
    return db_.all<CopyRow>("SELECT id, stamp, stamp_unique_id, series, placement, 1, type, hash FROM "
                            "stamps_in_game ORDER BY id");
}

void Collection::database_conversion() {
    const bool empty = db_.number("SELECT count(*) FROM stamps_collection") == 0;
    if (!empty && settings_.integer("update_status") != 1)
        return;
    // Must come before the copying, because add() gives a fresh, valid hash to whatever it is
    // handed.
    checkForCheaters();
    // The mark is set before the table is emptied. If the rebuild is cut off, the next run finds 1
    // and starts again from nothing, so copies already moved are not added twice. The older rows
    // are still there for it.
    settings_.setInteger("update_status", 1);
    replaceAll({});
    // Rows of the same variant and placement merge: three single copies become one row with a
    // count of 3.
    for (const CopyRow& old : legacyRows())
        add(old);
    settings_.setInteger("update_status", 0);
}

} // namespace quimbrell
