/*
 * Builds finished pieces by painting layers on an easel from the back to the front: a shadow
 * first, then metal or material, then edge lines and ornament. The order of calls is therefore
 * part of the picture, and a layer moved earlier could vanish under the ones after it. Helpers
 * such as `mount`, `slab` and `medallion` carry the common sequences, and larger pieces call them
 * with sizes worked out from their rectangle or radius. No state is kept here between calls.
 */
#include "content/interface/kit/fittings.h"

#include <algorithm>

namespace quimbrell::content::art {
namespace {

/// What is left of `rect` once a shadow has room beside and below it.
QRectF aboveShadow(const QRectF& rect) {
    // The bottom gives up the most room. A rect of 100 by 40 leaves a body of 94.5 by 33.5.
    return rect.adjusted(2.5, 1.5, -3, -5);
}

} // namespace

void engrave(Easel& c, const Shape& shape, Rgb ink) {
    // The pale copy lies a little down and to the right, so only a thin sliver shows past the ink,
    // like the lit lower edge of a groove. It has to be painted before the ink.
    c.fill(shape.translated(0.3, 0.8), kWhite, 0.6);
    c.fill(shape, ink);
}

void mount(Easel& c, const Shape& shape, const Metal& metal, qreal depth) {
    c.shadow(shape, std::min(depth, 2.0), 0.55);
    c.metal(shape, metal, depth);
}

void slab(Easel& c, const Shape& shape, const Material& material, qreal lift) {
    c.shadow(shape, lift);
    c.cover(shape, material);
    c.bevel(shape, lift, 0.45);
}

void well(Easel& c, const Shape& shape, const Material& lining) {
    c.cover(shape, lining);
    c.vignette(shape, 4, kSoot, 0.22, 1.5);
}

void stitch(Easel& c, const Shape& seam) {
    c.stroke(seam.translated(0, 0.4), 2, kSoot, 0.3);
    c.dashes(seam, 1.2, 5.5, 0xe6c78c, 0.9);
}

void stud(Easel& c, QPointF centre, qreal radius, const Metal& metal) {
    const Shape head = disc(centre, radius);
    c.shadow(head, std::min(radius / 3, 2.5), 0.6);
    // The highlight sits half a radius up and to the left (0.3 and 0.4 make 0.5), so the farthest
    // edge of the head is 1.5 radii away. That is also the gradient's radius, so the darkest
    // colour is reached just at the lower right edge.
    c.fill(head, glow(centre - QPointF(0.3, 0.4) * radius, 1.5 * radius,
                      {colour(metal.light), colour(metal.body), colour(mix(metal.body, metal.dark, 0.5)),
                       colour(metal.dark)}));
}

void plate(Easel& c, const QRectF& rect, const Material& face) {
    const QRectF body = aboveShadow(rect);
    // Both sizes shrink on low plates: a body 42 high gets a notch of 7 and a rim of 3, while the
    // caps of 12 and 4 take over at heights of 72 and 56.
    const qreal notch = std::min(12.0, body.height() / 6), rim = std::min(4.0, body.height() / 14);
    c.shadow(notched(body, notch), 2.4, 0.55);
    c.metal(notched(body, notch), kBrass, 2);
    const Shape inner = notched(shrunk(body, rim), notch);
    c.cover(inner, face);
    c.stroke(inner, 0.7, kInk, 0.45);
    if (body.height() > 48)
        c.stroke(notched(shrunk(body, rim + 4), notch), 0.8, kSepia, 0.4);
}

void panel(Easel& c, const QRectF& rect, const Material& face) {
    const QRectF body = aboveShadow(rect);
    c.shadow(box(body, 9), 2.4, 0.5);
    c.metal(box(body, 9), kBrass, 2);
    const Shape sheet = box(shrunk(body, 3.5), 6);
    c.cover(sheet, face);
    c.vignette(sheet, 14, kSepia, 0.16);
    c.stroke(sheet, 0.7, kInk, 0.5);
    const qreal scroll = std::min(40.0, std::min(body.width(), body.height()) / 5.5);
    c.fill(inCorners(cornerScroll(scroll), shrunk(body, 7)), kSepia, 0.5);
}

void field(Easel& c, const QRectF& rect) {
    c.metal(box(shrunk(rect, 1), 9));
    well(c, box(shrunk(rect, 3.5), 7), {Grain::Paper, 0xfffcf2, 0xfdf7e4});
}

void boundWindow(Easel& c) {
    const QRectF body = c.rect(3).translated(0, -1);
    slab(c, box(shrunk(body, 1), 10), kLeather);
    stitch(c, box(shrunk(body, 7), 6));
    const QRectF sheet = shrunk(body, 15);
    c.metal(box(shrunk(sheet, -2), 3));
    c.cover(box(sheet), kCard);
    c.vignette(box(sheet), 26, kSepia, 0.2);
    c.stroke(notched(shrunk(sheet, 8), 26), 1, kSepia, 0.55);
    mount(c, inCorners(cornerGuard(58), body), kBrass, 2.5);
    c.fill(inCorners(cornerScroll(34), shrunk(body, 4)), kInk, 0.5);
}

void medallion(Easel& c, QPointF centre, qreal radius, const Material& face, const Metal& rim) {
    // A radius of 30 gives a band of 5; radii under 10.8 keep 1.8 and those above 42 keep 7. The
    // ring is centred half a band inside the radius so that its outer edge ends exactly there, and
    // the face reaches the middle of the band so that no gap opens between them.
    const qreal band = std::clamp(radius / 6, 1.8, 7.0);
    c.shadow(disc(centre, radius), std::min(2.0, radius / 12), 0.55);
    c.cover(disc(centre, radius - band / 2), face);
    c.vignette(disc(centre, radius - band / 2), 1.4 * band, kSoot, 0.2);
    c.metal(ring(centre, radius - band / 2, band), rim, band / 2);
}

void roundButton(Easel& c, const Shape& emblem, Rgb ink) {
    const QPointF centre = c.centre() - QPointF(0, 1);
    const qreal radius = c.width() / 2 - 3;
    medallion(c, centre, radius);
    engrave(c, fitted(emblem, around(centre, 1.08 * radius, 1.02 * radius)), ink);
}

void seal(Easel& c, QPointF centre, qreal radius, const Metal& wax) {
    mount(c, scalloped(centre, radius, 11, radius / 11), wax, radius / 7);
    const Shape face = disc(centre, 0.74 * radius);
    c.fill(face, mix(wax.body, wax.dark, 0.35));
    c.vignette(face, radius / 6, wax.dark, 0.45, radius / 20);
}

void coin(Easel& c, QPointF centre, qreal radius) {
    mount(c, disc(centre, radius), kBrass, radius / 7);
    c.fill(disc(centre, 0.76 * radius),
           fade(centre - QPointF(radius, radius), centre + QPointF(radius, radius),
                {colour(0xc8952e), colour(0xf0cb66), colour(0xfbe69c)}));
    c.stroke(disc(centre, 0.76 * radius), radius / 16, kInk, 0.5);
    engrave(c, lettering("Q", centre + QPointF(0, radius / 14), 1.2 * radius), 0x8a5a12);
}

void coinPile(Easel& c, const QRectF& rect) {
    const qreal w = rect.width() * 0.5, step = rect.height() * 0.13;
    const auto stack = [&](qreal x, qreal foot, int coins) {
        // Coins are stacked from the bottom so that each one covers the top of the one below; odd
        // ones shift by w / 22 to make the pile uneven.
        for (int i = 0; i < coins; ++i) {
            const QPointF middle(x + (i % 2) * w / 22, foot - i * step);
            c.lathe(joined(oval(around(middle, w, 0.42 * w)),
                           box({middle.x() - w / 2, middle.y() - step, w, step})));
            const Shape top = oval(around(middle - QPointF(0, 0.85 * step), w, 0.42 * w));
            c.fill(top, 0xf6dc8a);
            c.stroke(top, w / 36, kInk, 0.65);
        }
    };
    stack(rect.left() + 0.55 * w, rect.bottom() - 0.32 * w, 5);
    const qreal radius = 0.36 * rect.height();
    coin(c, rect.bottomRight() - QPointF(radius + 1.5, radius + 2), radius);
}

void toyStamp(Easel& c, const QRectF& rect, qreal degrees, Rgb ink, const QString& subject) {
    c.at(rect.center(), degrees, 1, [&] {
        // Inside this block the origin is the centre of `rect`, so `{}` stands for the middle of
        // the stamp. Sizes follow the shorter side, which keeps holes and lines in proportion on
        // upright and wide stamps alike.
        const QRectF paper = around({}, rect.width(), rect.height());
        const qreal side = std::min(rect.width(), rect.height());
        const Shape edge = perforated(paper, side / 34, side / 10);
        c.shadow(edge, side / 36, 0.6);
        c.cover(edge, kStampPaper);
        const QRectF print = shrunk(paper, side / 11);
        c.fill(box(print), glow({}, 0.75 * side, {colour(mix(ink, kWhite, 0.25)), colour(ink)}));
        c.stroke(rosette({}, 0.28 * side, 0.35 * side, 12), side / 300, kCream, 0.3);
        c.stroke(notched(shrunk(print, side / 26), side / 16), side / 80, kGilt);
        c.fill(subject.isEmpty() ? lettering("?", {}, 0.7 * side) : c.silhouette(subject, {}, 0.58 * side),
               0xf7e3a8);
    });
}

void envelope(Easel& c, const QRectF& rect) {
    const qreal pen = std::max(0.8, rect.width() / 110);
    c.shadow(box(rect, 2), std::min(2.0, rect.width() / 28), 0.55);
    c.cover(box(rect, 2), {Grain::Paper, 0xf3e5c2, 0xfbf2d9});
    c.stroke(polygon({rect.bottomLeft(), rect.center(), rect.bottomRight()}), pen, kSepia, 0.5);
    // The tip of the flap hangs an eighth of the height below the centre, so it hides the point
    // where the two seams meet. The seams must be drawn before it.
    const Shape flap =
        polygon({rect.topLeft(), rect.topRight(), rect.center() + QPointF(0, rect.height() / 8)});
    c.fill(flap, 0xfffaea);
    c.stroke(flap, pen, kSepia, 0.9);
    c.stroke(box(rect, 2), pen, kSepia);
}

void groundShadow(Easel& c) {
    const qreal blur = c.height() / 3;
    c.haze(box(c.rect(blur), blur), blur, kSoot, 0.5);
}

void openMask(Easel& c) {
    c.fill(c.all(), kWhite);
}

} // namespace quimbrell::content::art
