/*
 * Builds ornaments and symbols as plain outlines, which the caller then fills or strokes. Scrolls,
 * guards and symbols are drawn at a fixed size in path commands, finished by thickening, mirroring
 * or joining, and only then scaled to the size asked for, so their line weights grow with them.
 * The woven lines of `rosette` and `braid` are instead computed point by point.
 */
#include "content/interface/kit/ornaments.h"

#include <QtMath>

namespace quimbrell::content::art {
namespace {

constexpr QPointF kOrigin;

Shape resized(const Shape& shape, qreal factor, QPointF origin = kOrigin) {
    // Scaling works from the shape's own zero point and the move comes after it, so `origin` is in
    // final units and the shape must be drawn around zero.
    return QTransform::fromScale(factor, factor).map(shape).translated(origin);
}

/// Symbols are drawn on a square of 100 units.
Shape symbolOutline(Symbol which) {
    switch (which) {
    case Symbol::Arrow:
        return curve("M4 37 L50 37 L50 12 L98 50 L50 88 L50 63 L4 63 Z");
    case Symbol::Basket:
        return joined(cut(curve("M0 40 L100 40 L100 52 L92 52 L82 94 L18 94 L8 52 L0 52 Z"),
                          thick(curve("M30 58 L33 82 M50 58 L50 82 M70 58 L67 82"), 8)),
                      thick(curve("M22 42 C26 -2 74 -2 78 42"), 8));
    case Symbol::Chevron:
        return thick(curve("M32 10 L70 50 L32 90"), 19);
    case Symbol::Cross:
        return thick(curve("M12 12 L88 88 M88 12 L12 88"), 22);
    case Symbol::Download:
        return joined(curve("M39 2 L61 2 L61 36 L80 36 L50 70 L20 36 L39 36 Z"),
                      thick(curve("M8 66 L8 90 L92 90 L92 66"), 12));
    case Symbol::Home:
        return curve("M50 4 L70 22 L70 10 L82 10 L82 33 L100 50 L85 50 L85 94 L60 94 L60 62 L40 62 L40 94 "
                     "L15 94 L15 50 L0 50 Z");
    case Symbol::Letter:
        return cut(box({0, 15, 100, 70}, 6),
                   thick(curve("M2 19 L50 59 L98 19 M2 83 L36 48 M98 83 L64 48"), 6));
    case Symbol::Lens:
        return joined(ring({40, 40}, 31, 12), thick(line({66, 66}, {90, 90}), 18));
    case Symbol::Person:
        return joined(disc({50, 26}, 23), curve("M8 96 C8 42 92 42 92 96 Z"));
    case Symbol::Plus:
        return thick(curve("M50 10 L50 90 M10 50 L90 50"), 18);
    case Symbol::Refresh:
        // The sector opens a gap from 42 degrees above the right-hand side to 14 below it, and the
        // arrowhead sits at its upper end.
        return joined(cut(ring({50, 50}, 36, 15), sector({50, 50}, 60, -42, 56)),
                      curve("M96 6 L96 46 L56 42 Z"));
    case Symbol::Share:
        return joined(joined(thick(curve("M78 18 L20 50 L78 82"), 9), disc({20, 50}, 17)),
                      joined(disc({78, 18}, 17), disc({78, 82}, 17)));
    case Symbol::Tick:
        return curve("M0 56 L14 42 Q28 52 38 66 Q60 26 94 2 L100 10 Q64 48 42 98 Q24 72 0 56 Z");
    }
    return {};
}

} // namespace

Shape flourish(const Easel& c, QPointF centre, qreal width) {
    const Shape scrolls = curve("M9 0 C22 0 28 -11 42 -11 C52 -11 53 -2 46 -2 C42 -2 42 -7 45 -6.5 "
                                "M44 0 C56 0 60 -8 69 -8 C77 -8 77 -1.5 72 -2 C69 -2.5 70 -5 71.5 -5");
    Shape half = joined(thick(scrolls, 1.5), thick(flipped(scrolls, 0), 1.5));
    half = joined(half, curve("M8 -0.6 L78 -0.6 Q92 -2.4 166 0 Q92 2.4 78 0.6 L8 0.6 Z"));
    half = joined(half, disc({171, 0}, 2));
    // The right half reaches 173 units from the middle, so both halves fit in the 350 that are
    // scaled to `width`; a width of 700 doubles the drawn size.
    return resized(joined(paired(half, 0), c.silhouette("fleur-de-lys", kOrigin, 22)), width / 350, centre);
}

Shape swelledRule(QPointF centre, qreal width) {
    // Only the outer point moves with `width`; the swelling, bead and lozenge keep their size. The
    // point lies past the swelling once `width` is over 52.
    Shape half = polygon({{18, 0}, {26, -1.2}, {width / 2, 0}, {26, 1.2}});
    half.addPath(disc({12, 0}, 2));
    Shape rule = paired(half, 0);
    rule.addPath(polygon({{-7, 0}, {0, -4.5}, {7, 0}, {0, 4.5}}));
    return rule.translated(centre);
}

Shape cornerScroll(qreal size) {
    const Shape arm = curve("M6 6 C24 0 40 2 52 10 C64 19 56 31 47 27 C40 24 45 16 50 20 "
                            "M52 10 C64 2 78 2 85 8 C91 14 84 20 80 16 M88 4 L99 4");
    // The matrix swaps x and y, so the second arm mirrors the first across the diagonal of the
    // corner.
    const Shape arms = joined(thick(arm, 3.4), thick(QTransform(0, 1, 1, 0, 0, 0).map(arm), 3.4));
    return resized(joined(arms, curve("M7 7 C26 10 34 22 38 38 C22 34 10 26 7 7 Z")), size / 100);
}

Shape cornerGuard(qreal size) {
    return resized(curve("M0 12 Q0 0 12 0 L100 0 Q98 20 72 24 Q52 27 50 50 Q27 52 24 72 Q20 98 0 100 Z"),
                   size / 100);
}

Shape laurel(QPointF centre, qreal radius) {
    const Shape leaf = resized(curve("M0 0 Q9 -8 26 0 Q9 8 0 0 Z"), radius / 80);
    Shape branch;
    // Neighbouring leaves may overlap, and the default odd-even rule would turn those overlaps
    // into holes.
    branch.setFillRule(Qt::WindingFill);
    // Degrees run clockwise from the right, so 96 starts just left of the bottom; ten steps climb
    // to 222, with two leaves at each.
    for (int degrees = 96; degrees < 236; degrees += 14)
        for (const int splay : {-32, 26})
            branch.addPath(
                turned(leaf, kOrigin, degrees + 96 + splay).translated(polar(centre, radius, degrees)));
    return paired(branch, centre.x());
}

Shape rosette(QPointF centre, qreal inner, qreal outer, int lobes) {
    constexpr int kStrands = 6;
    Shape lines;
    for (int strand = 0; strand < kStrands; ++strand) {
        QPolygonF points;
        for (qreal degrees = 0; degrees <= 360; degrees += 0.5) {
            // A whole number of lobes brings each strand back to its start at 360 degrees. The
            // strands are shifted by 60 degrees of the wave and so cross each other.
            const qreal wave = std::sin(qDegreesToRadians(degrees * lobes + 360.0 * strand / kStrands));
            points << polar(centre, std::lerp(inner, outer, (1 + wave) / 2), degrees);
        }
        lines.addPolygon(points);
    }
    return lines;
}

Shape braid(const QRectF& band, qreal wavelength) {
    constexpr int kStrands = 6;
    Shape lines;
    for (int strand = 0; strand < kStrands; ++strand) {
        QPolygonF points;
        for (qreal x = 0; x <= band.width(); ++x) {
            // Each strand runs a sixth of a wavelength ahead of the one before; `wavelength` must
            // not be zero.
            const qreal wave = std::sin(2 * M_PI * (x / wavelength + qreal(strand) / kStrands));
            points << QPointF(band.left() + x, band.center().y() + wave * band.height() / 2);
        }
        lines.addPolygon(points);
    }
    return lines;
}

Shape symbol(Symbol which, QPointF centre, qreal size) {
    return fitted(symbolOutline(which), around(centre, size, size));
}

Shape sparkle(QPointF centre, qreal radius) {
    return resized(curve("M0 -10 Q1 -1 10 0 Q1 1 0 10 Q-1 1 -10 0 Q-1 -1 0 -10 Z"), radius / 10, centre);
}

} // namespace quimbrell::content::art
