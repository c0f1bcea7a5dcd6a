#include "exhibitions/scenes.h"

namespace quimbrell::exhibitions {

void addScenes(Shell&) {}

} // namespace quimbrell::exhibitions
