// Writes data.db, the catalogue that the game and the server read.
#pragma once

#include "content/catalogue/catalogue.h"
#include "content/catalogue/countries.h"
#include "content/catalogue/foreign_names.h"

namespace quimbrell::content {

/// No file may exist at `path` yet.
void writeDatabase(const QString& path, const Catalogue& catalogue, const std::vector<Country>& countries,
                   const ForeignNames& foreignNames);

} // namespace quimbrell::content
