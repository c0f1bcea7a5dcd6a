/*
 * Turns a tree of nodes into a flat list of placed bitmaps and fills in screen pixels. Each node
 * is drawn with a state inherited from its parents (transform, clip, opacity, effects, mask),
 * which enter extends and draw puts back afterwards. Nodes call back into fill, drawBitmap or
 * drawFlattened, and these end in add, which drops what the clip hides. With a wish list the same
 * walk runs as a survey: it notes the pictures that painting would need and leaves rasters and
 * cache alone.
 */
#include "engine/paint/canvas.h"

#include "engine/paint/compositor.h"
#include "engine/paint/conversions.h"
#include "engine/paint/pictures.h"

namespace quimbrell {
namespace {

constexpr int kLargestSide = 8192;
constexpr int kSharpenedPerFrame = 1;
/// A bitmap stretched further than this looks too soft even in motion.
constexpr double kMostStretch = 2.5;

// Measures how long the area's sides become on the screen, so that a turn does not alter the size:
// a width of 100 at scale 1.5, turned by 90 degrees, has m11 = 0 and m12 = 1.5 and still gives
// 150. The clamp asks for at least one pixel, even at scale zero.
QSize pixelSize(Rect area, const QTransform& transform) {
    const auto side = [](double length) { return qRound(std::clamp(length, 1.0, 1.0 * kLargestSide)); };
    return {side(area.width * std::hypot(transform.m11(), transform.m12())),
            side(area.height * std::hypot(transform.m21(), transform.m22()))};
}

// True for flips and quarter turns as well, since these too keep edges along the pixel grid.
bool isUpright(const QTransform& t) {
    return (qFuzzyIsNull(t.m12()) && qFuzzyIsNull(t.m21())) ||
           (qFuzzyIsNull(t.m11()) && qFuzzyIsNull(t.m22()));
}

/// Lays a bitmap of just the right size exactly on the screen's pixels, so that it is copied and not blurred.
QTransform snapped(const QTransform& t) {
    // Reducing each factor to 1, -1 or 0 drops the scale, already contained in the bitmap's size,
    // but keeps flips and quarter turns: 0.998 becomes 1.
    const auto sign = [](double value) { return qFuzzyIsNull(value) ? 0.0 : std::copysign(1.0, value); };
    return {sign(t.m11()), sign(t.m12()),      sign(t.m21()),
            sign(t.m22()), std::round(t.dx()), std::round(t.dy())};
}

QRgb recolored(QRgb pixel, const Node::Effects& effects) {
    if (effects.desaturated)
        pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
    // The tint scales each channel after any greying and leaves alpha alone: 200 under a tint of
    // 128 gives 200 * 128 / 255 = 100.
    const Color tint = effects.tint;
    return qRgba(qRed(pixel) * tint.red / 255, qGreen(pixel) * tint.green / 255,
                 qBlue(pixel) * tint.blue / 255, qAlpha(pixel));
}

QImage recolored(QImage image, const Node::Effects& effects) {
    if (!effects.desaturated && effects.tint == kWhite)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        // The row is read as 32-bit pixels, so the image must have such a format. Asking for a
        // writable line detaches the image, so other holders of the same pixels see no change.
        auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, [&](QRgb pixel) { return recolored(pixel, effects); });
    }
    return image;
}

} // namespace

Canvas::Canvas(Pictures& pictures, BitmapCache& cache, QRect screen, const QTransform& toScreen, Pace pace,
               std::vector<PictureWish>* wishes)
    : pictures_(pictures), cache_(cache), pace_(pace), wishes_(wishes), state_{toScreen, screen} {}

void Canvas::draw(Node& node) {
    // A hidden node is walked only in a survey, and only if it is awaited, so that its pictures
    // can be wished for before it shows.
    const bool ahead = wishes_ && node.awaited();
    if (!node.shown() && !ahead)
        return;
    const State outer = state_;
    state_.ahead |= ahead;
    enter(node);
    if (!state_.clip.isEmpty())
        node.draw(*this);
    state_ = outer;
}

void Canvas::drawChildren(Group& group) {
    for (const auto& child : group.children())
        draw(*child);
}

