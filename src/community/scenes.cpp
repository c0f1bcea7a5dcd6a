#include "community/scenes.h"

namespace quimbrell::community {

void addScenes(Shell&) {}

} // namespace quimbrell::community
