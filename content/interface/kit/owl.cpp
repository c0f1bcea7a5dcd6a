/*
 * Paints the owl in layers from the back to the front, so that later pieces cover the edges of
 * earlier ones. `owl` sets down body, toes, letter and wings, then the head through `owlHead`,
 * which in turn adds the cap. The letter, head and cap are drawn inside `at` with their own origin
 * and tilt, so their coordinates are local. Plumage and cloth share `feathered`, and `featherRows`
 * adds the feather tips on top.
 */
#include "content/interface/kit/owl.h"

#include "content/interface/kit/fittings.h"

namespace quimbrell::content::art {
namespace {

constexpr Rgb kOutline = 0x33200f;
constexpr Material kPlumage{Grain::Cloth, 0xa06c3a, 0x7a4c26};
constexpr Material kWing{Grain::Cloth, 0x80502a, 0x573418};
constexpr Material kDown{Grain::Paper, 0xfbefd2, 0xe6c993};
constexpr Material kUniform{Grain::Cloth, 0x2c5688, 0x1a3558};
constexpr Metal kHorn{0x7a3d08, 0xeba432, 0xffe9a8};

void feathered(Easel& c, const Shape& shape, const Material& material) {
    // The material covers the inner half of the stroke, so 1.7 units of outline remain visible
    // outside the shape.
    c.stroke(shape, 3.4, kOutline);
    c.cover(shape, material);
    c.vignette(shape, 14, kOutline, 0.26, -3);
}

/// Staggered rows of feather tips.
void featherRows(Easel& c, const Shape& shape, qreal pitch, Rgb rgb, qreal alpha) {
    const QRectF area = shape.boundingRect();
    const Shape tip = fitted(curve("M0 0 Q1 6 6 8 Q11 6 12 0"), around({}, 0.72 * pitch, pitch));
    c.within(shape, [&] {
        // Rows are three quarters of a pitch apart, so their tips overlap, and odd rows shift by
        // half a pitch. The loops may overrun the area because `within` confines them to the
        // shape; `pitch` must be above zero or they would not end.
        for (int row = 0; row * 0.75 * pitch < area.height(); ++row)
            for (qreal x = area.left() + (row % 2) * pitch / 2; x < area.right() + pitch; x += pitch)
                c.stroke(tip.translated(x, area.top() + row * 0.75 * pitch), 1.6, rgb, alpha);
    });
}

void eye(Easel& c, QPointF centre) {
    c.fill(disc(centre, 23), kOutline);
    // The light centre lies 7 units low, so the farthest point of the iris is 27.5 away and the
    // top edge takes the darkest colour.
    c.fill(disc(centre, 20.5),
           glow(centre + QPointF(0, 7), 27, {colour(0xffe484), colour(0xf5b52e), colour(0xb3600f)}));
    c.fill(disc(centre + QPointF(-2.5, 0), 13), 0x170d06);
    c.fill(disc(centre + QPointF(-7.5, -6.5), 4.6), kWhite);
    c.fill(disc(centre + QPointF(3, 5), 2), kWhite, 0.8);
}

void cap(Easel& c) {
    const Shape crown = curve("M-40 -6 L-50 -34 C-40 -54 40 -54 50 -34 L40 -6 Z");
    feathered(c, crown, kUniform);
    const Shape band = curve("M-43 -17 Q0 -25 43 -17 L41 -2 Q0 -9 -41 -2 Z");
    c.cover(band, kLeather);
    c.stroke(band, 1.4, kGilt);
    mount(c, curve("M-43 -3 Q0 -11 43 -3 Q34 14 0 14 Q-34 14 -43 -3 Z"), {0x08080a, 0x23242b, 0x8b91a3}, 3);
    mount(c, c.silhouette("hunting-horn", {0, -34}, 22), kBrass, 1);
}

} // namespace

void owlHead(Easel& c) {
    // The tufts go first so that the head hides their roots.
    feathered(c, paired(curve("M38 -52 Q62 -60 80 -82 Q82 -68 78 -60 L86 -62 Q84 -40 68 -22 Z"), 0), kWing);
    const Shape head = curve("M0 -62 C52 -62 80 -36 80 2 C80 42 44 60 0 60 C-44 60 -80 42 -80 2 "
                             "C-80 -36 -52 -62 0 -62 Z");
    feathered(c, head, kPlumage);
    featherRows(c, head, 13, 0xe6c993, 0.3);

    // The discs overlap by 14 units, so they are joined into one outline; otherwise lines would
    // cross between the eyes.
    const Shape face = joined(disc({-32, 4}, 39), disc({32, 4}, 39));
    c.stroke(face, 3, kOutline, 0.6);
    c.cover(face, kDown);
    for (const QPointF centre : {QPointF(-32, 4), QPointF(32, 4)}) {
        for (int degrees = 0; degrees < 360; degrees += 12)
            c.stroke(line(polar(centre, 26, degrees), polar(centre, 33, degrees)), 0.9, kSepia, 0.4);
        eye(c, centre);
    }
    mount(c, joined(paired(ring({31.5, 4}, 26, 3), 0), thick(curve("M-7 -2 Q0 -8 7 -2"), 3)));
    const Shape beak = curve("M0 12 C14 14 13 28 0 46 C-13 28 -14 14 0 12 Z");
    c.stroke(beak, 2.4, kOutline);
    c.metal(beak, kHorn, 5);
    c.at({4, -50}, 6, 1, [&] { cap(c); });
}

void owl(Easel& c) {
    const Shape body = curve("M0 -180 C60 -180 80 -130 78 -84 C76 -32 44 -6 0 -6 C-44 -6 -76 -32 -78 -84 "
                             "C-80 -130 -60 -180 0 -180 Z");
    feathered(c, body, kPlumage);
    const Shape breast = oval({-54, -158, 108, 146});
    c.cover(breast, kDown);
    featherRows(c, breast, 18, kSepia, 0.7);
    c.vignette(breast, 12, kSepia, 0.4);

    for (const qreal x : {-38, -27, -16, 16, 27, 38}) {
        const Shape toe = oval(around({x, -7}, 12, 22));
        c.stroke(toe, 2.4, kOutline);
        c.metal(toe, kHorn, 3);
    }

    // The letter is painted before the wings so that the holding wing can lie over it. The seal at
    // 6 covers the flap's tip, which falls at 1 + 58 / 8 = 8.25.
    c.at({-52, -84}, -18, 1, [&] {
        envelope(c, {-44, -28, 88, 58});
        seal(c, {0, 6}, 10);
    });
    const Shape resting = curve("M62 -152 C96 -130 98 -70 74 -22 Q68 -30 67 -38 Q60 -40 58 -54 "
                                "C44 -84 44 -126 62 -152 Z");
    const Shape holding = curve("M-62 -152 C-92 -138 -100 -100 -88 -74 Q-80 -72 -76 -84 Q-68 -80 -65 -94 "
                                "Q-56 -92 -55 -106 C-48 -122 -50 -140 -62 -152 Z");
    for (const Shape& wing : {resting, holding}) {
        c.shadow(wing, 3);
        feathered(c, wing, kWing);
        featherRows(c, wing, 14, 0xd9b27a, 0.55);
    }

    // This darkens the neck beneath the head; it is kept within the body and has to come before
    // the head.
    c.within(body, [&] { c.haze(oval({-70, -170, 140, 44}), 8, kOutline, 0.5); });
    c.at({0, -194}, -4, 1, [&] { owlHead(c); });
    mount(c, paired(curve("M2 -132 L24 -143 Q30 -131 24 -118 Z"), 0), kRuby, 3);
    stud(c, {0, -131}, 6, kRuby);
}

} // namespace quimbrell::content::art
