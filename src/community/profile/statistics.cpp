/*
 * Counts a collection's copies by finish and finds which series are complete. One pass adds up the
 * copies and gathers the distinct stamps of each series, separately for each finish; completeness
 * is judged afterwards from those sets.
 */
#include "community/profile/statistics.h"

#include <algorithm>
#include <map>
#include <set>

namespace quimbrell::community {
namespace {

using StampsBySeries = std::map<int, std::set<int>>;

std::int64_t completeAmong(const StampsBySeries& held, const Catalogue& catalogue) {
    return std::ranges::count_if(held, [&](const auto& entry) {
        const Series* series = catalogue.series(entry.first);
        // A series missing from the catalogue does not count. One of five stamps is complete with
        // five different stamps in the same finish.
        return series && series->stamps_amount == std::ssize(entry.second);
    });
}

} // namespace

Statistics statisticsOf(std::span<const CopyRow> collection, const Catalogue& catalogue) {
    Statistics figures{.unique = std::ssize(collection)};
    std::map<int, StampsBySeries> byFinish;
    for (const CopyRow& row : collection) {
        const int finish = row.variant().foil;
        byFinish[finish][row.series].insert(row.stamp);
        figures.foil += finish == kFoil ? row.count : 0;
        figures.mythical += finish == kMythical ? row.count : 0;
        figures.total += row.count;
    }
    // `[]` adds an empty entry for a finish that the player lacks, which gives 0.
    figures.plainSeries = completeAmong(byFinish[kPlain], catalogue);
    figures.foilSeries = completeAmong(byFinish[kFoil], catalogue);
    return figures;
}

} // namespace quimbrell::community
