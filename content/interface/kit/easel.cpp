/*
 * Paints shapes onto an image, either through QPainter or pixel by pixel. The shaded effects map a
 * shape to device pixels, measure its coverage there, blur that for a sense of height, and hand
 * `shade` a function that colours each pixel. The painter's current transform is the shared state:
 * it converts shapes and lengths alike, so effects keep their proportions inside `at`. After
 * `finish` the painter is closed, and drawing needs `resume` first.
 */
#include "content/interface/kit/easel.h"

#include "content/interface/kit/coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quimbrell::content::art {
namespace {

// Premultiplied to match the format of the images it is written into. Brightness above 1 is capped
// per channel, and alpha outside 0 to 1 is clamped, which lets callers pass rough sums.
QRgb pixel(Rgb rgb, qreal alpha, qreal brightness = 1) {
    const auto channel = [brightness](int value) { return std::min(255, int(value * brightness)); };
    return qPremultiply(qRgba(channel(qRed(rgb)), channel(qGreen(rgb)), channel(qBlue(rgb)),
                              int(255 * std::clamp(alpha, 0.0, 1.0) + 0.5)));
}

/// The metal's colour from full shadow (-1) to full highlight (1).
Rgb lit(const Metal& metal, qreal light) {
    return mix(metal.body, light < 0 ? metal.dark : metal.light, std::min(1.0, std::abs(light)));
}

/// What a polished cylinder mirrors, from its left edge (0) to its right edge (1).
qreal reflection(qreal across) {
    static constexpr std::array kBands{-0.6, 0.15, 0.95, 0.8, 0.3, 0.15, 0.0, -0.25, -0.55, -0.05, -0.7};
    // The clamp to 0.999 keeps band + 1 inside the array. At 0.25 the position is 2.5, halfway
    // between 0.95 and 0.8, which gives 0.875.
    const qreal position = std::clamp(across, 0.0, 0.999) * (kBands.size() - 1);
    const auto band = std::size_t(position);
    return std::lerp(kBands[band], kBands[band + 1], position - qreal(band));
}

} // namespace

Easel::Easel(QSizeF size, qreal density, SilhouetteSource silhouettes)
    : size_(size), silhouettes_(std::move(silhouettes)),
      image_((size * density).toSize(), QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::transparent);
    resume(QTransform::fromScale(density, density));
}

// A painter that begins anew has lost its settings, so antialiasing and the transform are set
// again here.
void Easel::resume(const QTransform& transform) {
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setTransform(transform);
}

QImage Easel::finish() {
    painter_.end();
    return image_;
}

Shape Easel::silhouette(const QString& name, QPointF centre, qreal size) const {
    return fitted(silhouettes_(name), around(centre, size, size));
}

qreal Easel::inPixels(qreal length) const {
    // The determinant is the factor for areas, so its root is the one for lengths: 2 at double
    // density, whatever the rotation.
    return length * std::sqrt(std::abs(painter_.transform().determinant()));
}

template <typename Shader>
void Easel::shade(const QRect& area, const Shader& pixelAt) {
    // Clipping to the image saves work on hidden pixels, while `pixelAt` still gets coordinates of
    // the whole canvas.
    const QRect visible = area & image_.rect();
    QImage patch(visible.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < patch.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(patch.scanLine(y));
        for (int x = 0; x < patch.width(); ++x)
            row[x] = pixelAt(visible.left() + x, visible.top() + y);
    }
    painter_.save();
    // The patch is already in device pixels; with the transform left on, it would be scaled and
    // moved a second time.
    painter_.resetTransform();
    painter_.drawImage(visible.topLeft(), patch);
    painter_.restore();
}

void Easel::fill(const Shape& shape, const QBrush& brush) {
    painter_.fillPath(shape, brush);
}

