/*
 * Supplies the shared steps of drawing a copy: filling in its facts, choosing its picture, placing
 * its postmark and animating its sheen. Choosing a picture may also start a download, whose result
 * serves a later call rather than the current one. The postmark's place and tilt are computed
 * apart from its drawing, so they can be had without adding anything to a layer.
 */
#include "shell/stamps/stamp_parts.h"

namespace quimbrell {
namespace {

constexpr Size kPostmark{200, 200};
constexpr double kPostmarkClearance = 220;

constexpr double kSheenMaskScale = 2.5;
constexpr double kSweepReach = 300;
constexpr Millis kSweepTime = 1500ms;

/// On these screens the small pictures are sharp enough.
bool needsLargePictures(PixelSize screen) {
    // A height of exactly 1024 is excluded although it passes the limit: 1136 needs large
    // pictures, 1024 and 800 do not.
    return screen.height != 1024 && screen.height >= 900;
}

void sweep(Node& overlay, double towards) {
    // Each finished sweep starts the next one the other way, so the mask swings between 300 and
    // -300, with 1500 ms for each transition.
    overlay.transition(kSweepTime, {.maskX = towards}, [&overlay, towards] { sweep(overlay, -towards); });
}

} // namespace

void describe(StampView& view, const Game& game, const Stamp& stamp, Coins price) {
    const Series* const series = game.catalogue.series(stamp.series);
    // The view keeps a pointer, so the stamp must outlive it.
    view.stamp = &stamp;
    view.stampname = game.translation_main.nameOf(stamp);
    // A stamp whose series is not in the catalogue gets an empty series name.
    view.stampseriesname = series ? game.translation_main.nameOf(*series) : "";
    view.stampid = stamp.id;
    view.stampseries = stamp.series;
    view.stamptype = stamp.type;
    view.stampprice = price;
}

std::string stampPicture(Game& game, const Stage& stage, const StampUid& copy, Marker marker, bool small,
                         std::string_view folder) {
    if (marker != Marker::None)
        return marker == Marker::NotOwned ? "images/stamp-placeholder" : "images/vistavka-stamp-add";
    const auto smallPicture = [](const std::string& name) {
        return concat("images/stamps/", name, "_small");
    };
    std::string name = concat("stamp", copy.stamp);
    // The small alternative picture decides for both sizes; without it, the large one is not
    // looked for either.
    if (copy.alternative && stage.hasPicture(smallPicture(name + "_alt")))
        name += "_alt";

    if (!small && needsLargePictures(stage.screen())) {
        const std::filesystem::path cached = game.folders.caches() / (name + ".jpg");
        if (stage.hasPicture(cached))
            return cached;
        // The call does not wait for the file: this drawing falls through to the small picture,
        // and a later one finds the large picture in the cache.
        if (!game.state.downloadDisabled)
            game.downloads.fetch({.url = game.gateway.address(concat(folder, name, ".jpg"))}, cached);
    }
    return smallPicture(name);
}

// Cells 1 to 9 run row by row, and 0 means the centre. Place 9 with st_rot 7 on a 523 by 242
// picture gives across 1 and down 1, so the middle is at (151.5, 11) and the tilt is -20 + 2 * 2 =
// -16 degrees. The 20 degrees apply only in the corners, where neither factor is 0.
PostmarkPose postmarkPose(const StampUid& copy, Size picture) {
    constexpr int kCentreCell = 5;
    const int cell = (copy.st_place == 0 ? kCentreCell : copy.st_place) - 1;
    const int across = cell % 3 - 1;
    const int down = cell / 3 - 1;
    const Point at{across * (picture.width - kPostmarkClearance) / 2,
                   down * (picture.height - kPostmarkClearance) / 2};
    return {Rect::around(at, kPostmark), -20.0 * across * down + 2 * (copy.st_rot - 5)};
}

void addPostmark(Group& layer, const Catalogue& catalogue, const StampUid& copy, Size picture) {
    // A copy whose postmark is not in the catalogue simply gets none.
    if (const Postmark* const postmark = catalogue.postmark(copy.stampel)) {
        const auto [area, tilt] = postmarkPose(copy, picture);
        layer.addImage("images/postmarks/" + postmark->image, area.size(), area.center()).setRotation(tilt);
    }
}

void addMythicalSheen(Group& layer, Size size) {
    for (const auto& [picture, turn] :
         {std::pair{"images/overlay-blue", 0.0}, {"images/overlay-orange", 90.0}}) {
        Image& overlay = layer.addImage(picture, size);
        // The second mask is turned by 90 degrees, so the two beams slant in different directions
        // while both sweep alike.
        overlay.setMultiply().setMask(Mask{"images/diag-mask", {}, {kSheenMaskScale, kSheenMaskScale}, turn});
        sweep(overlay, kSweepReach);
    }
}

} // namespace quimbrell
