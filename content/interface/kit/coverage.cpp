/*
 * Rasterises a shape into a grid of coverage values and blurs that grid. The blur works on rows
 * alone and swaps rows with columns as it goes, so it is applied in pairs.
 */
#include "content/interface/kit/coverage.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

namespace quimbrell::content::art {
namespace {

/// Averages each row over a sliding window and writes it as a column, so that two calls blur both ways.
std::vector<float> blurRowsAndTranspose(const std::vector<float>& values, int width, int height, int reach) {
    // The running sum holds the values from x - reach to x + reach, whatever the reach costs
    // nothing extra. Starting at -reach fills the window before the first write. Values beyond the
    // row count as 0 but still share the divisor, so coverage fades at the border.
    std::vector<float> result(values.size());
    for (int y = 0; y < height; ++y) {
        const float* row = values.data() + y * width;
        float sum = 0;
        for (int x = -reach; x < width; ++x) {
            if (x + reach < width)
                sum += row[x + reach];
            if (x > reach)
                sum -= row[x - reach - 1];
            if (x >= 0)
                result[std::size_t(x * height + y)] = sum / float(2 * reach + 1);
        }
    }
    return result;
}

} // namespace

// The area grows by the margin and 3 more pixels on each side, then rounds outwards to whole
// pixels.
Coverage::Coverage(const Shape& shape, qreal margin)
    : area_(shrunk(shape.boundingRect(), -margin - 3).toAlignedRect()), width_(area_.width()),
      height_(area_.height()) {
    QImage image(area_.size(), QImage::Format_Alpha8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape.translated(-area_.topLeft()), Qt::black);
    painter.end();

    values_.reserve(std::size_t(width_ * height_));
    for (int y = 0; y < height_; ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < width_; ++x)
            values_.push_back(row[x] / 255.f);
    }
}

Coverage Coverage::blurred(qreal radius) const {
    // Two box blurs are close enough to a bell curve.
    const int reach = std::max(1, qRound(radius / 2));
    Coverage result = *this;
    for (int pass = 0; pass < 2; ++pass)
        result.values_ = blurRowsAndTranspose(blurRowsAndTranspose(result.values_, width_, height_, reach),
                                              height_, width_, reach);
    return result;
}

} // namespace quimbrell::content::art
