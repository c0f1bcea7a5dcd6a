// The offer wall of the banner module.
#include "content/interface/pictures.h"

namespace quimbrell::content::art {

void addBannerPictures(Pictures& p) {
    p.add("modules/banners/images/window", {737, 737}, "window of the offer wall; dark text", boundWindow);
    p.add("modules/banners/images/grid", {680, 680}, "faint lattice over the window", [](Easel& c) {
        // The slanting lines run out past the canvas, so they are clipped to the rounded box.
        c.within(box(c.rect(), 40), [&] {
            // Starting at -680 lets the lines fill the lower left corner: the one from x -646
            // crosses the left edge at y 646. The copy mirrored about 340, half the width, turns
            // the stripes into a lattice.
            for (qreal x = -680; x < 680; x += 34)
                c.stroke(paired(line({x, 0}, {x + 680, 680}), 340), 0.7, kSepia, 0.12);
        });
    });
    p.add("modules/banners/images/coin", {48, 48}, "coin beside the title", [](Easel& c) {
        coin(c, {24, 23}, 21);
    });
    p.add("modules/banners/images/close", {32, 32}, "close cross",
          [](Easel& c) { engrave(c, symbol(Symbol::Cross, c.centre(), 27), kCrimson); });
    p.add("modules/banners/images/block", {650, 128}, "row of one offer; dark text",
          [](Easel& c) { panel(c, c.rect()); });
    // The padlock sits on the offer's own picture, so that the title and text stay readable.
    p.add("modules/banners/images/block-locked", {650, 128}, "veil with a padlock over a locked row",
          [](Easel& c) {
              // The veil leaves a rim of 2.5 at the left, 1.5 above, 3 at the right and 5 below,
              // so the edge of the row beneath stays clear of it.
              c.fill(box(c.rect().adjusted(2.5, 1.5, -3, -5), 9), kSoot, 0.55);
              mount(c, c.silhouette("padlock", {72, c.centre().y()}, 70));
          });
    p.add("modules/banners/images/install", {44, 44}, "install badge",
          [](Easel& c) { roundButton(c, symbol(Symbol::Download, {}, 100), kForest); });
    p.add("modules/banners/images/refresh", {491, 117}, "refresh button for two lines; dark text",
          [](Easel& c) { plate(c, c.rect(), kHoney); });
}

} // namespace quimbrell::content::art
