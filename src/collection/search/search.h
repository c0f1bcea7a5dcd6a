// Finds the player's copies by a part of the stamp's name, in any of the catalogue's languages.
#pragma once

#include "core/storage/collection.h"
#include "rules/files.h"

namespace quimbrell::collection {

class Search {
public:
    static constexpr std::size_t kFewestBytes = 3;

    explicit Search(const Collection& collection) : collection_(collection) {}

    /// The oldest row of each stamp that matches. Latin and Cyrillic letters match in either case, and "%"
    /// and "_" are wildcards.
    std::vector<CopyRow> find(const std::string& text);

private:
    const Collection& collection_;
    Database catalogue_{resourceFolder() / "data.db", Database::Access::ReadOnly};
};

} // namespace quimbrell::collection
