// The pieces of a drawn copy that more than one way of drawing it needs.
#pragma once

#include "shell/stamps/stamp_view.h"

namespace quimbrell {

/// Fills in the view's facts.
void describe(StampView& view, const Game& game, const Stamp& stamp, Coins price);

/// The picture that a marker stands for, if there is one.
/// Else the cached large picture if it is wanted and there, else the small one. A large one that is wanted
/// and missing is fetched from the server's `folder` for next time. A stamp without an alternative picture
/// shows its normal one.
std::string stampPicture(Game& game, const Stage& stage, const StampUid& copy, Marker marker, bool small,
                         std::string_view folder);

/// Where a postmark lies from the middle of a picture, and how it is tilted.
struct PostmarkPose {
    Rect area;
    double tilt;
};

PostmarkPose postmarkPose(const StampUid& copy, Size picture);

/// The copy's postmark, if it has a known one, in its cell of a picture of this size and at its tilt.
void addPostmark(Group& layer, const Catalogue& catalogue, const StampUid& copy, Size picture);

/// Two coloured beams that sweep over the layer's origin for as long as they are there. They multiply with
/// what lies beneath, so the layer must not be flattened.
void addMythicalSheen(Group& layer, Size size);

} // namespace quimbrell
