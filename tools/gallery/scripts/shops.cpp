#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {

std::vector<Script> shopsScripts() {
    return {};
}

} // namespace quimbrell::gallery
