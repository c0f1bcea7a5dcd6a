// Who this install is to the server, and how the platform changes names, hashes and fonts.
#pragma once

#include "engine/display/text_style.h"
#include "engine/platform/device.h"
#include "rules/signer.h"

namespace quimbrell {

HashForm hashFormOf(const DeviceInfo& device);

std::string installId(const DeviceInfo& device, const Config& config);

/// Equals the install id except on iOS, where the platform's identifiers go unhashed.
std::string advertisingId(const DeviceInfo& device, const Config& config);

/// The form in which a player's name is shown.
std::string purify_name(const std::string& name, const DeviceInfo& device);

FontTable loadfonts(const DeviceInfo& device);

} // namespace quimbrell
