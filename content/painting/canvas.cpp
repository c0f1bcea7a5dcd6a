/*
 * Paints in units on a picture of pixels and treats finished pictures with grain, blur and tint. A
 * Canvas joins an image to a painter scaled to the caller's units, and finish() must come last, as
 * it detaches the painter and moves the image out. The picture treatments work on premultiplied
 * 32-bit pixels, where no colour channel may exceed alpha. They take their image by value and
 * return it, except addGrain, which changes it in place.
 */
#include "content/painting/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <span>

namespace quimbrell::content {
namespace {

/// Box-blurs the rows and writes them as columns, so that two calls cover both directions.
QImage blurRowsTransposed(const QImage& image, int radius) {
    // Width and height are swapped, as each row becomes a column.
    QImage result(image.height(), image.width(), image.format());
    auto* target = reinterpret_cast<QRgb*>(result.bits());
    const int width = image.width();
    const int height = image.height();
    const float share = 1.0f / static_cast<float>(2 * radius + 1);
    const auto mean = [share](int sum) { return static_cast<int>(static_cast<float>(sum) * share + 0.5f); };
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::array<int, 4> sum{};
        const auto add = [&](int x, int sign) {
            // Beyond either end the edge pixel is repeated, so the border does not darken.
            const QRgb pixel = row[std::clamp(x, 0, width - 1)];
            sum = {sum[0] + sign * qRed(pixel), sum[1] + sign * qGreen(pixel), sum[2] + sign * qBlue(pixel),
                   sum[3] + sign * qAlpha(pixel)};
        };
        // Loads all but the last pixel of the first window. With radius 2 it adds -2 to 1; the
        // loop then adds 2, writes the mean of five and drops -2, so the cost per pixel does not
        // depend on the radius.
        for (int x = -radius; x < radius; ++x)
            add(x, 1);
        for (int x = 0; x < width; ++x) {
            add(x + radius, 1);
            // The plain index holds because 32-bit rows have no padding, and a row of the result
            // is `height` pixels long.
            target[x * height + y] = qRgba(mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3]));
            add(x - radius, -1);
        }
    }
    return result;
}

} // namespace

// Pixel sizes are rounded: 428.25 units at scale 2 become 857 pixels. The image is declared before
// the painter, so it is also destroyed after it, as an active painter requires.
Canvas::Canvas(QSizeF size, qreal scale)
    : image_((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::transparent);
    painter_.begin(&image_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter_.setPen(Qt::NoPen);
    painter_.scale(scale, scale);
}

QImage Canvas::finish() {
    // The painter must release the image before it is moved away.
    painter_.end();
    return std::move(image_);
}

QPainterPath fitted(const QPainterPath& path, const QRectF& box) {
    const QRectF bounds = path.boundingRect();
    // The smaller ratio keeps the proportions: a 20 by 10 path in a 100 by 100 box grows five
    // times, to 100 by 50. The path needs a width and a height above zero, since both are
    // divisors.
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    return QTransform::fromTranslate(box.center().x(), box.center().y())
        .scale(scale, scale)
        .translate(-bounds.center().x(), -bounds.center().y())
        .map(path);
}

QColor withAlpha(QColor colour, qreal alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QColor mixed(const QColor& from, const QColor& to, qreal share) {
    const auto mix = [share](float a, float b) { return std::lerp(a, b, static_cast<float>(share)); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

void addGrain(QImage& image, qreal amount, quint32 seed) {
    std::minstd_rand random(seed);
    const int reach = qRound(amount * 255);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        const int alpha = qAlpha(pixel);
        // Nine random bits give -256 to 255, scaled to the reach and the pixel's alpha. An amount
        // of 0.035 makes a reach of 9, so an opaque pixel shifts by -9 to 8 and a clear one stays
        // clear. One shift serves all three channels, so the grain does not tint.
        const int shift = (static_cast<int>(random() >> 8 & 511) - 256) * reach * alpha / (256 * 255);
        // The upper limit is alpha and not 255, which keeps the pixel validly premultiplied.
        const auto shifted = [&](int channel) { return std::clamp(channel + shift, 0, alpha); };
        pixel = qRgba(shifted(qRed(pixel)), shifted(qGreen(pixel)), shifted(qBlue(pixel)), alpha);
    }
}

QImage blurred(QImage image, int radius) {
    // Each call turns the picture, so the number of passes must be even. Six make three box blurs
    // each way, whose joint variance is radius * (radius + 1), a deviation of about 4.5 for radius
    // 4.
    for (int pass = 0; pass < 6; ++pass)
        image = blurRowsTransposed(image, radius);
    return image;
}

QImage tinted(QImage image, const QColor& colour) {
    QPainter painter(&image);
    // SourceIn keeps the picture's alpha and replaces its colour; a translucent `colour` thins the
    // result further.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    return image;
}

} // namespace quimbrell::content
