/*
 * Makes outlines from numbers, path commands or text, and moves or combines them; each function
 * returns a new shape and leaves its arguments alone. Angles count clockwise from the right
 * because y grows downwards, whereas Qt's arcs count the other way, which is why arc angles are
 * negated or step backwards here. Combining comes in two kinds: adding one path to another keeps
 * both outlines, while `joined` and `cut` compute a true union or difference.
 */
#include "content/interface/kit/shapes.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <QtMath>

#include <sstream>
#include <stdexcept>

namespace quimbrell::content::art {
namespace {

// Qt flattens curves to a fixed tolerance when it combines or strokes them, so that is done magnified.
constexpr qreal kMagnification = 8;

Shape scaled(const Shape& shape, qreal factor) {
    return QTransform::fromScale(factor, factor).map(shape);
}

} // namespace

QPointF polar(QPointF centre, qreal radius, qreal degrees) {
    const qreal angle = qDegreesToRadians(degrees);
    return centre + radius * QPointF(std::cos(angle), std::sin(angle));
}

QRectF around(QPointF centre, qreal width, qreal height) {
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

QRectF shrunk(const QRectF& rect, qreal by) {
    return rect.adjusted(by, by, -by, -by);
}

Shape box(const QRectF& rect, qreal radius) {
    Shape shape;
    shape.addRoundedRect(rect, radius, radius);
    return shape;
}

Shape oval(const QRectF& rect) {
    Shape shape;
    shape.addEllipse(rect);
    return shape;
}

Shape disc(QPointF centre, qreal radius) {
    return oval(around(centre, 2 * radius, 2 * radius));
}

Shape ring(QPointF centre, qreal radius, qreal width) {
    Shape shape = disc(centre, radius + width / 2);
    // Under the default odd-even fill the inner disc becomes a hole. `width` must not exceed twice
    // the radius.
    shape.addPath(disc(centre, radius - width / 2));
    return shape;
}

Shape sector(QPointF centre, qreal radius, qreal fromDegrees, qreal spanDegrees) {
    Shape shape(centre);
    shape.arcTo(around(centre, 2 * radius, 2 * radius), -fromDegrees, -spanDegrees);
    shape.closeSubpath();
    return shape;
}

Shape polygon(std::initializer_list<QPointF> corners) {
    Shape shape;
    shape.addPolygon(QPolygonF(corners));
    shape.closeSubpath();
    return shape;
}

Shape line(QPointF from, QPointF to) {
    Shape shape(from);
    shape.lineTo(to);
    return shape;
}

Shape star(QPointF centre, qreal outer, qreal inner, int points) {
    Shape shape(polar(centre, outer, -90));
    for (int i = 1; i < 2 * points; ++i)
        shape.lineTo(polar(centre, i % 2 ? inner : outer, -90 + 180.0 * i / points));
    shape.closeSubpath();
    return shape;
}

Shape scalloped(QPointF centre, qreal radius, int lobes, qreal depth) {
    Shape shape(polar(centre, radius, 0));
    for (int degrees = 1; degrees < 360; ++degrees) {
        // The wave is 0 at a lobe's tip and 1 in a hollow, so the edge runs between `radius` and
        // `radius - depth`; a whole number of lobes closes it evenly at 360 degrees.
        const qreal wave = (1 - std::cos(qDegreesToRadians(qreal(degrees * lobes)))) / 2;
        shape.lineTo(polar(centre, radius - depth * wave, degrees));
    }
    shape.closeSubpath();
    return shape;
}

Shape notched(const QRectF& rect, qreal radius) {
    Shape shape(rect.topLeft() + QPointF(radius, 0));
    int start = 180;
    for (const QPointF corner : {rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()}) {
        // Each quarter circle is centred on a corner and bites inwards; `arcTo` draws the straight
        // side from the previous one by itself. The radius must be at most half the shorter side,
        // or the bites run into each other.
        shape.arcTo(around(corner, 2 * radius, 2 * radius), start, 90);
        start -= 90;
    }
    shape.closeSubpath();
    return shape;
}

Shape perforated(const QRectF& rect, qreal holeRadius, qreal pitch) {
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    Shape shape(rect.topLeft() + QPointF(holeRadius, 0));
    for (int side = 0; side < 4; ++side) {
        const QLineF edge(corners[side], corners[(side + 1) % 4]);
        // The count is rounded so that the holes divide the side evenly: a side of 96 with a pitch
        // of 10 gets 10 holes, 9.6 apart. The last one falls on the corner and is only a quarter
        // circle, leading into the next side.
        const int holes = qRound(edge.length() / pitch);
        for (int i = 1; i <= holes; ++i)
            shape.arcTo(around(edge.pointAt(qreal(i) / holes), 2 * holeRadius, 2 * holeRadius),
                        180 - 90 * side, i == holes ? 90 : 180);
    }
    shape.closeSubpath();
    return shape;
}

Shape curve(const char* commands) {
    std::istringstream in(commands);
    const auto point = [&in] {
        qreal x = 0, y = 0;
        in >> x >> y;
        return QPointF(x, y);
    };
    Shape shape;
    for (char command = 0; in >> command;) {
        if (command == 'M') {
            shape.moveTo(point());
        } else if (command == 'L') {
            shape.lineTo(point());
        } else if (command == 'Q') {
            // The control point is read into a variable first because C++ does not fix the order
            // in which arguments are evaluated.
            const QPointF control = point();
            shape.quadTo(control, point());
        } else if (command == 'C') {
            const QPointF first = point(), second = point();
            shape.cubicTo(first, second, point());
        } else if (command == 'Z') {
            shape.closeSubpath();
        } else {
            throw std::invalid_argument(std::string("Malformed curve: ") + commands);
        }
    }
    return shape;
}

Shape lettering(const QString& text, QPointF centre, qreal size, Face face, qreal spacing) {
    constexpr qreal kAmpleRoom = 4000;
    const Shape shape = textPath(text, {face, size, spacing / size}, around(centre, kAmpleRoom, size));
    // Centring uses the bounds of the drawn outline, not the baseline, so a single letter sits in
    // the visual middle.
    return shape.translated(centre - shape.boundingRect().center());
}

Shape thick(const Shape& path, qreal width) {
    QPainterPathStroker stroker;
    // The pen is magnified with the path, so the width is right again once the result is scaled
    // back.
    stroker.setWidth(width * kMagnification);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return scaled(stroker.createStroke(scaled(path, kMagnification)), 1 / kMagnification);
}

Shape joined(const Shape& one, const Shape& other) {
    return scaled(scaled(one, kMagnification).united(scaled(other, kMagnification)), 1 / kMagnification);
}

Shape cut(const Shape& shape, const Shape& hole) {
    return scaled(scaled(shape, kMagnification).subtracted(scaled(hole, kMagnification)), 1 / kMagnification);
}

Shape turned(const Shape& shape, QPointF pivot, qreal degrees) {
    // The steps apply from the inside out: pivot to zero, turn, then back to the pivot.
    return QTransform::fromTranslate(pivot.x(), pivot.y()).rotate(degrees).map(shape.translated(-pivot));
}

Shape mirrored(const Shape& shape, qreal axisX) {
    return QTransform(-1, 0, 0, 1, 2 * axisX, 0).map(shape);
}

Shape flipped(const Shape& shape, qreal axisY) {
    return QTransform(1, 0, 0, -1, 0, 2 * axisY).map(shape);
}

Shape paired(const Shape& shape, qreal axisX) {
    Shape both = shape;
    // The copy is added, not merged, so a shape that crosses the axis can show holes under
    // odd-even fill.
    both.addPath(mirrored(shape, axisX));
    return both;
}

Shape inCorners(const Shape& piece, const QRectF& rect) {
    Shape all = paired(piece.translated(rect.topLeft()), rect.center().x());
    // `all` already holds both top corners, so one flip completes the four.
    all.addPath(flipped(all, rect.center().y()));
    return all;
}

} // namespace quimbrell::content::art
