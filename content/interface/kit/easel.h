// The surface that one interface picture is painted on, in content units and lit from the upper left.
#pragma once

#include "content/interface/kit/materials.h"
#include "content/interface/kit/shapes.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace quimbrell::content::art {

/// Finds the outline of a game-icons silhouette by its name.
using SilhouetteSource = std::function<Shape(const QString&)>;

class Easel {
public:
    /// A transparent canvas with `density` pixels to the unit.
    Easel(QSizeF size, qreal density, SilhouetteSource silhouettes);

    [[nodiscard]] qreal width() const { return size_.width(); }
    [[nodiscard]] qreal height() const { return size_.height(); }
    [[nodiscard]] QRectF rect(qreal inset = 0) const { return shrunk({{0, 0}, size_}, inset); }
    [[nodiscard]] QPointF centre() const { return rect().center(); }
    [[nodiscard]] Shape all() const { return box(rect()); }
    [[nodiscard]] Shape silhouette(const QString& name, QPointF centre, qreal size) const;

    void fill(const Shape& shape, const QBrush& brush);
    void fill(const Shape& shape, Rgb rgb, qreal alpha = 1) { fill(shape, colour(rgb, alpha)); }
    void stroke(const Shape& shape, qreal width, Rgb rgb, qreal alpha = 1);
    void dashes(const Shape& shape, qreal width, qreal dash, Rgb rgb, qreal alpha = 1);
    void erase(const Shape& shape);

    void cover(const Shape& shape, const Material& material);
    /// Cast metal whose edges are rounded over `depth` units.
    void metal(const Shape& shape, const Metal& metal = kBrass, qreal depth = 1.5);
    /// Metal turned on an upright lathe: each row of the shape is shaded as a circle.
    void lathe(const Shape& shape, const Metal& metal = kBrass);

    /// The shadow of a shape that lies `lift` units above the canvas.
    void shadow(const Shape& shape, qreal lift, qreal alpha = 0.45);
    void haze(const Shape& shape, qreal blur, Rgb rgb, qreal alpha);
    /// Tints the inside of a shape towards its edge; `drop` moves the tint down, as in a recess.
    void vignette(const Shape& shape, qreal reach, Rgb rgb, qreal alpha, qreal drop = 0);
    /// Rounds the edges of what is already painted.
    void bevel(const Shape& shape, qreal depth, qreal strength = 0.5);

    /// Runs `paint` and keeps only what falls inside `shape`.
    void within(const Shape& shape, const std::function<void()>& paint);
    /// Runs `paint` with the origin moved to `origin`, then turned and scaled.
    void at(QPointF origin, qreal degrees, qreal scale, const std::function<void()>& paint);

    [[nodiscard]] QImage finish();

private:
    [[nodiscard]] Shape inPixels(const Shape& shape) const { return painter_.transform().map(shape); }
    [[nodiscard]] qreal inPixels(qreal length) const;
    template <typename Shader>
    void shade(const QRect& area, const Shader& pixelAt);
    void resume(const QTransform& transform);

    QSizeF size_;
    SilhouetteSource silhouettes_;
    QImage image_;
    QPainter painter_;
};

} // namespace quimbrell::content::art
