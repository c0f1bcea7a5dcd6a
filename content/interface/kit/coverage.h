// How much of each pixel a shape covers: the raw material of shadows, bevels and relief.
#pragma once

#include "content/interface/kit/shapes.h"

#include <QRect>

#include <vector>

namespace quimbrell::content::art {

class Coverage {
public:
    /// `shape` is in pixels; `margin` is the room left around it for blurring.
    Coverage(const Shape& shape, qreal margin);

    [[nodiscard]] const QRect& area() const { return area_; }
    /// From 0 to 1; 0 outside the area.
    [[nodiscard]] float at(int x, int y) const {
        x -= area_.left();
        y -= area_.top();
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : values_[std::size_t(y * width_ + x)];
    }
    /// How steeply the coverage, seen as a height, faces a lamp at the upper left.
    [[nodiscard]] float slope(int x, int y) const {
        return 0.45f * (at(x + 1, y) - at(x - 1, y)) + 0.9f * (at(x, y + 1) - at(x, y - 1));
    }
    [[nodiscard]] Coverage blurred(qreal radius) const;

private:
    QRect area_;
    int width_;
    int height_;
    std::vector<float> values_;
};

} // namespace quimbrell::content::art
