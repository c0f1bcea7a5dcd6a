// The splash, the application's icon and the guide of the tour.
#include "content/interface/kit/owl.h"
#include "content/interface/pictures.h"

namespace quimbrell::content::art {
namespace {

/// A row of gabled houses with lit windows, standing on `ground`.
void town(Easel& c, qreal ground, int seed, Rgb wall, qreal lamplight) {
    // Starting left of the picture hides where the row begins. A house uses the scatter channels
    // from `seed` to `seed + 3`, so two towns need seeds at least 4 apart to differ in every
    // trait.
    qreal x = -20;
    for (int house = 0; x < c.width(); ++house) {
        const qreal w = 44 + 34 * scatter(house, seed), top = ground - 70 - 90 * scatter(house, seed + 1);
        // Values above 0.75 turn the gable into a spire, 1.3 times as high as the house is wide.
        const qreal gable = scatter(house, seed + 2) > 0.75 ? 1.3 * w : 0.45 * w;
        // Walls run to the picture's bottom whatever `ground` is, so a nearer row or the shelf can
        // cover their feet without leaving a gap.
        c.fill(
            polygon({{x, c.height()}, {x, top}, {x + w / 2, top - gable}, {x + w, top}, {x + w, c.height()}}),
            wall);
        c.fill(box({x + 0.72 * w, top - 0.42 * w, 7, 0.42 * w}), wall);
        // Eight places make two columns and four rows: window 5 goes to the right column, third
        // row, 62 below the eaves. The index `house * 8 + window` gives each window its own draw.
        for (int window = 0; window < 8; ++window)
            if (scatter(house * 8 + window, seed + 3) > 0.55)
                c.fill(box({x + w * (window % 2 ? 0.6 : 0.24), top + 10 + 26 * (window / 2), 8, 13}, 2),
                       0xffd67e, lamplight);
        // Neighbours overlap by one unit, so no sky shines through a smoothed seam.
        x += w - 1;
    }
}

// `top` is the point on the upper book where the owl stands. The lower book is painted first, and
// the upper one, reaching y 29, overlaps its top at 28.
void bookPile(Easel& c, QPointF top) {
    // The spine is taken by value because it is moved to `top` before use.
    const auto book = [&](QRectF spine, Rgb leather) {
        spine.translate(top);
        slab(c, box(spine, 6), dyed(leather), 3);
        for (const qreal x : {spine.left() + 16, spine.left() + 23, spine.right() - 25, spine.right() - 18})
            c.metal(box({x, spine.top(), 2.5, spine.height()}), kBrass, 1);
        c.fill(flourish(c, spine.center(), 0.66 * spine.width()), kGilt);
    };
    book({-104, 28, 204, 32}, kForest);
    book({-86, 0, 180, 29}, kCrimson);
}

/// Short screens crop the top, and the title may lie anywhere above y 690.
void nightScene(Easel& c) {
    // Painting goes from back to front: sky, stars, moon, far town, near town, flying stamps,
    // shelf, then the books and the owl. The repeated first colour keeps the top of the sky plain.
    c.fill(c.all(),
           fade({0, 0}, {0, 1250}, {colour(0x1c1330), colour(0x1c1330), colour(0x2c2352), colour(0x6b4468)}));
    // Each fourteenth star, from the first on, is a larger sparkle. The moon comes later and hides
    // those behind it.
    for (int i = 0; i < 260; ++i) {
        const QPointF at(c.width() * scatter(i, 1), 1100 * scatter(i, 2));
        c.fill(i % 14 ? disc(at, 0.5 + scatter(i, 3)) : sparkle(at, 4 + 5 * scatter(i, 3)), kCream,
               0.2 + 0.5 * scatter(i, 4));
    }
    const QPointF moon(384, 965);
    c.fill(c.all(), glow(moon, 420, {colour(0xffe2a0, 0.6), colour(0xffd890, 0.2), colour(0xffd890, 0)}));
    c.stroke(rosette(moon, 214, 250, 30), 0.6, kGilt, 0.45);
    c.cover(disc(moon, 205), {Grain::Paper, 0xfff6d6, 0xf2cf85});
    // The far row stands higher, paler and with dimmer windows than the near one, which gives
    // depth. Their seeds 10 and 20 keep the channels apart.
    town(c, 1250, 10, 0x35284e, 0.45);
    town(c, 1340, 20, 0x1a1229, 0.9);

    struct Flyer {
        QPointF at;
        qreal degrees;
        Rgb ink;
        const char* subject;
    };
    // The upper pair, centred at y 850, reaches up to about 771 when tilted, clear of the title's
    // space.
    for (const Flyer& f :
         {Flyer{{96, 1040}, -24, kTeal, "caravel"}, Flyer{{140, 850}, -13, kCrimson, "griffin-symbol"},
          Flyer{{628, 850}, 14, kForest, "butterfly"}, Flyer{{672, 1040}, 23, kNavy, "air-balloon"}})
        toyStamp(c, around(f.at, 104, 136), f.degrees, f.ink, f.subject);
    slab(c, box({-20, 1290, 808, 100}), kWalnut, 4);
    // At 1.45 the books' foot, 60 below the origin, lands at y 1299, slightly below the shelf's
    // top at 1290, so the pile does not float.
    c.at({384, 1212}, 0, 1.45, [&] {
        bookPile(c, {});
        owl(c);
    });
}

void speechCloud(Easel& c) {
    // The tail starts at y 130, inside the box that ends at 138. Joining the two into one outline
    // keeps the metal edge from crossing the tail's mouth.
    const Shape cloud =
        joined(box({3, 2, 464, 136}, 24), curve("M392 130 Q412 154 450 160 Q432 146 434 130 Z"));
    c.shadow(cloud, 2);
    c.cover(cloud, kCard);
    c.vignette(cloud, 12, kSepia, 0.15);
    c.metal(thick(cloud, 3.4));
}

void appIcon(Easel& c) {
    // The paper is inset by 6 and the print by 24, which leaves an 18 unit white margin like that
    // of a real stamp.
    const Shape edge = perforated(c.rect(6), 6.5, 22);
    c.shadow(edge, 2.5);
    c.cover(edge, kStampPaper);
    const Shape print = box(c.rect(24), 3);
    c.fill(print, glow(c.centre(), 150, {colour(0xb8483a), colour(0x651f1c)}));
    c.stroke(rosette(c.centre(), 78, 100, 20), 0.5, kGilt, 0.5);
    c.metal(thick(print, 4));
    c.at({128, 148}, 0, 1.08, [&] { owlHead(c); });
}

} // namespace

void addSplashPictures(Pictures& p) {
    p.add("images/splash-bg", {768, 1365}, "the owl before the moon; anchor it at the bottom", nightScene,
          Format::Jpeg);
    p.add("images/splash-uzory", {663, 294}, "gold ornament; two title lines go in its clear middle",
          [](Easel& c) {
              for (const qreal y : {26, 268})
                  mount(c, flourish(c, {331.5, y}, 640));
          });
    p.add("images/app-icon", {256, 256}, "the application's icon", appIcon);
    p.add("images/magic-goodie", {250, 412.5}, "the guide, an owl on two books; looks left", [](Easel& c) {
        // The books end at y 408 of 412.5. The owl stands 4 to the right of the pile's origin
        // because the upper book, from -86 to 94, has its middle there.
        bookPile(c, {142, 348});
        c.at({146, 348}, 0, 1, [&] { owl(c); });
    });
    p.add("images/magic-goodie-cloud", {471.25, 166.25},
          "speech cloud; text area y 6-134, tail at the lower right", speechCloud);
}

} // namespace quimbrell::content::art
