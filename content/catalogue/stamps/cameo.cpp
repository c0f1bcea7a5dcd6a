/*
 * Paints a stamp as a cameo: a patterned ground with a gilded frame, a medallion with raised
 * emblem and crown, and a caption in a cartouche. paintCameo works from back to front, so the
 * order of its calls decides what covers what. paintRelief raises a path by filling it in black on
 * a canvas of its own and letting embossed() recolour the pixels from the slope of the blurred
 * alpha.
 */
#include "content/catalogue/stamps/ornament.h"
#include "content/catalogue/stamps/styles.h"

#include <algorithm>

namespace quimbrell::content {
namespace {

// This and kField are radii; the lettering runs in the ring between them.
constexpr qreal kMedallion = 164;
constexpr qreal kField = 116;
constexpr qreal kEmblem = 168;

/// Takes the blurred shape as a relief, lit from the upper left.
QImage embossed(QImage shape, const Palette& colours) {
    const QImage relief = blurred(shape, 3);
    const QColor shadow = mixed(colours.accent, Qt::black, 0.62);
    // The outermost pixels are skipped because each step reads its diagonal neighbours.
    for (int y = 1; y < shape.height() - 1; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shape.scanLine(y));
        for (int x = 1; x < shape.width() - 1; ++x) {
            // Positive where the alpha rises towards the lower right, that is on the upper left
            // edges of the shape.
            const int slope = qAlpha(relief.pixel(x + 1, y + 1)) - qAlpha(relief.pixel(x - 1, y - 1));
            // A flat part has slope 0 and goes from 0.4 at the top to about -0.15 at the bottom,
            // so light fades into shadow. A slope of 31 at half height gives 0.5 + 0.4 - 0.275 =
            // 0.625 of the way to the light colour.
            const qreal lit = std::clamp(slope / 62.0 + 0.4 - 0.55 * y / shape.height(), -1.0, 1.0);
            const QColor colour = mixed(colours.accent, lit > 0 ? colours.light : shadow, std::abs(lit));
            row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), qAlpha(row[x])));
        }
    }
    return shape;
}

void paintRelief(QPainter& painter, const QPainterPath& shape, const Palette& colours) {
    // The margin of 10 gives the blur room to fade out before the edge of the canvas.
    const QRectF area = inset(shape.boundingRect(), -10).toAlignedRect();
    Canvas canvas(area.size(), kPixelsPerUnit);
    canvas.painter().fillPath(shape.translated(-area.topLeft()), Qt::black);
    const QImage flat = canvas.finish();
    // The shadow falls to the lower right, away from the light in embossed().
    painter.drawImage(area.translated(1.5, 2.5), blurred(flat, 3));
    painter.drawImage(area, embossed(flat, colours));
}

void paintGround(QPainter& painter, const Design& design, QPointF centre, const Sources& sources) {
    const Palette& colours = design.palette;
    const QRectF bounds = design.bounds();
    const QRectF panel = inset(bounds, 27);
    painter.fillRect(bounds, colours.ink);
    painter.save();
    painter.setClipRect(panel);
    // The nine rings run from radius 174 to 366, and the clip cuts them off at the panel.
    for (qreal radius = kMedallion + 10; radius < 370; radius += 24)
        painter.strokePath(guilloche(centre, radius, 12, 30, 3), QPen(withAlpha(colours.accent, 0.3), 0.5));
    painter.restore();

    gild(painter, box(inset(bounds, 6)) - box(inset(bounds, 8.5)), colours);
    gild(painter, box(inset(panel, -1.5)) - box(panel), colours);
    // A polygon made from a rectangle repeats its first corner at the end, so corners[side + 1]
    // exists for the last side too.
    const QPolygonF corners(inset(bounds, 17));
    const QPainterPath lily = sources.silhouette("fleur-de-lys");
    for (int side = 0; side < 4; ++side) {
        const QLineF edge(corners[side], corners[side + 1]);
        // pointAt() takes a fraction of the length: 12 units on an edge of 300 are 0.04. The braid
        // stops there and leaves the corner to the lily.
        const qreal margin = 12 / edge.length();
        painter.strokePath(braid({edge.pointAt(margin), edge.pointAt(1 - margin)}, 6, 26, 4),
                           QPen(withAlpha(colours.accent, 0.85), 0.6));
        gild(painter, fitted(lily, squareAround(corners[side], 15)), colours);
    }
}

} // namespace

void paintCameo(QPainter& painter, const Design& design, const Library& library) {
    const Palette& colours = design.palette;
    const QRectF bounds = design.bounds();
    const QPointF centre = bounds.center() - QPointF(0, 22);
    paintGround(painter, design, centre, library.sources);

    painter.fillPath(circle(centre, kMedallion), colours.ink);
    QRadialGradient field(centre, kField);
    field.setStops({{0, colours.tone}, {1, mixed(colours.ink, Qt::black, 0.2)}});
    painter.fillPath(circle(centre, kField), field);
    painter.fillPath(star(centre, kField, 30, 48), withAlpha(colours.accent, 0.1));
    paintRelief(painter, circle(centre, kMedallion) - circle(centre, kMedallion - 5), colours);
    gild(painter, circle(centre, kField + 2.5) - circle(centre, kField), colours);

    // (164 + 116) / 2 - 1 = 139, just inside the middle of the ring.
    const qreal legend = (kMedallion + kField) / 2 - 1;
    gild(painter, arcTextPath(kIssuer, {Face::SerifBold, 37, 0.16}, centre, legend, Arc::Top), colours);
    gild(painter,
         arcTextPath(QString::number(design.value), {Face::SerifBold, 42, 0.1}, centre, legend, Arc::Bottom),
         colours);
    // The angles mirror each other about 180: 134 and 226, 112 and 248, 90 and 270.
    for (const qreal degrees : {90, 112, 134, 226, 248, 270})
        gild(painter, star(polar(centre, legend, degrees), 8, 3.4, 5), colours);
    paintRelief(painter,
                fitted(library.sources.silhouette(design.picture.name), squareAround(centre, kEmblem)),
                colours);
    paintRelief(painter, fitted(library.sources.silhouette("crown"), squareAround({centre.x(), 72}, 78)),
                colours);

    // The cartouche stands clear above the number's corner.
    const qreal cartoucheHeight = 50;
    // If the number's corner begins at 460, the cartouche reaches from 406 to 456.
    const QRectF cartouche(46, design.numberCorner().top() - 4 - cartoucheHeight, bounds.width() - 92,
                           cartoucheHeight);
    painter.fillPath(notchedBox(cartouche, 10), colours.ink);
    painter.strokePath(notchedBox(cartouche, 10), QPen(metal(colours, cartouche), 2.4));
    gild(painter,
         textPath(design.caption.toUpper(), {Face::SerifBold, 30, 0.08}, cartouche.adjusted(18, 0, -18, 0)),
         colours);
}

} // namespace quimbrell::content
