// A row of the player's collection, as it is stored, hashed and sent.
#pragma once

#include "rules/json.h"
#include "rules/signer.h"
#include "rules/stamp_uid.h"

namespace quimbrell {

/// Where a copy sits.
enum class Placement {
    Collection = 1,
    Letter = 2,
    PostmarkAlbum = 14,
    IndividualAlbum = 15,
    Exhibition = 16,
    AltiAlbum = 17,
};

/// All the copies of one variant at one placement.
struct CopyRow {
    std::int64_t id = 0;
    int stamp = 0;
    std::string stamp_unique_id;
    int series = 0;
    Placement placement = Placement::Collection;
    std::int64_t count = 0;
    int type = 0;
    std::string hash;

    /// The decoded identifier; a plain copy of the stamp if it is malformed.
    StampUid variant() const;

    bool operator==(const CopyRow&) const = default;
};

/// What the row's `hash` must be for this account.
std::string rowHash(const CopyRow& row, const Signer& signer, AccountId account);

/// The form in which an upload carries a row.
Json toJson(const CopyRow& row);
std::optional<CopyRow> copyRowFromJson(const Json& json);

/// The form in which a download carries a row: the text of an insert. It is parsed, never executed.
std::string toInsertText(const CopyRow& row);
std::optional<CopyRow> copyRowFromInsertText(std::string_view text);

} // namespace quimbrell
