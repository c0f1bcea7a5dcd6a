// A picture to paint on, and the treatments that stamps and interface art share.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace quimbrell::content {

/// A transparent picture of `size` units at `scale` pixels a unit, with a smoothing painter that has no pen.
class Canvas {
public:
    Canvas(QSizeF size, qreal scale);

    QPainter& painter() { return painter_; }
    /// Ends the painting and gives up the picture.
    QImage finish();

private:
    QImage image_;
    QPainter painter_;
};

/// The path scaled to touch the box from inside, and centred in it.
QPainterPath fitted(const QPainterPath& path, const QRectF& box);
QColor withAlpha(QColor colour, qreal alpha);
QColor mixed(const QColor& from, const QColor& to, qreal share);

// These take and give premultiplied 32-bit pictures.

/// Speckles the picture like printed paper, by up to `amount` (0.035 is usual); one seed gives one pattern.
void addGrain(QImage& image, qreal amount, quint32 seed = 1);
/// Close to a Gaussian blur with a deviation of `radius` pixels.
QImage blurred(QImage image, int radius);
/// The picture's shape in one colour.
QImage tinted(QImage image, const QColor& colour);

} // namespace quimbrell::content
