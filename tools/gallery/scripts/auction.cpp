#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {

std::vector<Script> auctionScripts() {
    return {};
}

} // namespace quimbrell::gallery
