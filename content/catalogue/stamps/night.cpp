/*
 * Paints a stamp of the night sky: a dial that holds a constellation or, for the other kinds of
 * picture, the whole picture on a glow, with lettering beside it. paintNight lays everything out
 * and calls the helpers from back to front, so the order of its calls is the order of the layers.
 * The helpers share the dial's centre, which paintNight chooses by orientation, and the radii
 * kDial and kFigure.
 */
#include "content/catalogue/stamps/ornament.h"
#include "content/catalogue/stamps/styles.h"

#include <QRandomGenerator>

namespace quimbrell::content {
namespace {

// The dial fits the stamp's short side of 393: its middle lies at 196.5, which leaves 26.5 beyond
// the rim at either end.
constexpr qreal kDial = 170;
/// The constellation's reach from the middle of the dial.
constexpr qreal kFigure = 138;

// The outer stop is the same colour at no opacity, so the glow fades out without shifting its hue,
// and it reaches nothing exactly where the filled circle ends.
void paintGlow(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    QRadialGradient glow(centre, radius);
    glow.setStops({{0, colour}, {1, withAlpha(colour, 0)}});
    painter.fillPath(circle(centre, radius), glow);
}

void paintStarDust(QPainter& painter, const Design& design) {
    // The design's seed fixes the whole sequence, so a stamp gets the same dust at each painting.
    // Another draw, or a changed order of draws, would move the specks that come after it.
    QRandomGenerator random(design.seed);
    for (int i = 0; i < 260; ++i) {
        const QPointF place{random.bounded(design.bounds().width()),
                            random.bounded(design.bounds().height())};
        const qreal size = random.generateDouble();
        // Squaring favours small specks: a size of 0.5 gives a radius of 0.6, and the largest stay
        // below 1.2. The opacity grows with the same number, so larger specks are also brighter.
        painter.fillPath(circle(place, 0.4 + size * size * 0.8), withAlpha(Qt::white, 0.2 + 0.4 * size));
    }
}

void paintDial(QPainter& painter, QPointF centre, const QColor& gold) {
    QPainterPath rim = circle(centre, kDial);
    rim.addPath(circle(centre, kDial - 9));
    QPainterPath net;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        // A tick stands at every fifth degree. Those at multiples of 30 are 14 long and meet the
        // spokes of the net; the others are 5 long and stay within the rim's 9.
        rim.addPolygon(QPolygonF(
            {polar(centre, kDial, degrees), polar(centre, kDial - (degrees % 30 ? 5 : 14), degrees)}));
        if (degrees % 30 == 0)
            net.addPolygon(QPolygonF({polar(centre, 40, degrees), polar(centre, kDial - 9, degrees)}));
    }
    for (const qreal radius : {40, 80, 120})
        net.addPath(circle(centre, radius));
    painter.strokePath(rim, QPen(withAlpha(gold, 0.75), 0.9));
    painter.strokePath(net, QPen(withAlpha(gold, 0.2), 0.6));
}

void paintConstellation(QPainter& painter, const Design& design, const Library& library, QPointF centre) {
    const Palette& colours = design.palette;
    if (!design.picture.figure.isEmpty()) {
        const QPainterPath figure =
            fitted(library.sources.silhouette(design.picture.figure), squareAround(centre, 236));
        // A deep gold, because a pale one turns grey where the blue of the sky shows through.
        const QColor gold = QColor::fromHsv(colours.accent.hue() - 5, 205, 215);
        QLinearGradient wash(figure.boundingRect().topLeft(), figure.boundingRect().bottomRight());
        wash.setStops({{0, withAlpha(gold, 0.85)}, {1, withAlpha(gold.darker(125), 0.55)}});
        painter.fillPath(figure, wash);
        painter.strokePath(figure, QPen(colours.accent, 1.2));
    }

    const StarChart chart = library.stars.chart(design.picture.name);
    // A point is scaled first and moved afterwards, so the chart's origin falls on the dial's
    // middle and a star at (1, 0) lands 138 units to the right of it.
    const QTransform toStamp = QTransform::fromTranslate(centre.x(), centre.y()).scale(kFigure, kFigure);
    QPainterPath lines;
    for (const QPolygonF& line : chart.lines)
        lines.addPolygon(toStamp.map(line));
    // The wide stroke in ink goes beneath the white one and shows 1.5 units on either side of it,
    // which keeps the lines apart from the golden figure.
    painter.strokePath(lines, QPen(withAlpha(colours.ink, 0.6), 4.8));
    painter.strokePath(lines, QPen(withAlpha(Qt::white, 0.92), 1.8));
    for (const StarChart::Star& light : chart.stars) {
        const QPointF place = toStamp.map(light.place);
        // Magnitudes fall as stars get brighter, hence the subtraction. Magnitude 1.3 gives 5, and
        // so a star with tips of 18.5 and a glow of 21; magnitude 6 would give 0.3 and is raised
        // to 0.5.
        const qreal brightness = std::clamp(6.3 - light.magnitude, 0.5, 6.5);
        if (light.joined) {
            paintGlow(painter, place, 6 + brightness * 3, withAlpha(Qt::white, 0.55));
            painter.fillPath(star(place, 3 + brightness * 3.1, 1.4 + brightness * 0.5, 4), Qt::white);
            painter.fillPath(circle(place, 1.8 + brightness * 0.45), Qt::white);
        } else if (QLineF(centre, place).length() < kDial - 12) {
            // Stars outside the figure's lines are dropped from 158 units outwards, which keeps
            // them off the rim. Joined stars skip that test, because a line would otherwise end at
            // nothing.
            painter.fillPath(circle(place, 0.5 + brightness * 0.4), withAlpha(Qt::white, 0.8));
        }
    }
}

void paintPlanet(QPainter& painter, const Design& design, const Library& library, QPointF centre) {
    // Here the zoom enlarges the area instead of narrowing a crop. The picture is stretched to a
    // square, so one that is not square itself would be distorted.
    const QRectF area = squareAround(centre, 300 * design.picture.zoom);
    paintGlow(painter, centre, kDial + 30, withAlpha(design.palette.light, 0.3));
    painter.drawImage(area, library.photos.whole(design.picture));
}

} // namespace

