// How the sheets of keys, digits, lamps and clock figures are cut into named frames.
#pragma once

#include "engine/display/image.h"

#include <map>

namespace quimbrell {

struct SpriteSheet {
    std::string picture;
    ImageSheet sheet;
    /// Frame numbers count from 1, and their order is binding.
    std::map<std::string, int> frameIndex;

    const ImageSheet& getSheet() const { return sheet; }
    std::optional<int> getFrameIndex(const std::string& name) const;
};

/// "0-pushed", "0" to "9-pushed", "9", then the same pair for "backspace" and for "restart".
const SpriteSheet& dialButtonsSheet();
/// "green-0" to "green-9", then the same in "red" and in "yellow".
const SpriteSheet& digitsSheet();
/// "allow-active", "allow-not-active", "deny-active", "deny-not-active".
const SpriteSheet& indicatorsSheet();
/// "timer-0" to "timer-9", "timer-dots", "timer-empty".
const SpriteSheet& timerSheet();

} // namespace quimbrell
