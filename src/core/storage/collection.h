// The copies that the player owns: one row for each variant and placement, guarded by a hash.
#pragma once

#include "core/storage/settings.h"
#include "rules/catalogue.h"

namespace quimbrell {

/// A copy in the collection that is promised to a request in flight. It stays where it is, but nothing else
/// can remove or move it until the last copy of the hold is gone.
using CopyHold = std::shared_ptr<const std::string>;

/// Nothing here raises the data version; the caller does that after its change. Rows come in the order of
/// their ids.
class Collection {
public:
    Collection(Database& db, const Catalogue& catalogue, const Hashes& hashes, Settings& settings)
        : db_(db), catalogue_(catalogue), hashes_(hashes), settings_(settings) {}

    /// False, with nothing added, when the identifier is malformed or the catalogue lacks its stamp.
    bool addStamp(const std::string& uid, std::int64_t count, Placement placement = Placement::Collection);
    /// Returns how many copies were really removed, which is fewer when the player has fewer to spare.
    std::int64_t removeStamp(const std::string& uid, std::int64_t count,
                             Placement placement = Placement::Collection);
    /// Moves one copy. False, with nothing changed, when there is none to move.
    bool moveStamp(const std::string& uid, Placement from, Placement to);

    /// Null when the collection has no such copy to spare.
    [[nodiscard]] CopyHold hold(const std::string& uid);
    /// Ends the hold, and removes the copy that it kept. False when the copy was gone meanwhile, as after a
    /// restore from the server.
    bool removeHeld(const CopyHold& hold);

    std::vector<CopyRow> rows() const;
    std::vector<CopyRow> rowsAt(Placement placement) const;
    std::vector<CopyRow> rowsOfSeries(int series, Placement placement = Placement::Collection) const;
    std::vector<CopyRow> rowsOfStamp(int stamp, Placement placement = Placement::Collection) const;
    std::optional<CopyRow> row(std::int64_t id) const;
    std::optional<CopyRow> find(const std::string& uid, Placement placement = Placement::Collection) const;
    std::int64_t count(const std::string& uid, Placement placement = Placement::Collection) const;
    /// The row's copies that no request in flight holds, which are all that can be removed or moved.
    std::int64_t spare(const CopyRow& row) const;

    /// The integrity sweep: deletes every row whose hash fails, also in the legacy table.
    void checkForCheaters();
    /// The same for the rows of one stamp.
    void checkForCheaters(int stamp);

    /// Replaces every row, keeping the given ids and hashes.
    void replaceAll(const std::vector<CopyRow>& rows);

    /// Rebuilds the collection from the older table of single copies, if it is empty or a rebuild was cut
    /// off.
    void database_conversion();

private:
    std::optional<CopyRow> findSound(const std::string& uid, Placement placement);
    void add(CopyRow copies);
    void store(CopyRow row);
    void erase(const CopyRow& row);
    void sweep(const std::vector<CopyRow>& rows);
    std::vector<CopyRow> legacyRows() const;

    Database& db_;
    const Catalogue& catalogue_;
    const Hashes& hashes_;
    Settings& settings_;
    std::vector<std::weak_ptr<const std::string>> holds_;
};

} // namespace quimbrell
