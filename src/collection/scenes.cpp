#include "collection/scenes.h"

namespace quimbrell::collection {

void addScenes(Shell&) {}

} // namespace quimbrell::collection
