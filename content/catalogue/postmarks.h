// The pictures of the postmarks.
#pragma once

#include "content/catalogue/catalogue.h"
#include "content/generator/plan.h"

namespace quimbrell::content {

void addPostmarkJobs(Plan& plan, const std::vector<Postmark>& postmarks);

} // namespace quimbrell::content
