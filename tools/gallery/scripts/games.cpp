#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {

std::vector<Script> gamesScripts() {
    return {};
}

} // namespace quimbrell::gallery
