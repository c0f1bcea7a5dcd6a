/*
 * Paints display lists into images and, from one update to the next, repaints only the parts whose
 * operations changed. An update compares the new list with the last one, turns masked bitmaps into
 * plain sheets, brings the backdrop of unmoved operations up to date, and paints the remaining
 * ones over it. Sheets and backdrop live on between updates, so the order of these steps matters.
 * Large areas are split into bands of rows for the thread pool, and the caller waits for all of
 * them before it goes on.
 */
#include "engine/paint/compositor.h"

#include <QPainter>
#include <QSemaphore>

#include <numeric>

namespace quimbrell {
namespace {

constexpr int kMostBands = 8;
constexpr int kPixelsPerBand = 120'000;
/// Beyond this many changes, sorting out which overlap costs more than it may save.
constexpr std::size_t kMostParts = 64;

void paintShape(QPainter& painter, QPoint origin, const PlacedBitmap& bitmap, QRgb fill) {
    // Moves screen coordinates to those of the sheet, whose first pixel is at `origin`.
    painter.setTransform(bitmap.transform * QTransform::fromTranslate(-origin.x(), -origin.y()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Smooth edges double the cost of a turned bitmap, and one with a clear rim does not need them.
    painter.setRenderHint(QPainter::Antialiasing,
                          bitmap.transform.isRotating() && !bitmap.image.hasAlphaChannel());
    // A null image marks a plain fill, whose transform stretches the unit square to its area.
    if (bitmap.image.isNull())
        painter.fillRect(QRectF(0, 0, 1, 1), QColor::fromRgba(fill));
    else
        painter.drawImage(QPointF(), bitmap.image);
}

QImage paintAlone(QRect area, const PlacedBitmap& bitmap, QRgb fill) {
    QImage sheet(area.size(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    paintShape(painter, area.topLeft(), bitmap, fill);
    return sheet;
}

/// Paints the bitmap through its mask over `sheet`, whose top left pixel lies at `origin` of the screen.
void paintMasked(QImage& sheet, QPoint origin, const DrawOp& op) {
    sheet.fill(Qt::transparent);
    {
        // This painter must end before the next one begins, since an image takes only one active
        // painter at a time.
        QPainter painter(&sheet);
        paintShape(painter, origin, op.bitmap, op.fill);
    }
    QPainter painter(&sheet);
    // Keeps what is painted only as far as the mask is opaque. The mask is laid on a clear sheet
    // of the full size, so everything outside it is erased too.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(QPoint(), paintAlone({origin, sheet.size()}, op.mask, 0));
}

PlacedBitmap masked(const DrawOp& op, QRect area) {
    QImage sheet(area.size(), QImage::Format_ARGB32_Premultiplied);
    paintMasked(sheet, area.topLeft(), op);
    return {sheet, QTransform::fromTranslate(area.x(), area.y())};
}

long long areaOf(QRect area) {
    return 1LL * area.width() * area.height();
}

/// By the pixels that painting `area` touches, however many layers deep: a small pile of thirty copies is
/// as much work as a whole screen.
int bandsFor(QRect area, std::span<const DrawOp> list) {
    const long long painted =
        std::accumulate(list.begin(), list.end(), 0LL,
                        [&](long long sum, const DrawOp& op) { return sum + areaOf(op.bounds & area); });
    // Rounds down: 300,000 painted pixels give 2 bands, fewer than 240,000 give one, and 960,000
    // or more give 8.
    return static_cast<int>(std::clamp(painted / kPixelsPerBand, 1LL, 1LL * kMostBands));
}

/// The rows [top, top + height) of `image`, whose pixels lie at `bits`, sharing them.
QImage rowsOf(const QImage& image, uchar* bits, int top, int height) {
    // The new image does not own its pixels, so `image` must outlive it and must not reallocate
    // them meanwhile.
    return QImage(bits + top * image.bytesPerLine(), image.width(), height, image.bytesPerLine(),
                  image.format());
}

/// Whether two masked bitmaps make the same sheet, whatever their opacity.
bool sameSheet(const DrawOp& one, const DrawOp& other) {
    // Opacity and multiply are left out because they apply only when the sheet is laid down; a
    // masked bitmap that merely fades keeps its sheet.
    return one.bitmap == other.bitmap && one.fill == other.fill && one.mask == other.mask &&
           one.bounds == other.bounds;
}

bool hides(const DrawOp& op, QRect area) {
    const bool opaque =
        op.bitmap.image.isNull() ? qAlpha(op.fill) == 255 : !op.bitmap.image.hasAlphaChannel();
    // For a turned shape the bounds are only the enclosing box, which does not prove that every
    // pixel is covered.
    return opaque && op.opacity >= 1 && !op.multiply && op.mask.image.isNull() &&
           op.bitmap.transform.type() <= QTransform::TxTranslate && op.bounds.contains(area);
}

/// Paints `list` over `beneath`, or over black without it, in the part `area` of the screen.
void paintBand(QImage band, QPoint origin, QRect area, std::span<const DrawOp> list, const QImage* beneath) {
    // Searching from the end finds the topmost operation that covers the area; nothing beneath it
    // can show.
    const auto cover =
        std::find_if(list.rbegin(), list.rend(), [&](const DrawOp& op) { return hides(op, area); });
    if (cover != list.rend())
        list = {std::prev(cover.base()), list.end()};
    else if (beneath)
        QPainter(&band).drawImage(area.translated(-origin), *beneath, area);
    else
        QPainter(&band).fillRect(area.translated(-origin), Qt::black);
    paintList(band, origin, area, list);
}

std::size_t commonStart(std::span<const DrawOp> one, std::span<const DrawOp> other) {
    return std::ranges::mismatch(one, other).in1 - one.begin();
}

/// Joins the parts that overlap, so that no pixel is painted twice, and keeps those apart that lie apart: a
/// fading strip at the top and a fading edge at the bottom need not repaint all that lies between them.
std::vector<QRect> joined(std::vector<QRect> parts) {
    if (parts.size() > kMostParts)
        return {std::accumulate(parts.begin(), parts.end(), QRect(), std::bit_or<>())};
    // Ends because each join removes a part. The result has no two parts that overlap.
    for (std::size_t i = 0; i < parts.size();) {
        const auto overlapping = std::find_if(parts.begin() + i + 1, parts.end(),
                                              [&](QRect part) { return part.intersects(parts[i]); });
        if (overlapping == parts.end()) {
            ++i;
            continue;
        }
        // The grown part may now overlap one that came before it.
        parts[i] |= *overlapping;
        parts.erase(overlapping);
        i = 0;
    }
    return parts;
}

std::vector<QRect> difference(std::span<const DrawOp> before, std::span<const DrawOp> after) {
    // Dropping the equal tail first keeps an insertion from shifting all that follows. From A B C
    // to A X B C, only A and A X are left to compare, and only X counts as changed.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    std::vector<QRect> changed;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i])
            continue;
        // Both bounds are needed: the old place must be uncovered and the new one painted.
        for (const std::span<const DrawOp> list : {before, after})
            if (i < list.size() && !list[i].bounds.isEmpty())
                changed.push_back(list[i].bounds);
    }
    return joined(std::move(changed));
}

} // namespace

void paintList(QImage& target, QPoint origin, QRect area, std::span<const DrawOp> list) {
    QPainter painter(&target);
    for (const DrawOp& op : list) {
        const QRect part = op.bounds & area;
        if (part.isEmpty())
            continue;
        // The clip is read in the painter's current coordinates, which would still be those of the
        // operation before.
        painter.resetTransform();
        painter.setClipRect(part.translated(-origin));
        painter.setOpacity(op.opacity);
        painter.setCompositionMode(op.multiply ? QPainter::CompositionMode_Multiply
                                               : QPainter::CompositionMode_SourceOver);
        // Only the visible part goes through the mask, and the opacity and mode set above then
        // apply to the finished sheet.
        paintShape(painter, origin, op.mask.image.isNull() ? op.bitmap : masked(op, part), op.fill);
    }
}

// Works in three passes: match each masked operation with a sheet of the last update, paint the
// missing ones in the pool, then put the sheets in place. The vector holds one sheet per masked
// operation, in list order, which lets the last pass walk both in step.
DisplayList Compositor::unmasked(const DisplayList& list) {
    std::vector<MaskedSheet> sheets;
    std::vector<std::size_t> fresh;
    DisplayList result = list;
    for (DrawOp& op : result) {
        if (op.mask.image.isNull())
            continue;
        const auto kept =
            std::ranges::find_if(sheets_, [&](const MaskedSheet& made) { return sameSheet(made.op, op); });
        if (kept == sheets_.end())
            fresh.push_back(sheets.size());
        sheets.push_back({op, kept == sheets_.end() ? PlacedBitmap() : kept->sheet});
    }
    // Side by side, and a large one in bands as the frame itself would be.
    QSemaphore finished;
    int jobs = 0;
    // Jobs start only now that `sheets` has stopped growing, since they hold references into it.
    for (const std::size_t index : fresh) {
        const DrawOp& op = sheets[index].op;
        QImage& sheet = sheets[index].sheet.image;
        sheet = QImage(op.bounds.size(), QImage::Format_ARGB32_Premultiplied);
        sheets[index].sheet.transform = QTransform::fromTranslate(op.bounds.x(), op.bounds.y());
        const int bands = bandsFor(op.bounds, std::span(&op, 1));
        for (int band = 0; band < bands; ++band, ++jobs) {
            const int top = sheet.height() * band / bands;
            const int height = sheet.height() * (band + 1) / bands - top;
            // Each job clears its own rows in paintMasked, so the new sheet needs no filling
            // beforehand.
            pool_.start([&finished, &op, rows = rowsOf(sheet, sheet.bits(), top, height), top]() mutable {
                paintMasked(rows, op.bounds.topLeft() + QPoint(0, top), op);
                finished.release();
            });
        }
    }
    // Nothing may read, move or free the sheets before each job has released once.
    finished.acquire(jobs);
    auto sheet = sheets.begin();
    for (DrawOp& op : result)
        if (!op.mask.image.isNull()) {
            op.bitmap = (sheet++)->sheet;
            op.mask = {};
            op.fill = 0;
        }
    // Sheets that this list did not use are dropped here.
    sheets_ = std::move(sheets);
    return result;
}

// The frame must still hold what the last update painted, since pixels outside the changed parts
// are left as they are. The returned rectangle encloses all parts and may include unchanged pixels
// between them.
QRect Compositor::update(QImage& frame, DisplayList list) {
    const bool sameSize = frame.size() == paintedSize_;
    // Compares the lists as given, masks included; a new frame size makes the whole frame one
    // part.
    const std::vector<QRect> parts = sameSize ? difference(painted_, list) : std::vector{frame.rect()};
    const std::size_t still = sameSize ? commonStart(painted_, list) : 0;
    // The size must be stored before holdStill runs, which measures the backdrop against it.
    painted_ = std::move(list);
    paintedSize_ = frame.size();
    if (std::ranges::all_of(parts, &QRect::isEmpty))
        return {};
    const DisplayList plain = unmasked(painted_);
    const std::span<const DrawOp> beneath = holdStill(std::span(plain).first(still), parts);
    QRect changed;
    for (const QRect part : parts) {
        if (part.isEmpty())
            continue;
        // The backdrop stands in for the first operations, so only those after them are painted
        // over it. If it holds none, the part starts from black.
        paintBands(frame, part, std::span(plain).subspan(beneath.size()),
                   beneath.empty() ? nullptr : &backdrop_);
        changed |= part;
    }
    return changed;
}

std::span<const DrawOp> Compositor::holdStill(std::span<const DrawOp> still,
                                              const std::vector<QRect>& parts) {
    if (backdrop_.size() != paintedSize_) {
        backdrop_ = QImage(paintedSize_, QImage::Format_RGB32);
        backdropList_.clear();
        backdropArea_ = {};
    }
    // A held operation that changed or dropped out cannot be taken off the backdrop again, so
    // everything is discarded. With 5 held and only the first 3 still at rest, 3 < 5 and it starts
    // anew; with the same 5 and 2 more, those 2 are added.
    if (commonStart(backdropList_, still) < backdropList_.size()) {
        backdropList_.clear();
        backdropArea_ = {};
    }
    // What has come to rest since is added where the backdrop already holds what lies beneath it.
    const std::span<const DrawOp> added = still.subspan(backdropList_.size());
    const QRect addedBounds =
        std::accumulate(added.begin(), added.end(), QRect(),
                        [](QRect bounds, const DrawOp& op) { return bounds | op.bounds; });
    // The rectangles of a region do not overlap, so a translucent operation is blended only once
    // per pixel.
    for (const QRect area : backdropArea_.intersected(addedBounds))
        paintBands(backdrop_, area, added, nullptr, false);
    backdropList_.assign(still.begin(), still.end());
    if (backdropList_.empty())
        return {};
    for (const QRect part : parts) {
        // Only what the backdrop lacks is painted, so a thing moving over the same place again
        // costs just a copy.
        for (const QRect area : QRegion(part) - backdropArea_)
            paintBands(backdrop_, area, backdropList_, nullptr);
        backdropArea_ += part;
    }
    return backdropList_;
}

void Compositor::paint(QImage& frame, QRect area, const DisplayList& list) {
    paintBands(frame, area, list, nullptr);
}

// `area` must lie within `target`, because rows are addressed by pointer without a check.
void Compositor::paintBands(QImage& target, QRect area, std::span<const DrawOp> list, const QImage* beneath,
                            bool afresh) {
    const int bands = bandsFor(area, list);
    // Fetched once, before any job starts, because asking for writable pixels may detach the image
    // and move them.
    uchar* const pixels = target.bits();
    const auto paintOne = [&](int index) {
        const int top = area.top() + area.height() * index / bands;
        // Each band ends where the next begins, so rounding leaves no gap: 100 rows in 3 bands
        // give 33, 33 and 34.
        const int height = area.top() + area.height() * (index + 1) / bands - top;
        const QRect rows(area.left(), top, area.width(), height);
        QImage band = rowsOf(target, pixels, top, height);
        if (afresh)
            paintBand(std::move(band), {0, top}, rows, list, beneath);
        else
            paintList(band, {0, top}, rows, list);
    };
    QSemaphore finished;
    for (int index = 1; index < bands; ++index)
        pool_.start([&, index] {
            paintOne(index);
            finished.release();
        });
    // The caller paints the first band itself, so a single band needs no thread. The wait below
    // also keeps the captured locals alive until the last job is done.
    paintOne(0);
    finished.acquire(bands - 1);
}

} // namespace quimbrell
