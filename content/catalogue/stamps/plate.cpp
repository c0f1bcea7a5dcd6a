// The two styles whose subject is a coloured drawing: the naturalist's plate and air mail.

#include "content/catalogue/stamps/ornament.h"
#include "content/catalogue/stamps/scenery.h"
#include "content/catalogue/stamps/styles.h"
#include "content/catalogue/stamps/svg.h"

#include <span>

namespace quimbrell::content {
namespace {

// Serves opaque as the outline around a subject and at 0.4 opacity as its shadow.
constexpr QColor kOutline(0x33, 0x24, 0x1a);
// The share by which a channel moves towards the pixel's grey: a channel of 200 in a pixel of grey
// 100 becomes 178.
constexpr qreal kDesaturation = 0.22;

/// Calms the colours and shades the lower right of every form with hatching, as an engraver would.
void engrave(QImage& drawing) {
    // The blurred copy is taken before the loop overwrites the drawing, so the shading follows the
    // untouched shape. The casts to QRgb need both images to have 32 bits per pixel.
    const QImage body = blurred(drawing, 14);
    constexpr int kLightShift = 22;
    for (int y = 0; y < drawing.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(drawing.scanLine(y));
        // The row 22 pixels further down, clamped to the last one so that the read stays inside
        // the image; the column is clamped likewise below.
        const auto* further =
            reinterpret_cast<const QRgb*>(body.constScanLine(std::min(y + kLightShift, body.height() - 1)));
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb pixel = row[x];
            // Deep inside a form the blurred pixel further on is opaque and the shade is 0. Near a
            // lower right edge that pixel is already transparent, and the shade nears 1.
            const qreal shade = 1 - qAlpha(further[std::min(x + kLightShift, body.width() - 1)]) / 255.0;
            // The sum x + y is constant along a diagonal, so three pixels in every eight form a
            // slanted line. In full shade a line darkens by 0.36 and the gap by 0.1; in full light
            // by 0.06 and 0.
            const qreal hatch = (x + y) % 8 < 3 ? 0.06 + 0.3 * shade : 0.1 * shade;
            const auto treated = [&](int channel) {
                return qRound(std::lerp(channel, qGray(pixel), kDesaturation) * (1 - hatch));
            };
            row[x] =
                qRgba(treated(qRed(pixel)), treated(qGreen(pixel)), treated(qBlue(pixel)), qAlpha(pixel));
        }
    }
}

/// The drawing's shape in the colour of its outline, without the glows and shadows that some drawings have.
QImage solidPartOf(QImage drawing) {
    // The image came by value and bits() detaches it, so the caller's drawing keeps its colours. A
    // pixel of alpha 221 or more turns fully opaque, a fainter one fully transparent.
    for (QRgb& pixel :
         std::span(reinterpret_cast<QRgb*>(drawing.bits()), drawing.sizeInBytes() / sizeof(QRgb)))
        pixel = qAlpha(pixel) > 220 ? kOutline.rgb() : 0;
    return drawing;
}

/// In units: few drawings fill their square.
QRectF drawnPartOf(const QImage& drawing) {
    // Starts null, which the union ignores, so the first hit sets the rectangle. Without a hit the
    // result is an empty rectangle at the origin.
    QRect drawn;
    // Samples one pixel in sixteen, so an edge can come out a few pixels off.
    for (int y = 0; y < drawing.height(); y += 4) {
        for (int x = 0; x < drawing.width(); x += 4) {
            if (qAlpha(drawing.pixel(x, y)) > 0)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    return QTransform::fromScale(1 / kPixelsPerUnit, 1 / kPixelsPerUnit).mapRect(QRectF(drawn));
}

// Centres the visible part of the drawing on `centre`, or stands its lowest edge on `ground` if
// there is one; `side` is the size of the whole square, blank borders included.
void paintSubject(QPainter& painter, const QByteArray& svg, QPointF centre, qreal side,
                  std::optional<qreal> ground) {
    // Transparent room on every side, into which the blurred shadow can spread.
    constexpr qreal kMargin = 16;
    QRectF area(0, 0, side + 2 * kMargin, side + 2 * kMargin);
    Canvas canvas(area.size(), kPixelsPerUnit);
    const QRectF square = inset(area, kMargin);
    canvas.painter().drawImage(square, renderSvg(svg, pixelsOf(square)));
    QImage drawing = canvas.finish();
    engrave(drawing);
    const QImage outline = solidPartOf(drawing);
    // Measured on the solid part, so that a glow or a soft shadow cannot push the subject off its
    // place.
    const QRectF drawn = drawnPartOf(outline);
    // The area still starts at the origin, so the drawn part is in the same coordinates. If its
    // bottom is at 300 and the ground at 400, the area moves down by 100.
    area.translate(centre.x() - drawn.center().x(),
                   ground ? *ground - drawn.bottom() : centre.y() - drawn.center().y());

    painter.drawImage(area.translated(3, 5), blurred(tinted(outline, withAlpha(kOutline, 0.4)), 7));

    // Twelve copies, each shifted by 2 units in another direction, leave an even rim once the
    // drawing covers their middle.
    for (int degrees = 0; degrees < 360; degrees += 30)
        painter.drawImage(area.translated(polar({}, 2, degrees)), outline);
    painter.drawImage(area, drawing);
}

void fillWithSky(QPainter& painter, const QRectF& area, const Palette& colours) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    // The light colour is reached at 85 percent of the height and holds from there to the bottom.
    sky.setStops({{0, colours.tone}, {0.85, colours.light}});
    painter.fillRect(area, sky);
}

void paintChevrons(QPainter& painter, const QRectF& bounds, const Palette& colours) {
    constexpr qreal kPitch = 46;
    const qreal slant = bounds.height();
    bool red = false;
    // Stripes 27 wide at a pitch of 46 leave gaps of 19 that show the paper beneath. As each one
    // leans left by the full height on its way down, the loop runs on by `slant` to fill the lower
    // right corner.
    for (qreal x = 0; x < bounds.width() + slant; x += kPitch, red = !red) {
        QPainterPath stripe;
        stripe.addPolygon(QPolygonF({{x, 0}, {x + 27, 0}, {x + 27 - slant, slant}, {x - slant, slant}}));
        painter.fillPath(stripe, red ? colours.accent : colours.ink);
    }
    // Covers all but a border of 15 units, so the stripes have to be painted before anything
    // inside it.
    painter.fillRect(inset(bounds, 15), kPaper);
}

} // namespace

void paintPlate(QPainter& painter, const Design& design, const Library& library) {
    const Palette& colours = design.palette;
    const QRectF bounds = design.bounds();
    // Only a portrait stamp sets its note on a second line, so only there does a note make the
    // band taller.
    const qreal bandHeight = design.portrait && !design.note.isEmpty() ? 76 : 56;
    const QRectF field = bounds.adjusted(0, 0, 0, -bandHeight);
    const QPointF centre = design.portrait ? QPointF(196, 300) : QPointF(392, 170);
    const qreal halo = design.portrait ? 158 : 138;

    fillWithSky(painter, field, colours);
    painter.fillPath(circle(centre, halo - 12), withAlpha(Qt::white, 0.42));
    painter.strokePath(guilloche(centre, halo + 3, 11, 26, 6), QPen(withAlpha(colours.ink, 0.3), 0.5));
    const Scenery scenery = sceneryOf(design, field, library.sources);
    fillShapes(painter, scenery.far, mixed(colours.tone, colours.accent, 0.3));
    fillShapes(painter, scenery.near, mixed(colours.accent, colours.ink, 0.15));
    painter.strokePath(scenery.lines, QPen(withAlpha(Qt::white, 0.7), 1.5));

    const QRectF band(field.bottomLeft(), bounds.bottomRight());
    // Painted after the scenery, whose shapes may reach below the field, as a row with a negative
    // foot does.
    painter.fillRect(band, colours.ink);
    painter.strokePath(box(inset(field, 8)), QPen(colours.ink, 2));
    painter.strokePath(box(inset(field, 12)), QPen(withAlpha(colours.ink, 0.6), 0.7));
    paintSubject(painter, library.sources.colouredSvg(design.picture.name), centre,
                 design.portrait ? 322 : 292, scenery.ground);

    const Lettering issuer{Face::SerifBold, 31, 0.06};
    const Lettering caption{Face::SerifBold, 30, 0.08};
    const Lettering note{Face::SerifBoldItalic, 20};
    const QString value = QString::number(design.value);
    const QRectF line = clearOfNumber(band.adjusted(20, 0, -20, 0), design);
    const auto write = [&](const QString& text, const Lettering& lettering, const QRectF& area,
                           Qt::Alignment side, const QColor& colour) {
        painter.fillPath(textPath(text, lettering, area, side), colour);
    };
    if (design.portrait) {
        write(kIssuer, issuer, {26, 30, 240, 40}, Qt::AlignLeft, colours.ink);
        write(value, {Face::SerifBold, 64}, {280, 30, 87, 56}, Qt::AlignRight, colours.ink);
        write(design.caption.toUpper(), caption, {line.topLeft(), QSizeF(line.width(), 54)}, Qt::AlignRight,
              kPaper);
        write(design.note, note, line.adjusted(0, 38, 0, 0), Qt::AlignRight, colours.tone);
    } else {
        write(kIssuer, issuer, {26, 26, 205, 40}, Qt::AlignLeft, colours.ink);
        write(value, {Face::SerifBold, 80}, {26, 76, 150, 70}, Qt::AlignLeft, colours.ink);
        // The note is laid out before the caption, because its width decides how much of the line
        // the caption gets. Without a note nothing is taken off and the caption is centred.
        const QPainterPath notePath = textPath(design.note, note, line, Qt::AlignRight);
        painter.fillPath(notePath, colours.tone);
        const qreal noteRoom = notePath.isEmpty() ? 0 : notePath.boundingRect().width() + kWordGap;
        write(design.caption.toUpper(), caption, line.adjusted(0, 0, -noteRoom, 0),
              design.note.isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft, kPaper);
    }
}

void paintAirmail(QPainter& painter, const Design& design, const Library& library) {
    const Palette& colours = design.palette;
    const QRectF bounds = design.bounds();
    const QRectF window = bounds.adjusted(23, 23, -23, -70);
    // Moved right of the middle to leave the left side to the label and the rosette.
    const QPointF centre = window.center() + QPointF(75, 0);
    paintChevrons(painter, bounds, colours);

    painter.save();
    // Keeps the scenery inside the window. The clip is lifted before the frame and the subject, so
    // the frame shows its full width and the subject may overlap it.
    painter.setClipRect(window);
    fillWithSky(painter, window, colours);
    constexpr qreal kGlobe = 140;
    QPainterPath globe;
    for (int degrees = 0; degrees < 90; degrees += 18) {
        // One point on the rim serves twice: its x is half the width of a meridian's ellipse, and
        // its y and x give the height and half the length of two parallels, which therefore end on
        // the circle.
        const QPointF rim = polar({}, kGlobe, 90 - degrees);
        globe.addEllipse(centre, rim.x(), kGlobe);
        for (const qreal y : {rim.y(), -rim.y()})
            globe.addPolygon(QPolygonF({centre + QPointF(-rim.x(), y), centre + QPointF(rim.x(), y)}));
    }
    painter.strokePath(globe, QPen(withAlpha(colours.ink, 0.25), 0.8));
    const Scenery scenery = sceneryOf(design, window, library.sources);
    fillShapes(painter, scenery.far, mixed(colours.tone, Qt::white, 0.62));
    fillShapes(painter, scenery.near, Qt::white);
    painter.restore();
    painter.strokePath(box(window), QPen(colours.ink, 1.5));
    paintSubject(painter, library.sources.colouredSvg(design.picture.name), centre, 280, scenery.ground);

    const QRectF label(36, 36, 160, 56);
    painter.fillRect(label, colours.ink);
    painter.strokePath(box(inset(label, 3)), QPen(kPaper, 0.8));
    painter.fillPath(textPath("PAR AVION", {Face::SansBold, 24, 0.06}, label.adjusted(10, 0, -10, -18)),
                     kPaper);
    painter.fillPath(textPath("АВИАПОЧТА", {Face::SansBold, 16, 0.16}, label.adjusted(10, 26, -10, 0)),
                     kPaper);
    paintRosette(painter, {92, 200}, 50, colours.accent, design.value);

    // The window ends 70 above the stamp's edge and the stripes take 15, which leaves 55 of paper;
    // 2 + 52 fits into that.
    const QRectF line = clearOfNumber({window.left(), window.bottom() + 2, window.width(), 52}, design);
    const QPainterPath issuer = textPath(kIssuer, {Face::SerifBold, 36, 0.1}, line, Qt::AlignLeft);
    painter.fillPath(issuer, colours.ink);
    painter.fillPath(textPath(design.caption, {Face::SerifBoldItalic, 29},
                              line.adjusted(issuer.boundingRect().width() + kWordGap, 0, 0, 0),
                              Qt::AlignRight),
                     colours.accent);
}

} // namespace quimbrell::content
