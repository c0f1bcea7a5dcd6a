// The jobs that make the sound effects and the music.
#pragma once

#include "content/generator/plan.h"

namespace quimbrell::content {

void addSoundJobs(Plan& plan);

} // namespace quimbrell::content
