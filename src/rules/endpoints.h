// The paths under the server's base address.
#pragma once

#include <string_view>

namespace quimbrell::endpoint {

// No path here starts with a slash, so the base address has to supply the one between them.
constexpr std::string_view kProduct = "quimbrell/gateway.php";
constexpr std::string_view kFamily = "dorvantis/gateway.php";
constexpr std::string_view kPing = "quimbrell/ping.txt";
constexpr std::string_view kFamilyPing = "dorvantis/ping.txt";
constexpr std::string_view kAdReport = "dorvantis/getAd.php";
constexpr std::string_view kBanners = "banner/get_banners.php";
constexpr std::string_view kLottery = "quimbrell/contest.php";
constexpr std::string_view kRaster = "quimbrell/raster.php";
constexpr std::string_view kRasterFile = "quimbrell/raster_twitter.php";

/// The game sends these two with a closing "?".
constexpr std::string_view kForum = "quimbrell/forum.php";
// Neither constant contains that mark, so a comparison with the address as sent has to allow for
// it.
constexpr std::string_view kFamilyForum = "dorvantis/forum.php";

// The picture paths are folders and keep their closing slash, so a file name is appended directly:
// "7.png" gives "static/quimbrell/stamps/7.png".
constexpr std::string_view kStampPictures = "static/quimbrell/stamps/";
constexpr std::string_view kFamilyStampPictures = "static/dorvantis/stamps/";
constexpr std::string_view kAdPictures = "static/ads/";
constexpr std::string_view kOfferPictures = "static/banners/";

} // namespace quimbrell::endpoint
