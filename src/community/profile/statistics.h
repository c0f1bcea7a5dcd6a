// The figures that the profile gives of a collection. Copies count wherever they are placed.
#pragma once

#include "rules/catalogue.h"
#include "rules/copy_row.h"

#include <span>

namespace quimbrell::community {

struct Statistics {
    std::int64_t unique = 0; ///< one for each variant at each placement
    std::int64_t foil = 0;
    std::int64_t mythical = 0;
    std::int64_t total = 0;
    std::int64_t plainSeries = 0; ///< held complete in plain copies
    std::int64_t foilSeries = 0;

    bool operator==(const Statistics&) const = default;
};

Statistics statisticsOf(std::span<const CopyRow> collection, const Catalogue& catalogue);

} // namespace quimbrell::community
