// The jobs that make the catalogue database and the pictures of its stamps, postmarks and flags.
#pragma once

#include "content/generator/plan.h"

namespace quimbrell::content {

void addCatalogueJobs(Plan& plan);

} // namespace quimbrell::content
