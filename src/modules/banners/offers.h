// Other apps whose installation is rewarded with coins.
#pragma once

#include "modules/banners/banner_client.h"

namespace quimbrell::banners {

struct Offer {
    std::int64_t app_id = 0;
    std::string title;
    std::string text;
    Coins bonus = 0;
    std::string image; ///< a plain file name, or empty
    std::string link;
    /// It is this game, or is installed already.
    bool locked = false;
};

struct OfferList {
    std::string your_app_id;
    std::vector<Offer> offers;
};

/// When the server can be reached, fetches the offers and pays the bonus of each that has been installed.
void checkAnnouncement(Game& game, BannerClient& client, Guarded<const OfferList&> show);

} // namespace quimbrell::banners
