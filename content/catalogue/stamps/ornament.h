// The shapes and finishes that several styles use.
#pragma once

#include "content/catalogue/stamps/design.h"
#include "content/painting/canvas.h"
#include "content/painting/lettering.h"

namespace quimbrell::content {

/// The room between two inscriptions that share a line.
constexpr qreal kWordGap = 24;

QRectF inset(const QRectF& rect, qreal by);
QRectF squareAround(QPointF centre, qreal side);
/// The size in pixels of an area of a stamp.
QSize pixelsOf(const QRectF& area);
/// Clockwise from straight up.
QPointF polar(QPointF centre, qreal radius, qreal degrees);

/// The part of a line of lettering that lies right of the number's corner, when the line reaches down into
/// it; otherwise the whole line.
QRectF clearOfNumber(const QRectF& line, const Design& design);

QPainterPath box(const QRectF& rect);
/// A rectangle with a quarter circle cut from each corner.
QPainterPath notchedBox(const QRectF& rect, qreal notch);
QPainterPath circle(QPointF centre, qreal radius);
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points);
/// `phase` is a share of one wave.
QPainterPath wavyRing(QPointF centre, qreal radius, qreal amplitude, int waves, qreal phase = 0);
/// Interlaced wavy rings, as on a banknote; to be stroked.
QPainterPath guilloche(QPointF centre, qreal radius, qreal amplitude, int waves, int strands);
/// Interlaced sines along a line; to be stroked.
QPainterPath braid(const QLineF& line, qreal amplitude, qreal wavelength, int strands);

/// Polished metal of the palette's accent, lit from above, across the given area.
QBrush metal(const Palette& palette, const QRectF& area);
/// Fills the shape with metal over a small shadow.
void gild(QPainter& painter, const QPainterPath& shape, const Palette& palette);
/// The face value on a toothed seal.
void paintRosette(QPainter& painter, QPointF centre, qreal radius, const QColor& ink, int value);

} // namespace quimbrell::content
