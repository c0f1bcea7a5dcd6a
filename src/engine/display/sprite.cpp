/*
 * Gives the canvas a sprite's looks, bounds and a callback that paints the bitmap at the pixel
 * size asked for.
 */
#include "engine/display/sprite.h"

#include "engine/display/stage.h"
#include "engine/paint/canvas.h"

#include <QPainter>

namespace quimbrell {

Sprite::Sprite(Stage& stage) : Node(stage), raster_(std::make_unique<Raster>()) {}

Sprite::~Sprite() = default;

Sprite& Sprite::setAnchor(Anchor anchor) {
    anchor_ = anchor;
    invalidate();
    return *this;
}

Rect Sprite::localBounds() const {
    // The anchor becomes the origin: a 100 by 40 sprite anchored at its centre spans -50 to 50 and
    // -20 to 20.
    const Point origin = Rect(0, 0, size_.width, size_.height).point(anchor_);
    return {-origin.x, -origin.y, size_.width, size_.height};
}

void Sprite::setLooks(Size size, std::string looks) {
    size_ = size;
    looks_ = std::move(looks);
    *raster_ = {};
    invalidate();
    // Makes the next frame look for pictures to decode before it is painted.
    stage().expectNewLooks();
}

void Sprite::draw(Canvas& canvas) {
    canvas.drawBitmap(
        *raster_, localBounds(), looks_, [this](QSize pixels) { return rasterise(pixels); }, scaledPicture());
}

void Sprite::paint(QPainter&) const {}

QImage Sprite::rasterise(QSize pixels) const {
    QImage bitmap(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels.
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // paint() works in the sprite's own units: 200 pixels for a width of 100 scale by 2.
    painter.scale(pixels.width() / size_.width, pixels.height() / size_.height);
    paint(painter);
    return bitmap;
}

} // namespace quimbrell
