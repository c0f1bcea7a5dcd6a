#include "games/scenes.h"

namespace quimbrell::games {

void addScenes(Shell&) {}

} // namespace quimbrell::games
