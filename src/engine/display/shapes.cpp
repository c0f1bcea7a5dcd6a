/*
 * Draws rectangles with optional rounded corners, outline and gradient, filling the canvas
 * directly when the style has none of these and going through the sprite's bitmap otherwise.
 */
#include "engine/display/shapes.h"

#include "engine/paint/canvas.h"
#include "engine/paint/conversions.h"

#include <QPainter>

namespace quimbrell {

Shape::Shape(Stage& stage, Size size, const ShapeStyle& style) : Sprite(stage), style_(style) {
    resize(size);
}

void Shape::resize(Size size) {
    setLooks(size, looksOf("shape", size.width, size.height, toQt(style_.fill).rgba(), style_.radius,
                           toQt(style_.stroke).rgba(), style_.strokeWidth,
                           toQt(style_.fadeTo.value_or(style_.fill)).rgba(),
                           static_cast<int>(style_.fadeDirection)));
}

void Shape::setFill(Color fill) {
    style_.fill = fill;
    // The looks contain the fill, so they are built again even though the size stays the same.
    resize(size());
}

void Shape::draw(Canvas& canvas) {
    const bool plain = style_.radius == 0 && style_.strokeWidth == 0 && !style_.fadeTo;
    if (plain)
        canvas.fill(localBounds(), style_.fill);
    else
        Sprite::draw(canvas);
}

void Shape::paint(QPainter& painter) const {
    const Rect area(0, 0, size().width, size().height);
    const bool down = style_.fadeDirection == ShapeStyle::Direction::Down;
    QLinearGradient fill({0, 0}, toQt(area.point(down ? Anchor::BottomLeft : Anchor::TopRight)));
    // Without a fadeTo both stops hold the fill, and the gradient comes out as one flat colour.
    fill.setStops({{0, toQt(style_.fill)}, {1, toQt(style_.fadeTo.value_or(style_.fill))}});
    painter.setBrush(fill);
    painter.setPen(style_.strokeWidth > 0 ? QPen(toQt(style_.stroke), style_.strokeWidth) : QPen(Qt::NoPen));
    // A pen is centred on its path, so the path moves in by half the stroke: with a stroke of 4
    // and a width of 100 it runs from 2 to 98 and the ink covers 0 to 100.
    painter.drawRoundedRect(toQt(area.grown(-style_.strokeWidth / 2)), style_.radius, style_.radius);
}

} // namespace quimbrell