void Canvas::enter(const Node& node) {
    // The node's own transform applies first, then those of its parents.
    state_.transform = node.transform() * state_.transform;
    state_.opacity *= std::min(node.alpha(), 1.0);
    state_.effects.multiply |= node.effects().multiply;
    state_.effects.desaturated |= node.effects().desaturated;
    // The innermost tint other than white replaces an outer one, whereas multiply and desaturated
    // stay on once set.
    if (node.effects().tint != kWhite)
        state_.effects.tint = node.effects().tint;
    if (node.clip())
        state_.clip &= state_.transform.mapRect(toQt(*node.clip())).toRect();

    const std::optional<Mask>& mask = node.mask();
    // The frame's masks are made side by side with its pictures; until then, nothing is masked.
    if (mask && wishes_ && !pictures_.hasMask(mask->picture)) {
        if (!state_.ahead)
            wishes_->push_back({.picture = mask->picture, .mask = true});
        // The clip stays as wide as it was, so the survey also counts pictures that the mask may
        // later cut away.
        return;
    }
    const QImage image = mask ? pictures_.mask(mask->picture) : QImage();
    if (image.isNull())
        return;
    const Size size = pictures_.size(mask->picture);
    // Read from the last call to the first: mask pixels are scaled to the picture's size, centred
    // on the origin, then scaled, turned and moved. For a picture 200 wide with an image of 100
    // pixels, pixel 50 goes to 100 and then to 0.
    const QTransform placement = QTransform::fromTranslate(mask->offset.x, mask->offset.y)
                                     .rotate(mask->rotation)
                                     .scale(mask->scale.x, mask->scale.y)
                                     .translate(-size.width / 2, -size.height / 2)
                                     .scale(size.width / image.width(), size.height / image.height());
    // The state holds one mask, so an inner mask replaces an outer one, whose bounds still count
    // through the clip.
    state_.mask = {image, placement * state_.transform};
    state_.clip &= state_.mask.transform.mapRect(QRectF(image.rect())).toAlignedRect();
}

void Canvas::fill(Rect area, Color color) {
    if (color.alpha <= 0 || area.empty())
        return;
    QTransform transform = QTransform(area.width, 0, 0, area.height, area.left, area.top) * state_.transform;
    if (isUpright(transform)) {
        // Rounding each edge leaves no seam between neighbours, and a hairline keeps one pixel.
        const QRectF exact = transform.mapRect(QRectF(0, 0, 1, 1));
        // Edges at 10.4 and 20.6 become 10 and 21, and a neighbour that begins at 20.6 begins at
        // 21 too.
        const QPoint corner = exact.topLeft().toPoint();
        const QPoint size = exact.bottomRight().toPoint() - corner;
        transform = QTransform(std::max(size.x(), 1), 0, 0, std::max(size.y(), 1), corner.x(), corner.y());
    }
    add({{}, transform}, recolored(toQt(color).rgba(), state_.effects), {1, 1});
}

// Cached bitmaps are already recoloured, so grey and tint belong to the key. Multiply does not, as
// it is applied only when the list is painted.
std::string Canvas::keyOf(QSize wanted, const std::string& looks) const {
    return looksOf(wanted.width(), wanted.height(), state_.effects.desaturated,
                   toQt(state_.effects.tint).rgb(), looks);
}

std::optional<QSize> Canvas::surveyed(const Raster& raster, Rect area, const std::string& looks) const {
    if (area.empty() || !state_.transform.mapRect(toQt(area)).intersects(state_.clip))
        return std::nullopt;
    const QSize wanted = pixelSize(area, state_.transform);
    // A fluent frame may keep a bitmap of another size; the frame itself decides whether to sharpen it.
    const bool kept = !raster.image.isNull() && raster.effects == state_.effects &&
                      (raster.image.size() == wanted || pace_ == Pace::Fluent);
    if (kept || (!looks.empty() && cache_.has(keyOf(wanted, looks))))
        return std::nullopt;
    return wanted;
}

