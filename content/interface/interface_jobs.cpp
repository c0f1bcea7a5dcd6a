#include "content/interface/interface_jobs.h"

namespace quimbrell::content {

void addInterfaceJobs(Plan&) {}

} // namespace quimbrell::content
