/*
 * Builds the shapes that the stamp styles share and applies their common finishes. Most functions
 * take measures in stamp units and return a rectangle or a path without painting; gild and
 * paintRosette paint with the painter they are given. The rings and stars rest on polar and
 * closed, and the rosette combines a wavy ring, a guilloche and lettering. Nothing is kept between
 * calls.
 */
#include "content/catalogue/stamps/ornament.h"

#include <QtMath>

#include <numbers>

namespace quimbrell::content {
namespace {

constexpr qreal kTurn = 2 * std::numbers::pi;

// addPolygon leaves the outline open unless the last point repeats the first. Closing it makes a
// stroke cover the last edge too.
QPainterPath closed(const QPolygonF& corners) {
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

} // namespace

// A negative distance makes the rectangle grow, which is how frames outside a picture are made.
QRectF inset(const QRectF& rect, qreal by) {
    return rect.adjusted(by, by, -by, -by);
}

QRectF squareAround(QPointF centre, qreal side) {
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

QSize pixelsOf(const QRectF& area) {
    return (area.size() * kPixelsPerUnit).toSize();
}

QPointF polar(QPointF centre, qreal radius, qreal degrees) {
    const qreal angle = qDegreesToRadians(degrees);
    // The y axis points down, so the cosine is negated to put 0 degrees at the top; 90 degrees
    // then lies to the right.
    return centre + radius * QPointF(std::sin(angle), -std::cos(angle));
}

QRectF clearOfNumber(const QRectF& line, const Design& design) {
    const QRectF corner = design.numberCorner();
    if (line.bottom() <= corner.top() || line.left() >= corner.right())
        return line;
    // Just the left edge moves, so right-aligned lettering keeps its place. The line has to extend
    // beyond the corner's right edge, or its width would come out negative.
    return line.adjusted(corner.right() - line.left(), 0, 0, 0);
}

QPainterPath box(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath notchedBox(const QRectF& rect, qreal notch) {
    QPainterPath path(rect.topLeft() + QPointF(0, notch));
    qreal start = 270;
    for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}) {
        // Qt counts angles anticlockwise from the right. At the top left corner the arc goes from
        // 270, a notch below the corner, to 360, a notch to its right, and so curves into the box.
        // arcTo also draws the straight edge from the previous arc. The notch may be at most half
        // the shorter side.
        path.arcTo(squareAround(corner, 2 * notch), start, 90);
        start -= 90;
    }
    path.closeSubpath();
    return path;
}

QPainterPath circle(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points) {
    QPolygonF corners;
    for (int i = 0; i < 2 * points; ++i)
        corners << polar(centre, i % 2 ? inner : outer, 180.0 * i / points);
    return closed(corners);
}

QPainterPath wavyRing(QPointF centre, qreal radius, qreal amplitude, int waves, qreal phase) {
    constexpr int kStepsPerWave = 14;
    const int steps = waves * kStepsPerWave;
    QPolygonF points;
    // A whole number of waves makes the end meet the beginning: 18 waves give 252 points, and the
    // next point would equal the first.
    for (int i = 0; i < steps; ++i)
        points << polar(centre, radius + amplitude * std::cos(kTurn * (phase + 1.0 * i / kStepsPerWave)),
                        360.0 * i / steps);
    return closed(points);
}

QPainterPath guilloche(QPointF centre, qreal radius, qreal amplitude, int waves, int strands) {
    QPainterPath path;
    for (int strand = 0; strand < strands; ++strand)
        path.addPath(wavyRing(centre, radius, amplitude, waves, 1.0 * strand / strands));
    return path;
}

QPainterPath braid(const QLineF& line, qreal amplitude, qreal wavelength, int strands) {
    QPainterPath path;
    for (int strand = 0; strand < strands; ++strand) {
        QPolygonF points;
        for (qreal along = 0; along <= line.length(); along += 1.5)
            points << QPointF(along,
                              amplitude * std::sin(kTurn * (along / wavelength + 1.0 * strand / strands)));
        path.addPolygon(points);
    }
    // The braid is built along the x axis from the origin, then turned and moved into place.
    // QLineF measures its angle anticlockwise and QTransform turns clockwise on a y axis that
    // points down, hence the minus: a line straight down has 270, and turning by -270 points the
    // braid down.
    return QTransform::fromTranslate(line.x1(), line.y1()).rotate(-line.angle()).map(path);
}

QBrush metal(const Palette& palette, const QRectF& area) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setStops({{0, mixed(palette.accent, palette.light, 0.75)},
                       {0.5, palette.accent},
                       {1, mixed(palette.accent, Qt::black, 0.16)}});
    return gradient;
}

void gild(QPainter& painter, const QPainterPath& shape, const Palette& palette) {
    painter.fillPath(shape.translated(0.8, 1.3), withAlpha(Qt::black, 0.55));
    // The gradient spans the shape's own bounds, so a small bead gets the full run from light to
    // dark just as a large letter does.
    painter.fillPath(shape, metal(palette, shape.boundingRect()));
}

void paintRosette(QPainter& painter, QPointF centre, qreal radius, const QColor& ink, int value) {
    // Radius and amplitude are chosen so that the teeth end at the given radius: for 41 they run
    // between 37 and 41. The fill hides the inner half of the paper stroke, which leaves a rim of
    // 1.75 outside.
    const QPainterPath seal = wavyRing(centre, radius - 2, 2, 18);
    painter.strokePath(seal, QPen(kPaper, 3.5));
    painter.fillPath(seal, ink);
    // The strands swing between 0.70 and 0.88 of the radius, which keeps them between the inner
    // circle at 0.66 and the teeth.
    painter.strokePath(guilloche(centre, radius * 0.79, radius * 0.09, 12, 4),
                       QPen(withAlpha(kPaper, 0.75), 0.5));
    painter.strokePath(circle(centre, radius * 0.66), QPen(kPaper, 1));
    painter.fillPath(textPath(QString::number(value), {Face::SerifBold, radius * 0.92},
                              squareAround(centre, radius * 1.08)),
                     kPaper);
}

} // namespace quimbrell::content
