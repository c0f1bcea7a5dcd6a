#include "content/sounds/sound_jobs.h"

namespace quimbrell::content {

void addSoundJobs(Plan&) {}

} // namespace quimbrell::content
