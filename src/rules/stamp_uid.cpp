/*
 * Converts between a stamp copy's fields and its 18-digit text. parse and text share one fixed
 * layout, so a change to a width or position must be made in both, and in fits.
 */
#include "rules/stamp_uid.h"

#include "rules/text.h"

namespace quimbrell {
namespace {

bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

} // namespace

std::optional<StampUid> StampUid::parse(std::string_view text) {
    if (text.size() != kDigits || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Positions count from 1 and include both ends. The digits were checked above and a field has
    // at most five, so parseInteger cannot fail.
    const auto field = [&](std::size_t first, std::size_t last) {
        return static_cast<int>(*parseInteger(text.substr(first - 1, last - first + 1)));
    };
    return StampUid{.stamp = field(1, 5),
                    .foil = field(6, 6),
                    .stampel = field(7, 9),
                    .st_place = field(11, 11),
                    .st_rot = field(12, 12),
                    .serial = field(13, 15),
                    .alternative = field(16, 16) == 1};
}

// zeroPadded never shortens a number, so a field that is too wide would shift all digits after it.
bool StampUid::fits() const {
    return within(stamp, 1, 99999) && within(foil, 0, 9) && within(stampel, 0, 999) &&
           within(st_place, 0, 9) && within(st_rot, 0, 9) && within(serial, 0, 999);
}

std::string StampUid::text() const {
    // Stamp 123 in foil with postmark 45, place 4, tilt 2 and serial 7 gives 001231045042007000.
    // parse ignores the fixed zeros at positions 10, 17 and 18.
    return concat(zeroPadded(stamp, 5), foil, zeroPadded(stampel, 3), "0", st_place, st_rot,
                  zeroPadded(serial, 3), alternative ? "1" : "0", "00");
}

std::string plainUid(int stamp) {
    return StampUid{.stamp = stamp}.text();
}

Marker markerOf(std::string_view text) {
    if (text.size() != StampUid::kDigits + 1)
        return Marker::None;
    return text.back() == 'Z' ? Marker::NotOwned : text.back() == 'A' ? Marker::EmptySlot : Marker::None;
}

} // namespace quimbrell
