// The jobs that paint the pictures of the interface.
#pragma once

#include "content/generator/plan.h"

namespace quimbrell::content {

void addInterfaceJobs(Plan& plan);

} // namespace quimbrell::content
