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

std::vector<Country> readCountries();

} // namespace quimbrell::content
