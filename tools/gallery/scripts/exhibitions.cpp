#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {

std::vector<Script> exhibitionsScripts() {
    return {};
}

} // namespace quimbrell::gallery
