#include "auction/scenes.h"

namespace quimbrell::auction {

void addScenes(Shell&) {}

} // namespace quimbrell::auction
