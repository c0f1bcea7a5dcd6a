// The countries of the world, named in Russian and English.
#pragma once

#include <QString>

#include <vector>

namespace quimbrell::content {

struct Country {
    /// ISO 3166, in lower case.
    QString code;
    QString ru;
    QString en;
};

/// The ISO list, with the names in the table at `everydayNames` in place of its own.
std::vector<Country> readCountries(const QString& everydayNames);

} // namespace quimbrell::content