void Canvas::drawBitmap(Raster& raster, Rect area, const std::string& looks, const Rasteriser& rasterise,
                        const std::string* picture) {
    if (wishes_) {
        if (const auto wanted = picture ? surveyed(raster, area, looks) : std::nullopt)
            wishes_->push_back({*picture, *wanted, state_.ahead});
        return;
    }
    // What lies off the screen gives up its bitmap; on its return the null image makes
    // needsNewBitmap ask for another, which the cache may still hold.
    if (area.empty() || !state_.transform.mapRect(toQt(area)).intersects(state_.clip)) {
        raster = {};
        return;
    }
    const QSize wanted = pixelSize(area, state_.transform);
    const Node::Effects& effects = state_.effects;
    if (needsNewBitmap(raster, wanted)) {
        const auto make = [&] { return recolored(rasterise(wanted), effects); };
        raster.effects = effects;
        raster.image = looks.empty() ? make() : cache_.obtain(keyOf(wanted, looks), make);
    }
    const QSize size = raster.image.size();
    if (size.isEmpty())
        return;
    // Divides by the bitmap's actual size, so that one kept from an earlier size still fills the
    // area.
    const QTransform transform =
        QTransform(area.width / size.width(), 0, 0, area.height / size.height(), area.left, area.top) *
        state_.transform;
    add({raster.image, size == wanted && isUpright(transform) ? snapped(transform) : transform}, 0, size);
}

bool Canvas::needsNewBitmap(Raster& raster, QSize wanted) {
    // Noted before any return, so that the next call can tell whether the wanted size has stopped
    // changing.
    const bool resting = std::exchange(raster.lastWanted, wanted) == wanted;
    if (raster.image.isNull() || raster.effects != state_.effects)
        return true;
    if (raster.image.size() == wanted)
        return false;
    if (pace_ == Pace::Exact)
        return true;
    // A bitmap 40 wide serves up to a wanted width of 100; at 101 it is too soft.
    const bool tooSoft = wanted.width() > kMostStretch * raster.image.width();
    // The count rises only for bitmaps that qualify, so those still in motion do not use up the
    // frame's share. Missing or recoloured bitmaps have returned above and are not limited.
    if ((resting || tooSoft) && sharpened_++ < kSharpenedPerFrame)
        return true;
    unsharp_ = true;
    return false;
}

// Paints the group into one bitmap through an inner canvas that starts with a fresh state. Outer
// opacity, effects and mask then apply to the finished bitmap, so overlapping children fade as
// one.
void Canvas::drawFlattened(Raster& raster, Rect area, const std::string& looks, Group& group) {
    // Divides by the area's sides; surveyed and drawBitmap both turn an empty area away before
    // this is called.
    const auto toBitmap = [&](QSize pixels) {
        return QTransform::fromScale(pixels.width() / area.width, pixels.height() / area.height)
            .translate(-area.left, -area.top);
    };
    if (wishes_) {
        if (const auto wanted = surveyed(raster, area, looks)) {
            // Shares the wish list and takes the wanted size as its screen, so children ask for
            // the sizes they will have inside the bitmap.
            Canvas inner(pictures_, cache_, QRect({}, *wanted), toBitmap(*wanted), Pace::Exact, wishes_);
            inner.state_.ahead = state_.ahead;
            inner.drawChildren(group);
        }
        return;
    }
    drawBitmap(raster, area, looks, [&](QSize pixels) {
        QImage bitmap(pixels, QImage::Format_ARGB32_Premultiplied);
        bitmap.fill(Qt::transparent);
        // Exact, because the bitmap may be kept, and a child stretched for one frame would stay
        // soft in it.
        Canvas inner(pictures_, cache_, bitmap.rect(), toBitmap(pixels), Pace::Exact);
        inner.drawChildren(group);
        paintList(bitmap, {}, bitmap.rect(), inner.list_);
        return bitmap;
    });
}

void Canvas::add(PlacedBitmap bitmap, QRgb fill, QSizeF size) {
    // Rounded outwards and cut to the clip; the compositor both clips to these bounds and repaints
    // by them.
    const QRect bounds = bitmap.transform.mapRect(QRectF({}, size)).toAlignedRect() & state_.clip;
    if (!bounds.isEmpty())
        list_.push_back(
            {std::move(bitmap), fill, state_.mask, bounds, state_.opacity, state_.effects.multiply});
}

} // namespace quimbrell