void paintNight(QPainter& painter, const Design& design, const Library& library) {
    const Palette& colours = design.palette;
    const QRectF bounds = design.bounds();
    const QPointF centre = design.portrait ? QPointF(196.5, 282) : QPointF(412, 196.5);
    painter.fillRect(bounds, colours.ink);
    paintGlow(painter, centre, 400, colours.tone);
    paintStarDust(painter, design);
    paintDial(painter, centre, colours.accent);
    if (design.picture.kind == Picture::Kind::Constellation)
        paintConstellation(painter, design, library, centre);
    else
        paintPlanet(painter, design, library, centre);
    painter.strokePath(notchedBox(inset(bounds, 10), 12), QPen(colours.accent, 1.6));

    const QString value = QString::number(design.value);
    const Lettering caption{Face::SerifBoldItalic, 34};
    const Lettering note{Face::Serif, 19, 0.04};
    if (design.portrait) {
        gild(painter, textPath(kIssuer, {Face::SerifBold, 38, 0.12}, {30, 32, 333, 50}), colours);
        // The value rises out of the number's corner, to where the dial leaves room beside it.
        gild(painter, textPath(value, {Face::SerifBold, 68}, {30, 440, 90, 60}, Qt::AlignLeft), colours);
        // With a note, the caption's box runs from 510 to 550, where the note's begins. Without
        // one, the caption moves down by 22 into part of the free room.
        const qreal top = design.note.isEmpty() ? 532 : 510;
        painter.fillPath(
            textPath(design.caption, caption, clearOfNumber({130, top, 233, 40}, design), Qt::AlignRight),
            kPaper);
        painter.fillPath(
            textPath(design.note, note, clearOfNumber({130, 550, 233, 24}, design), Qt::AlignRight),
            colours.accent);
    } else {
        // The box ends at 265. At its lower edge, 72, the dial's rim is still near 296, so the two
        // do not meet.
        gild(painter, textPath(kIssuer, {Face::SerifBold, 34, 0.08}, {30, 28, 235, 44}, Qt::AlignLeft),
             colours);
        gild(painter, textPath(value, {Face::SerifBold, 84}, {30, 150, 150, 80}, Qt::AlignLeft), colours);
        painter.fillPath(
            textPath(design.caption, caption, clearOfNumber({30, 317, 545, 30}, design), Qt::AlignRight),
            kPaper);
        painter.fillPath(
            textPath(design.note, note, clearOfNumber({30, 352, 545, 22}, design), Qt::AlignRight),
            colours.accent);
    }
}

} // namespace quimbrell::content
