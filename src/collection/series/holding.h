// What the player holds of one stamp, and which of those copies an album shows.
#pragma once

#include "rules/copy_row.h"

#include <span>

namespace quimbrell::collection {

/// A test of a copy. In a ranking, each later one outranks those before it.
using Preference = bool (*)(const StampUid&);
using Ranking = std::span<const Preference>;

Ranking seriesAlbumRanking();
/// With `foil_priority`, a mythical copy ranks no higher than a foil one.
Ranking rareAlbumRanking(bool foil_priority);
/// Of the copy that a shared card uses up.
Ranking sharingRanking();

struct Holding {
    int stamp;
    /// In the order of their ids.
    std::vector<CopyRow> rows;

    std::int64_t copies() const;
    std::int64_t copiesOfFinish(int finish) const;

    /// The last copy of the highest rank, else the first one held, else the plain identifier.
    std::string select_best_stamp(Ranking ranking) const;
    /// The same, marked as not owned when there is no copy.
    std::string toDraw(Ranking ranking) const;
};

} // namespace quimbrell::collection
