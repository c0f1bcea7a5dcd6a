#include "modules/banners/extbanners.h"

namespace quimbrell::banners {

void load(Shell&) {}

} // namespace quimbrell::banners
