// The post office and the share market.
#include "content/interface/pictures.h"

#include <array>

namespace quimbrell::content::art {
namespace {

/// A card with the striped edge of an airmail envelope.
void airmailPanel(Easel& c) {
    // All the later steps measure from this inset rectangle, so the card, the striped border and
    // the inner vignette stay concentric.
    const QRectF body = c.rect().adjusted(2, 1, -3, -5);
    slab(c, box(body, 5), kCard);
    // The clip is the outer box less one 8 units further in, so the stripes show only as a border
    // ring and the middle stays plain for text.
    c.within(cut(box(body, 5), box(shrunk(body, 8), 2)), [&] {
        // Each stripe leans left by the full height on its way down, so the loop must go past the
        // width by that height to fill the lower right corner. At 621 by 275 it stops before 896,
        // which gives 35 stripes.
        for (int i = 0; i * 26 < c.width() + c.height(); ++i)
            c.fill(polygon({{0, 0}, {15, 0}, {15 - c.height(), c.height()}, {-c.height(), c.height()}})
                       .translated(26 * i, 0),
                   i % 2 ? 0xb9322c : 0x1f3f73, 0.9);
    });
    c.vignette(box(shrunk(body, 8), 2), 16, kSepia, 0.12);
}

void soldOut(Easel& c, const QString& word) {
    constexpr Rgb kStampInk = 0xb3261f;
    // Inside this call the origin is the picture's centre. The 104 by 38 box turned by 20 degrees
    // spans about 111 by 71, which just fits the 114.4 by 81.2 picture.
    c.at(c.centre(), -20, 1, [&] {
        c.stroke(box(around({}, 104, 38), 5), 3, kStampInk);
        c.stroke(box(around({}, 96, 30), 2), 1, kStampInk);
        c.fill(textPath(word, {Face::NarrowBold, 24, 0.04}, around({}, 88, 30)), kStampInk);
    });
    // Specks are erased after the ink is down and outside the turned frame, so they wear the whole
    // picture evenly.
    for (int i = 0; i < 260; ++i)
        c.erase(disc({c.width() * scatter(i, 1), c.height() * scatter(i, 2)}, 0.2 + 0.5 * scatter(i, 3)));
}

void certificate(Easel& c, Rgb ink, const QString& trade) {
    // These coordinates are fixed for the 126 by 101 picture set in addShopPictures; a new size
    // there needs new numbers here.
    const QRectF sheet(2, 2, 121, 94);
    slab(c, box(sheet, 2), kCard, 1.5);
    c.stroke(box(shrunk(sheet, 6)), 5, ink);
    c.dashes(box(shrunk(sheet, 6)), 1.6, 1.6, kCream, 0.8);
    c.fill(inCorners(cornerScroll(19), shrunk(sheet, 10)), ink);
    c.stroke(rosette({62.5, 45}, 24, 33, 14), 0.3, ink, 0.6);
    c.fill(c.silhouette(trade, {62.5, 45}, 40), ink);
    c.fill(swelledRule({62.5, 82}, 70), ink);
    seal(c, {103, 77}, 12);
}

} // namespace

void addShopPictures(Pictures& p) {
    p.add("images/pochtampt-bg1", {621, 275}, "airmail card of the postmark offer; dark text", airmailPanel);
    p.add("images/pochtampt-bg2", {621, 459},
          "rare-stamp panel: dark title centred at y 32, list at 15,62 590x384", [](Easel& c) {
              panel(c, c.rect());
              c.fill(box({14, 58, 593, 1.2}), kSepia, 0.6);
          });
    p.add("images/pochtampt-coins", {47, 39}, "pile of coins", [](Easel& c) { coinPile(c, c.rect()); });
    p.add("images/more", {142, 72}, "details button; dark text", [](Easel& c) { plate(c, c.rect()); });
    p.add("images/soldout-en-multiply", {114.4, 81.2}, "rubber stamp to multiply",
          [](Easel& c) { soldOut(c, "SOLD OUT"); });
    p.add("images/soldout-ru-multiply", {114.4, 81.2}, "rubber stamp to multiply",
          [](Easel& c) { soldOut(c, "ПРОДАНО"); });

    constexpr std::array kTrades{"steam-locomotive", "cargo-ship", "gold-mine", "factory", "wheat",
                                 "biplane",          "oil-rig",    "windmill",  "bank",    "coffee-beans"};
    constexpr std::array kInks{kForest, kNavy, kRust, kPlum, kTeal};
    // Names count from 1 while the arrays count from 0. With five inks for ten trades, share1 and
    // share6 share an ink. Each painter holds its own ink and trade, so it needs neither the loop
    // nor the local arrays later.
    for (std::size_t i = 0; i < kTrades.size(); ++i)
        p.add(QString("images/share%1").arg(i + 1), {126, 101}, QString("share certificate: ") + kTrades[i],
              [ink = kInks[i % kInks.size()], trade = kTrades[i]](Easel& c) { certificate(c, ink, trade); });
}

} // namespace quimbrell::content::art
