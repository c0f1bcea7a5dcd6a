// The flag pictures: one for each country, "en" for the English language and "info" for the game's own
// letters.
#pragma once

#include "content/catalogue/countries.h"
#include "content/generator/plan.h"

namespace quimbrell::content {

void addFlagJobs(Plan& plan, const std::vector<Country>& countries);

} // namespace quimbrell::content