void Easel::stroke(const Shape& shape, qreal width, Rgb rgb, qreal alpha) {
    painter_.strokePath(shape, QPen(colour(rgb, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Easel::dashes(const Shape& shape, qreal width, qreal dash, Rgb rgb, qreal alpha) {
    QPen pen(colour(rgb, alpha), width, Qt::SolidLine, Qt::FlatCap);
    // Qt counts dash patterns in pen widths. A dash of 6 with a width of 2 becomes 3 on and 2.1
    // off. Flat caps keep the dashes from growing into the gaps.
    pen.setDashPattern({dash / width, 0.7 * dash / width});
    painter_.strokePath(shape, pen);
}

void Easel::erase(const Shape& shape) {
    // This mode removes what lies under the shape, in proportion to its coverage. The normal mode
    // must come back, or later painting would erase too.
    painter_.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter_.fillPath(shape, Qt::black);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Easel::cover(const Shape& shape, const Material& material) {
    const Coverage mask(inPixels(shape), 0);
    const QRect area = mask.area();
    // Turns pixels back into content units, so the grain keeps its size at any density.
    const qreal unit = 1 / inPixels(1);
    shade(area, [&](int x, int y) -> QRgb {
        const float covered = mask.at(x, y);
        if (covered == 0)
            return 0;
        const Rgb base = mix(material.top, material.bottom, qreal(y - area.top()) / area.height());
        return pixel(base, covered, grainAt(material.grain, x * unit, y * unit));
    });
}

void Easel::metal(const Shape& shape, const Metal& metal, qreal depth) {
    // At least 2 pixels, so that thin metal still gets a visible edge.
    const qreal reach = std::max(2.0, inPixels(depth));
    const Coverage mask(inPixels(shape), reach);
    const Coverage relief = mask.blurred(reach);
    const QRect area = mask.area();
    shade(area, [&](int x, int y) -> QRgb {
        const float covered = mask.at(x, y);
        if (covered == 0)
            return 0;
        const qreal diagonal =
            0.35 * (x - area.left()) / area.width() + 0.65 * (y - area.top()) / area.height();
        const qreal sheen = 0.3 - 0.4 * diagonal + 0.2 * std::sin(diagonal * 11);
        const qreal edge = 0.45 * (1 - relief.at(x, y));
        // The light adds a broad diagonal sheen, a darkening where the blurred coverage drops near
        // the edge, and the slope of the relief. A wider blur has gentler slopes, so multiplying
        // by `reach` keeps the edge equally strong at every depth.
        return pixel(lit(metal, sheen - edge + 0.62 * reach * relief.slope(x, y)), covered);
    });
}

void Easel::lathe(const Shape& shape, const Metal& metal) {
    const Coverage mask(inPixels(shape), 3);
    const Coverage relief = mask.blurred(3);
    const QRect area = mask.area();
    // Adds up the coverage of each row to get its width. The small start value avoids a division
    // by zero in empty rows.
    std::vector<qreal> rowWidths(std::size_t(area.height()), 0.001);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            rowWidths[std::size_t(y - area.top())] += mask.at(x, y);
    const qreal axis = QRectF(area).center().x();
    shade(area, [&](int x, int y) {
        // Assumes a shape symmetrical about an upright axis. In a row 40 pixels wide, a pixel 10
        // to the left of the axis gives 0.25.
        const qreal across = 0.5 + (x - axis) / rowWidths[std::size_t(y - area.top())];
        return pixel(lit(metal, reflection(across) + 1.3 * relief.slope(x, y)), mask.at(x, y));
    });
}

void Easel::haze(const Shape& shape, qreal blur, Rgb rgb, qreal alpha) {
    const Coverage soft = Coverage(inPixels(shape), inPixels(blur)).blurred(inPixels(blur));
    shade(soft.area(), [&](int x, int y) { return pixel(rgb, alpha * soft.at(x, y)); });
}

void Easel::shadow(const Shape& shape, qreal lift, qreal alpha) {
    // The offset is down and to the right, away from the lamp. A lift of 5 moves the shadow by 1
    // and 3.5 and blurs it over 6.5.
    haze(shape.translated(0.2 * lift, 0.7 * lift), 1.3 * lift, kSoot, alpha);
}

void Easel::vignette(const Shape& shape, qreal reach, Rgb rgb, qreal alpha, qreal drop) {
    const Coverage mask(inPixels(shape), inPixels(reach));
    const Coverage soft = mask.blurred(inPixels(reach));
    const int shift = qRound(inPixels(drop));
    // At a straight edge the blurred coverage is about a half, so the factor 2 brings the tint
    // there to about `alpha`. Reading the blur `shift` rows higher moves the tint down.
    shade(mask.area(),
          [&](int x, int y) { return pixel(rgb, 2 * alpha * mask.at(x, y) * (1 - soft.at(x, y - shift))); });
}

void Easel::bevel(const Shape& shape, qreal depth, qreal strength) {
    const qreal reach = std::max(2.0, inPixels(depth));
    const Coverage mask(inPixels(shape), reach);
    const Coverage relief = mask.blurred(reach);
    shade(mask.area(), [&](int x, int y) {
        // Slopes facing the lamp get a cream tint and the others soot. Flat parts have no slope
        // and keep their paint untouched.
        const qreal light = 0.6 * strength * reach * relief.slope(x, y) * mask.at(x, y);
        return light > 0 ? pixel(0xfff4dc, 0.7 * light) : pixel(kSoot, -light);
    });
}

void Easel::within(const Shape& shape, const std::function<void()>& paint) {
    // QPainter's own clipping has jagged edges, so the strokes go on a sheet of their own that is then
    // masked.
    const QTransform transform = painter_.transform();
    // The picture so far is set aside in a local variable, so calls can nest. `finish` has to run
    // before `image_` is replaced, as the painter is still open on it.
    QImage below = finish();
    image_ = QImage(below.size(), below.format());
    image_.fill(Qt::transparent);
    resume(transform);
    paint();
    QBrush sheet(finish());
    // The sheet is in pixels but a brush follows the painter's transform; the inverse cancels
    // that, so the strokes land where they were painted.
    sheet.setTransform(transform.inverted());
    image_ = std::move(below);
    resume(transform);
    painter_.fillPath(shape, sheet);
}

void Easel::at(QPointF origin, qreal degrees, qreal scale, const std::function<void()>& paint) {
    // Restoring the saved transform, instead of undoing the steps, brings back exactly the state
    // before and lets calls nest.
    const QTransform before = painter_.transform();
    painter_.translate(origin);
    painter_.rotate(degrees);
    painter_.scale(scale, scale);
    paint();
    painter_.setTransform(before);
}

} // namespace quimbrell::content::art
