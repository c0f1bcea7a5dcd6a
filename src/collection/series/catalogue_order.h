// The order in which the albums show sections and series: by `sort`, the highest first.
#pragma once

#include "rules/catalogue.h"

#include <algorithm>

namespace quimbrell::collection {

template <class Sorted>
std::vector<const Sorted*> inShelfOrder(const std::vector<Sorted>& all, auto belongs) {
    std::vector<const Sorted*> listed;
    for (const Sorted& item : all)
        if (belongs(item))
            listed.push_back(&item);
    std::ranges::stable_sort(listed, std::greater(), &Sorted::sort);
    return listed;
}

/// The rare stamps have an album of their own, so their section is left out.
inline std::vector<const Section*> shelfSections(const Catalogue& catalogue) {
    return inShelfOrder(catalogue.sections(), [](const Section& one) { return one.id != kRareSection; });
}

inline std::vector<const Series*> seriesOfSection(const Catalogue& catalogue, int section) {
    return inShelfOrder(catalogue.allSeries(), [=](const Series& one) { return one.section == section; });
}

struct Neighbours {
    std::optional<int> previous;
    std::optional<int> next;
};

/// The ids on either side of `sort` in a list that is in shelf order. Those with that same `sort` are
/// skipped.
template <class Sorted>
Neighbours neighboursOf(int sort, const std::vector<const Sorted*>& listed) {
    Neighbours found;
    for (const Sorted* item : listed)
        if (item->sort > sort)
            found.previous = item->id;
        else if (item->sort < sort && !found.next)
            found.next = item->id;
    return found;
}

} // namespace quimbrell::collection
