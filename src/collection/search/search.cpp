#include "collection/search/search.h"

namespace quimbrell::collection {

std::vector<CopyRow> Search::find(const std::string& text) {
    // Far longer than any name, and short enough for SQLite to take as a pattern.
    constexpr std::size_t kMostBytes = 1000;
    if (text.size() > kMostBytes)
        return {};

    const std::vector<int> ids = catalogue_.all<int>(
        "SELECT id FROM stamps WHERE name LIKE ?1 OR en LIKE ?1 OR it LIKE ?1 OR es LIKE ?1 OR de LIKE ?1 "
        "OR fr LIKE ?1 OR cn LIKE ?1 OR jp LIKE ?1",
        concat("%", text, "%"));
    std::set<int> unlisted(ids.begin(), ids.end());

    std::vector<CopyRow> found;
    for (CopyRow& row : collection_.rowsAt(Placement::Collection))
        if (unlisted.erase(row.stamp) > 0)
            found.push_back(std::move(row));
    return found;
}

} // namespace quimbrell::collection
