#include "shops/scenes.h"

namespace quimbrell::shops {

void addScenes(Shell&) {}

} // namespace quimbrell::shops
