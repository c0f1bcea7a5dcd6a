/*
 * Decides which of the player's copies stands for a stamp. A ranking is a list of small tests on a
 * copy, and select_best_stamp runs through it from weakest to strongest, letting a match overwrite
 * the one before. The album screens pass in the ranking, and toDraw adds a mark to a stamp without
 * a copy.
 */
#include "collection/series/holding.h"

namespace quimbrell::collection {
namespace {

bool postmarked(const StampUid& copy) {
    return copy.stampel > 0;
}

bool numbered(const StampUid& copy) {
    return copy.serial > 0 || copy.alternative;
}

bool shiny(const StampUid& copy) {
    return copy.foil > kPlain;
}

bool numberedShiny(const StampUid& copy) {
    return numbered(copy) && shiny(copy);
}

bool mythical(const StampUid& copy) {
    return copy.foil > kFoil;
}

bool numberedMythical(const StampUid& copy) {
    return numbered(copy) && mythical(copy);
}

} // namespace

Ranking seriesAlbumRanking() {
    // Static, because a Ranking is a span and only points at the array, which must outlive the
    // call.
    static constexpr Preference kRanking[] = {postmarked, shiny};
    return kRanking;
}

Ranking rareAlbumRanking(bool foil_priority) {
    static constexpr Preference kAlike[] = {numbered, postmarked, shiny, numberedShiny};
    // A mythical copy without a number beats a numbered foil one here, as mythical comes after
    // numberedShiny; in kAlike, where numberedShiny is last, the numbered foil one wins.
    static constexpr Preference kMythicalFirst[] = {numbered,      postmarked, shiny,
                                                    numberedShiny, mythical,   numberedMythical};
    return foil_priority ? Ranking(kAlike) : Ranking(kMythicalFirst);
}

Ranking sharingRanking() {
    static constexpr Preference kRanking[] = {postmarked};
    return kRanking;
}

std::int64_t Holding::copies() const {
    std::int64_t total = 0;
    for (const CopyRow& row : rows)
        total += row.count;
    return total;
}

std::int64_t Holding::copiesOfFinish(int finish) const {
    std::int64_t total = 0;
    for (const CopyRow& row : rows)
        if (row.variant().foil == finish)
            total += row.count;
    return total;
}

std::string Holding::select_best_stamp(Ranking ranking) const {
    std::string best = rows.empty() ? plainUid(stamp) : rows.front().stamp_unique_id;
    for (const Preference prefers : ranking)
        for (const CopyRow& row : rows)
            if (prefers(row.variant()))
                best = row.stamp_unique_id;
    return best;
}

std::string Holding::toDraw(Ranking ranking) const {
    return select_best_stamp(ranking) + (rows.empty() ? "Z" : "");
}

} // namespace quimbrell::collection
