// The corner of a stamp's picture that the serial number of a numbered copy covers. The artwork keeps its
// lettering out of it, so that nothing of a word shows beside the number, and the renderer keeps the number
// within it.
#pragma once

namespace quimbrell {

/// Measured from the lower left corner of the picture, in the units of the small picture (605 by 393).
constexpr double kNumberCornerWidth = 205;
constexpr double kNumberCornerHeight = 92;

} // namespace quimbrell
