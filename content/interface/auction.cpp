// The auction house. Its keys are on the sheet "images/dial-buttons".
#include "content/interface/pictures.h"

namespace quimbrell::content::art {

void addAuctionPictures(Pictures& p) {
    p.add("images/arrow-top-right", {32, 32}, "rising arrow: raise the bid", [](Easel& c) {
        // The arrow symbol points right as drawn, so a turn of -45 sets it rising towards the
        // upper right.
        engrave(c, turned(symbol(Symbol::Arrow, c.centre(), 30), c.centre(), -45), kForest);
    });
    p.add("images/auction-gavel", {96, 96}, "gavel, for an empty list of lots",
          [](Easel& c) { engrave(c, c.silhouette("gavel", c.centre(), 90), kSepia); });
    p.add("images/auction-table-head", {676, 46}, "leather strip for column headings; light text",
          [](Easel& c) {
              slab(c, box({1, 0.5, 674, 42}, 6), kLeather, 1.2);
              // The gilt line keeps 3 units inside the slab on each side: its left edge is at 4
              // against 1, its lower edge at 39.5 against 42.5.
              c.stroke(box({4, 3.5, 668, 36}, 4), 0.7, kGilt, 0.6);
          });
    p.add("images/auction-keypad", {300, 270}, "walnut tray for three columns and four rows of keys",
          [](Easel& c) {
              slab(c, box(c.rect(4), 14), kWalnut, 2.5);
              // The metal rim comes after the slab, which would otherwise cover it.
              c.metal(thick(box(c.rect(10), 9), 2));
          });
}

} // namespace quimbrell::content::art
