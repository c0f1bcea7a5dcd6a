// One frame as a flat list of bitmaps and fills in screen pixels: cheap to compare, and safe to paint on any
// thread.
#pragma once

#include <QImage>
#include <QTransform>

#include <vector>

namespace quimbrell {

struct PlacedBitmap {
    QImage image;
    QTransform transform; ///< from the image's pixels to the screen's

    bool operator==(const PlacedBitmap& other) const {
        return image.cacheKey() == other.image.cacheKey() && transform == other.transform;
    }
};

struct DrawOp {
    PlacedBitmap bitmap; ///< without an image, the unit square is filled with `fill`
    QRgb fill = 0;
    PlacedBitmap mask;
    QRect bounds; ///< all that it may touch, already clipped
    double opacity = 1;
    bool multiply = false;

    bool operator==(const DrawOp&) const = default;
};

using DisplayList = std::vector<DrawOp>;

} // namespace quimbrell
