// A row of a leader table: its place, its player and the table's own figures.
#pragma once

#include "rules/json.h"
#include "server/world.h"

namespace quimbrell::server {

inline Json leaderRow(std::int64_t place, AccountId user, const std::string& login, const std::string& lang,
                      Json::Members figures) {
    Json::Members row{{"id", place}, {"user", user}, {"login", login}, {"lang", lang}};
    row.insert(row.end(), figures.begin(), figures.end());
    return Json::object(row);
}

} // namespace quimbrell::server
