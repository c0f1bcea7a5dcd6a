/*
 * Derives the install's identifiers, its form of hash, the shown name and the fonts from the
 * device's description, without keeping any state.
 */
#include "core/identity.h"

namespace quimbrell {
namespace {

/// Empty on other platforms, and when iOS gives neither.
std::string iosIdentifier(const DeviceInfo& device) {
    if (!device.isIos())
        return {};
    return device.advertisingId.empty() ? device.vendorId : device.advertisingId;
}

} // namespace

HashForm hashFormOf(const DeviceInfo& device) {
    return device.isSimulator() ? HashForm::Digest : HashForm::Keyed;
}

std::string installId(const DeviceInfo& device, const Config& config) {
    if (device.isSimulator())
        return device.deviceId;
    const std::string preferred = iosIdentifier(device);
    // The identifier is hashed with a key from the config. Off iOS the preferred one is empty, so
    // the device id is hashed, and likewise on iOS when the platform gives neither of its own.
    return hmacMd5(config.text("key.install"), preferred.empty() ? device.deviceId : preferred);
}

std::string advertisingId(const DeviceInfo& device, const Config& config) {
    const std::string raw = iosIdentifier(device);
    return raw.empty() ? installId(device, config) : raw;
}

std::string purify_name(const std::string& name, const DeviceInfo& device) {
    // Off Android, "Player #123" becomes "Player"; a name that merely contains the words further
    // on stays whole.
    return !device.isAndroid() && name.starts_with("Player #") ? "Player" : name;
}

FontTable loadfonts(const DeviceInfo& device) {
    const FontFace serif{"PT Serif"};
    const FontFace italic{.family = "PT Serif", .bold = true, .italic = true};
    if (device.platform == "Win") {
        const FontFace arial{"Arial"};
        // The fonts are matched by position, so both tables must keep the same order.
        return {arial, serif, arial, arial, italic};
    }
    return {FontFace{.family = "PT Serif", .bold = true}, serif, FontFace{"PT Sans"},
            FontFace{.family = "PT Sans Narrow", .bold = true}, italic};
}

} // namespace quimbrell
