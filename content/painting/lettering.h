// Text as outlines, which look the same at any scale and on any machine.
#pragma once

#include <QPainterPath>
#include <QString>

namespace quimbrell::content {

enum class Face { Serif, SerifBold, SerifBoldItalic, Sans, SansBold, NarrowBold };

struct Lettering {
    Face face = Face::SerifBold;
    /// The em, in units.
    qreal size = 30;
    /// Extra room between letters, as a share of the em.
    qreal spacing = 0;
};

/// One line with its capitals centred on the box's middle, made smaller if it is wider than the box.
QPainterPath textPath(const QString& text, const Lettering& lettering, const QRectF& box,
                      Qt::Alignment alignment = Qt::AlignHCenter);

enum class Arc { Top, Bottom };

/// One upright line along the top or bottom of a circle that runs through the middle of its capitals, made
/// smaller if it would span more than `maxDegrees`.
QPainterPath arcTextPath(const QString& text, const Lettering& lettering, QPointF centre, qreal radius,
                         Arc arc, qreal maxDegrees = 160);

} // namespace quimbrell::content
