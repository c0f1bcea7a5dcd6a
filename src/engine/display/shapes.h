// Rectangles, rounded rectangles, circles, lines and gradients, and the invisible zone that takes touches.
#pragma once

#include "engine/display/sprite.h"

namespace quimbrell {

struct ShapeStyle {
    enum class Direction { Down, Right };

    Color fill = kClear;
    double radius = 0; ///< of the corners
    Color stroke = kClear;
    double strokeWidth = 0;
    std::optional<Color> fadeTo; ///< makes the fill a gradient
    Direction fadeDirection = Direction::Down;
};

/// With a clear fill and no stroke it shows nothing and can still be touched.
class Shape : public Sprite {
public:
    Shape(Stage& stage, Size size, const ShapeStyle& style);

    void resize(Size size);
    void setFill(Color fill);

    void draw(Canvas& canvas) override;

protected:
    void paint(QPainter& painter) const override;

private:
    ShapeStyle style_;
};

} // namespace quimbrell
