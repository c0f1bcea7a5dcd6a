/*
 * Paints a stamp in flat layers: a banded sky with a sun, far shapes, near shapes, the subject as
 * a silhouette, and lettering on a band of ink at the foot. Several measures depend on whether the
 * design is portrait or landscape. The scenery settles two things about the subject: the ground on
 * which it stands in a landscape design, and whether the near shapes are painted over it or under
 * it.
 */
#include "content/catalogue/stamps/ornament.h"
#include "content/catalogue/stamps/scenery.h"
#include "content/catalogue/stamps/styles.h"
#include "content/generator/job.h"

namespace quimbrell::content {
namespace {

constexpr qreal kBand = 60;

void paintSky(QPainter& painter, const Design& design, const QRectF& sky, QPointF sun, qreal sunRadius) {
    const Palette& colours = design.palette;
    constexpr int kBands = 8;
    const qreal step = (sky.height() - 30) / kBands;
    // Each band reaches down to the foot of the sky and the next one covers its lower part, so no
    // gap shows between them. With a sky 350 high the step is 40, and the last band, wholly in the
    // light colour, starts at 280 and is 70 deep.
    for (int i = 0; i < kBands; ++i)
        painter.fillRect(sky.adjusted(0, i * step, 0, 0),
                         mixed(colours.tone, colours.light, i / (kBands - 1.0)));

    const QColor glow = withAlpha(mixed(colours.light, Qt::white, 0.4), 0.17);
    if (design.sky == "rays") {
        for (int i = 0; i < 24; ++i) {
            QPainterPath ray;
            // A ray is 7.5 degrees wide and the next begins 15 degrees on, so rays and gaps are
            // equally wide.
            ray.addPolygon(QPolygonF({sun, polar(sun, 700, i * 15 - 3.75), polar(sun, 700, i * 15 + 3.75)}));
            painter.fillPath(ray, glow);
        }
    } else if (design.sky == "rings") {
        for (qreal radius = sunRadius + 34; radius < 460; radius += 34)
            painter.strokePath(circle(sun, radius), QPen(glow, 15));
    } else if (design.sky == "bands") {
        for (qreal y = step; y < sky.height(); y += step) {
            painter.fillRect(QRectF(0, y - 1, sky.width(), 2), withAlpha(glow, 0.4));
            painter.fillRect(QRectF(0, y + 4, sky.width(), 1), withAlpha(glow, 0.3));
        }
    } else {
        // A series whose scenery cell is a single word has an empty sky and ends here.
        throw Error("unknown sky " + design.sky);
    }
    // Painted after the pattern, the sun hides the point where the rays meet.
    painter.fillPath(circle(sun, sunRadius + 11), withAlpha(colours.accent, 0.35));
    painter.fillPath(circle(sun, sunRadius), colours.accent);
}

void paintInscriptions(QPainter& painter, const Design& design, const QRectF& band) {
    const Palette& colours = design.palette;
    const QRectF bounds = design.bounds();
    painter.fillRect(band, colours.ink);
    // A pen of 6 centred 3 units in fills the outer 6 units of the stamp.
    painter.strokePath(box(inset(bounds, 3)),
                       QPen(colours.ink, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.strokePath(box(bounds.adjusted(10, 10, -10, -kBand - 4)), QPen(withAlpha(kPaper, 0.85), 1.3));
    painter.fillPath(textPath(design.caption.toUpper(), {Face::SansBold, design.portrait ? 31.0 : 35.0, 0.14},
                              clearOfNumber(band.adjusted(22, 0, -22, 0), design), Qt::AlignRight),
                     kPaper);

    const QPointF badge(56, 56);
    painter.fillPath(circle(badge, 36), colours.ink);
    painter.strokePath(circle(badge, 31.5), QPen(kPaper, 1.6));
    painter.fillPath(textPath(QString::number(design.value), {Face::NarrowBold, 44}, squareAround(badge, 48)),
                     kPaper);

    // The issuer stands on a tab of ink, since the sky behind it may be of any lightness.
    if (design.portrait) {
        const QRectF tab(bounds.right() - 250, 34, 250, 44);
        painter.fillRect(tab, colours.ink);
        painter.fillPath(textPath(kIssuer, {Face::SerifBold, 31, 0.1}, tab.adjusted(16, 0, -18, 0)), kPaper);
    } else {
        // The extra unit of height runs into the band, so no seam shows between the two.
        const QRectF tab(bounds.right() - 56, 0, 56, band.top() + 1);
        painter.fillRect(tab, colours.ink);
        painter.strokePath(box({tab.left() - 4, 10, 0, band.top() - 14}), QPen(withAlpha(kPaper, 0.85), 1.3));
        // Set around the origin first, because the transform below turns the text about that point
        // to read upwards and then moves it to the tab.
        const QPainterPath issuer =
            textPath(kIssuer, {Face::SerifBold, 34, 0.16}, squareAround({}, tab.height() - 36));
        painter.fillPath(
            QTransform::fromTranslate(tab.center().x(), tab.center().y()).rotate(-90).map(issuer),
            mixed(colours.accent, kPaper, 0.45));
    }
}

} // namespace

void paintDeco(QPainter& painter, const Design& design, const Library& library) {
    const Palette& colours = design.palette;
    const QRectF sky = design.bounds().adjusted(0, 0, 0, -kBand);
    const QRectF stage = design.portrait ? QRectF(42, 150, 309, 340) : QRectF(112, 40, 360, 266);
    const Scenery scenery = sceneryOf(design, sky, library.sources);

    QPainterPath subject = fitted(library.sources.silhouette(design.picture.name), stage);
    // A tall stamp would be left top-heavy with sky if its subject sank to the ground.
    if (scenery.ground && !design.portrait)
        subject.translate(0, *scenery.ground - subject.boundingRect().bottom());
    const auto paintSubject = [&] {
        QLinearGradient ink(stage.topLeft(), stage.bottomLeft());
        ink.setStops({{0, mixed(colours.ink, colours.tone, 0.22)}, {1, colours.ink}});
        // The fill covers the inner half of this stroke, which leaves a pale rim of 3 units.
        painter.strokePath(subject, QPen(kPaper, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(subject, ink);
    };

    paintSky(painter, design, sky, stage.center() - QPointF(0, design.portrait ? 22 : 12),
             design.portrait ? 148 : 130);
    fillShapes(painter, scenery.far, mixed(colours.tone, colours.light, 0.22));
    // A subject afloat has to come before the near shapes, so that they can cover its foot.
    if (scenery.afloat)
        paintSubject();
    fillShapes(painter, scenery.near, mixed(colours.tone, colours.ink, 0.42));
    painter.strokePath(scenery.lines, QPen(withAlpha(kPaper, 0.6), 1.5));
    if (!scenery.afloat)
        paintSubject();
    // Comes last, so that the band and the border cover whatever reaches beyond the sky.
    paintInscriptions(painter, design, {sky.bottomLeft(), design.bounds().bottomRight()});
}

} // namespace quimbrell::content
