// The 18-digit identifier that says which variant of which stamp a copy is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quimbrell {

/// Values of StampUid::foil. Any other digit counts as plain.
constexpr int kPlain = 0;
constexpr int kFoil = 1;
constexpr int kMythical = 2;

struct StampUid {
    static constexpr std::size_t kDigits = 18;

    int stamp = 0;
    int foil = kPlain;
    int stampel = 0;  ///< the postmark, 0 for none
    int st_place = 0; ///< its cell on a 3 by 3 grid, in reading order
    int st_rot = 0;   ///< its tilt digit
    int serial = 0;
    bool alternative = false;

    /// Nothing unless the text is exactly 18 digits.
    static std::optional<StampUid> parse(std::string_view text);

    /// False when a field does not fit its digits; such a copy must not be made.
    bool fits() const;
    std::string text() const;

    bool operator==(const StampUid&) const = default;
};

/// The identifier of a copy without finish, postmark or number.
std::string plainUid(int stamp);

/// A letter that a screen appends to an identifier for drawing. It is never stored.
enum class Marker { None, NotOwned /* "Z" */, EmptySlot /* "A" */ };

Marker markerOf(std::string_view text);

} // namespace quimbrell
