#include "content/catalogue/catalogue_jobs.h"

namespace quimbrell::content {

void addCatalogueJobs(Plan&) {}

} // namespace quimbrell::content
