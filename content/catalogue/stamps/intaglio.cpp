#include "content/catalogue/stamps/ornament.h"
#include "content/catalogue/stamps/styles.h"

#include <algorithm>
#include <span>

namespace quimbrell::content {
namespace {

constexpr qreal kLinePitch = 3.2 * kPixelsPerUnit;

/// From 0 to 1. Blue counts as light, so that a sky is left as nearly bare paper.
qreal lightnessOf(QRgb pixel) {
    return std::min(255.0, qGray(pixel) + 1.1 * std::max(0, qBlue(pixel) - qRed(pixel))) / 255;
}

/// The lightness of every pixel, with the levels stretched and the edges sharpened.
std::vector<qreal> tonesOf(const QImage& photo) {
    const QImage soft = blurred(photo, 5);
    const auto pixels = [](const QImage& image) {
        return std::span(reinterpret_cast<const QRgb*>(image.constBits()),
                         image.sizeInBytes() / sizeof(QRgb));
    };
    std::vector<qreal> tones(pixels(photo).size());
    std::ranges::transform(pixels(photo), pixels(soft), tones.begin(), [](QRgb sharp, QRgb blurry) {
        return 1.8 * lightnessOf(sharp) - 0.8 * lightnessOf(blurry);
    });

    std::vector<qreal> ranked = tones;
    const auto percentile = [&](size_t percent) {
        const auto place = ranked.begin() + static_cast<ptrdiff_t>(ranked.size() * percent / 100);
        std::ranges::nth_element(ranked, place);
        return *place;
    };
    const qreal black = percentile(3);
    const qreal range = percentile(95) - black;
    // A dark photograph is lifted until its median is a light tone: engravings are mostly paper.
    const qreal gamma = std::clamp(std::log(0.54) / std::log((percentile(50) - black) / range), 0.62, 1.45);
    for (qreal& tone : tones)
        tone = std::pow(std::clamp((tone - black) / range, 0.0, 1.0), gamma);
    return tones;
}

/// How much of a pixel a line screen inks: the lines swell with the darkness.
qreal lineCover(qreal across, qreal darkness) {
    const qreal distance = std::abs(across / kLinePitch - std::round(across / kLinePitch)) * 2;
    return std::clamp((darkness - distance) * kLinePitch / 2 + 0.5, 0.0, 1.0) * std::min(1.0, darkness * 8);
}

QImage engraved(QImage photo, const QColor& ink) {
    const std::vector<qreal> tones = tonesOf(photo);
    auto tone = tones.begin();
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const qreal darkness = 1 - 0.95 * *tone++;
            // The lines bend a little with the tone, as if they followed the form.
            const qreal lines = lineCover(y + 0.12 * x + 3 * darkness, darkness * 0.9);
            const qreal crossing = lineCover(0.75 * x - 0.66 * y, std::max(0.0, darkness - 0.55) * 1.5);
            const qreal cover = std::min(1.0, 0.55 * std::max(lines, crossing) + 0.5 * darkness);
            const auto channel = [cover](int paper, int inked) {
                return qRound(paper + (inked - paper) * cover);
            };
            row[x] = qRgb(channel(kPaper.red(), ink.red()), channel(kPaper.green(), ink.green()),
                          channel(kPaper.blue(), ink.blue()));
        }
    }
    return photo;
}

} // namespace

void paintIntaglio(QPainter& painter, const Design& design, const Library& library) {
    const QColor ink = design.palette.ink;
    const QRectF bounds = design.bounds();
    const QRectF window = bounds.adjusted(34, 58, -34, -50);
    painter.drawImage(window,
                      engraved(library.photos.cropped(design.picture, pixelsOf(window)), ink.darker(135)));
    painter.fillPath(box(bounds) - notchedBox(window, 16), ink);
    painter.strokePath(notchedBox(window, 16), QPen(kPaper, 2.5));
    painter.strokePath(notchedBox(inset(window, -4.5), 17), QPen(kPaper, 0.7));
    painter.strokePath(box(inset(bounds, 5)), QPen(kPaper, 1.2));

    const QPainterPath lily = library.sources.silhouette("fleur-de-lys");
    for (const qreal x : {17.5, bounds.right() - 17.5})
        painter.strokePath(braid({x, 10, x, bounds.bottom() - 10}, 8, 44, 8),
                           QPen(withAlpha(kPaper, 0.7), 0.5));
    // The lower left corner is the number's, so the value's seal stands in the lower right corner of a
    // broad stamp and in the upper left one of a tall stamp, where it takes a lily's place.
    const qreal lilyInset = design.portrait ? 46 : 78;
    const QRectF issuer =
        design.portrait ? QRectF(96, 6, bounds.width() - 155, 48) : QRectF(68, 6, bounds.width() - 136, 48);
    painter.fillPath(fitted(lily, squareAround({bounds.right() - lilyInset, 30}, 26)), kPaper);
    if (!design.portrait)
        painter.fillPath(fitted(lily, squareAround({lilyInset, 30}, 26)), kPaper);
    painter.fillPath(textPath(kIssuer, {Face::SerifBold, 38, 0.16}, issuer), kPaper);

    const qreal ribbonRight = bounds.right() - (design.portrait ? 32 : 92);
    const QRectF ribbon = clearOfNumber(QRectF(92, bounds.bottom() - 43, ribbonRight - 92, 32), design);
    painter.fillPath(notchedBox(ribbon, 6), kPaper);
    painter.fillPath(
        textPath(design.caption.toUpper(), {Face::SerifBold, 22, 0.08}, ribbon.adjusted(14, 0, -14, 0)), ink);
    paintRosette(painter, design.portrait ? QPointF(48, 48) : bounds.bottomRight() - QPointF(48, 48), 41, ink,
                 design.value);
}

} // namespace quimbrell::content
