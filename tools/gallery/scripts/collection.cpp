#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {

std::vector<Script> collectionScripts() {
    return {};
}

} // namespace quimbrell::gallery
