// The window of offers for free coins. No control opens it; the scene "offer_wall" shows it.
#pragma once

#include "modules/banners/banner_client.h"
#include "shell/shell.h"

namespace quimbrell::banners {

void addOfferWallScene(Shell& shell, std::shared_ptr<BannerClient> client);

} // namespace quimbrell::banners
