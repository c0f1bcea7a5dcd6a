/*
 * Draws a copy from its identifier as a stack: frame and textures, then the stamp's picture, then
 * the postmark. The identifier is resolved against the catalogue first, and the stamp's
 * orientation then selects the format that sizes the layers. Facts, picture choice and postmark
 * placement come from the shared stamp parts.
 */
#include "shell/stamps/show_post_mark_old.h"

#include "shell/stamps/stamp_parts.h"

namespace quimbrell::show_post_mark_old {
namespace {

// The margin is the total for both sides: 523 wide with a margin of 45 gives a frame 568 wide, or
// 22.5 on either side.
struct Format {
    Size picture;
    Size frameMargin;
    bool upright = false;
};

/// By the stamp's orientation, from 1.
constexpr Format kFormats[] = {{{523, 242}, {45, 20}},
                               {{523, 367.5}, {45, 47}},
                               {{367.5, 367.5}, {35, 47}},
                               {{367.5, 523}, {45, 47}, true}};

const char* framePicture(int type, bool foil) {
    // Foil outranks rarity: a foil copy gets the default frame whatever its type.
    if (foil || type == kRegular)
        return "images/def-frame";
    return type == kSpecial    ? "images/silver-frame"
           : type == kVeryRare ? "images/rare-frame"
                               : "images/gold-frame";
}

void addFrame(Group& view, const Format& format, int type, bool foil) {
    const Size outer{format.picture.width + format.frameMargin.width,
                     format.picture.height + format.frameMargin.height};
    const auto addLayer = [&](const char* picture) -> Node& {
        // An upright frame reuses the lying picture. For 412.5 by 570 it is added as 570 by 412.5
        // and then turned by 90 degrees, hence the swapped sides.
        return format.upright ? view.addImage(picture, {outer.height, outer.width}).setRotation(90)
                              : view.addImage(picture, outer);
    };
    addLayer(framePicture(type, foil));
    // The very rare type skips both textures, but a foil copy of it still gets the foil layer.
    if (type != kVeryRare) {
        addLayer("images/def-texture").setMultiply().setAlpha(0.6);
        addLayer("images/old-texture").setMultiply().setAlpha(0.2);
    }
    if (foil)
        addLayer("images/foil-texture").setMultiply().setAlpha(0.3);
}

} // namespace

StampView* showPostMark(Game& game, Group& layer, const std::string& uid, bool small) {
    // Only the leading digits are parsed here; the marker is read further down from the whole
    // identifier.
    auto copy = StampUid::parse(std::string_view(uid).substr(0, StampUid::kDigits));
    const Stamp* const stamp = copy ? game.catalogue.stamp(copy->stamp) : nullptr;
    if (!stamp)
        return nullptr;
    // Clearing this makes stampPicture choose the normal picture even for a copy with an
    // alternative one.
    copy->alternative = false;
    const bool foil = copy->foil == kFoil;
    // Orientations outside 1 to 4 fall to the nearest format: 0 uses the first and 7 the fourth.
    const Format& format = kFormats[std::clamp(stamp->orientation, 1, 4) - 1];

    // The view is added only once the stamp is known, so a null result leaves the layer untouched.
    StampView& view = layer.add<StampView>();
    describe(view, game, *stamp, stampPrice(stamp->type, {.foil = foil ? kFoil : kPlain}));
    addFrame(view, format, stamp->type, foil);
    view.addImage(
        stampPicture(game, view.stage(), *copy, markerOf(uid), small, endpoint::kFamilyStampPictures),
        format.picture);
    addPostmark(view, game.catalogue, *copy, format.picture);
    return &view;
}

} // namespace quimbrell::show_post_mark_old
