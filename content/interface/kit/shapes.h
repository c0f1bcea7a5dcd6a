// Outlines to paint with: plain geometry, lettering, and ways to combine and move them.
#pragma once

#include "content/painting/canvas.h"
#include "content/painting/lettering.h"

#include <QPainterPath>
#include <QString>

#include <initializer_list>

namespace quimbrell::content::art {

using Shape = QPainterPath;

/// The point `radius` away from `centre`; 0 degrees is to the right and angles grow clockwise.
QPointF polar(QPointF centre, qreal radius, qreal degrees);
QRectF around(QPointF centre, qreal width, qreal height);
QRectF shrunk(const QRectF& rect, qreal by);

Shape box(const QRectF& rect, qreal radius = 0);
Shape oval(const QRectF& rect);
Shape disc(QPointF centre, qreal radius);
Shape ring(QPointF centre, qreal radius, qreal width);
Shape sector(QPointF centre, qreal radius, qreal fromDegrees, qreal spanDegrees);
Shape polygon(std::initializer_list<QPointF> corners);
Shape line(QPointF from, QPointF to);
Shape star(QPointF centre, qreal outer, qreal inner, int points);
/// A disc with a wavy edge, like a seal.
Shape scalloped(QPointF centre, qreal radius, int lobes, qreal depth);
/// A rectangle with a quarter circle bitten out of each corner.
Shape notched(const QRectF& rect, qreal radius);
/// A rectangle with the edge of a postage stamp; the holes lie about `pitch` apart.
Shape perforated(const QRectF& rect, qreal holeRadius, qreal pitch);
/// An outline in SVG's notation, limited to the absolute commands M, L, Q, C and Z.
Shape curve(const char* commands);

/// Text whose ink is centred on `centre`.
Shape lettering(const QString& text, QPointF centre, qreal size, Face face = Face::SerifBold,
                qreal spacing = 0);

/// The area that a round pen of this width covers along `path`.
Shape thick(const Shape& path, qreal width);
Shape joined(const Shape& one, const Shape& other);
Shape cut(const Shape& shape, const Shape& hole);
Shape turned(const Shape& shape, QPointF pivot, qreal degrees);
Shape mirrored(const Shape& shape, qreal axisX);
Shape flipped(const Shape& shape, qreal axisY);
/// `shape` beside its mirror image.
Shape paired(const Shape& shape, qreal axisX);
/// A piece drawn for a top left corner at the origin, mirrored into all four corners of `rect`.
Shape inCorners(const Shape& piece, const QRectF& rect);

} // namespace quimbrell::content::art
