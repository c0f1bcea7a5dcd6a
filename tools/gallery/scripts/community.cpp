#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {

std::vector<Script> communityScripts() {
    return {};
}

} // namespace quimbrell::gallery
