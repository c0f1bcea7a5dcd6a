/*
 * Turns text into filled outlines, either on a straight line or around a circle. Both functions
 * lay glyphs out at a fixed large size with the font from fontOf, then scale them to the wanted
 * size or less if the room is short. The baseline is placed so that capitals are centred on y 0
 * before any transform, which lets both position text by the middle of its capitals.
 */
#include "content/painting/lettering.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTransform>
#include <QtMath>

#include <algorithm>

namespace quimbrell::content {
namespace {

/// Outlines are taken at this size and scaled, since a font's pixel size is a whole number.
constexpr int kEm = 200;
// Taken as 0.7 of the em for every face, without asking the font. A baseline at 70 thus puts
// capitals from -70 to 70.
constexpr qreal kCapHeight = 0.7 * kEm;

QFont fontOf(const Lettering& lettering) {
    const Face face = lettering.face;
    QFont font(face == Face::NarrowBold                       ? "PT Sans Narrow"
               : face == Face::Sans || face == Face::SansBold ? "PT Sans"
                                                              : "PT Serif");
    font.setBold(face != Face::Serif && face != Face::Sans);
    font.setItalic(face == Face::SerifBoldItalic);
    font.setPixelSize(kEm);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The spacing is a share of the em, so 0.04 adds 8 units at this size and shrinks along with
    // the outlines.
    font.setLetterSpacing(QFont::AbsoluteSpacing, lettering.spacing * kEm);
    return font;
}

} // namespace

QPainterPath textPath(const QString& text, const Lettering& lettering, const QRectF& box,
                      Qt::Alignment alignment) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, kCapHeight / 2, fontOf(lettering), text);
    // Empty or blank text has no outline and must leave here, before its width is used as a
    // divisor.
    if (path.isEmpty())
        return path;
    const QRectF bounds = path.boundingRect();
    // At size 24 the scale is 0.12. An outline 1000 wide would then take 120, so a box 88 wide
    // lowers the scale to 0.088.
    const qreal scale = std::min(lettering.size / kEm, box.width() / bounds.width());
    const qreal slack = box.width() - bounds.width() * scale;
    const qreal indent = alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? slack : slack / 2;
    // Transforms apply from the last to the first. Only the left edge is corrected by the bounds;
    // the height is not, so descenders and accents never shift the line.
    return QTransform::fromTranslate(box.left() + indent, box.center().y())
        .scale(scale, scale)
        .translate(-bounds.left(), 0)
        .map(path);
}

QPainterPath arcTextPath(const QString& text, const Lettering& lettering, QPointF centre, qreal radius,
                         Arc arc, qreal maxDegrees) {
    const QFont font = fontOf(lettering);
    const QFontMetricsF metrics(font);
    const qreal gap = lettering.spacing * kEm;
    // Each advance includes the gap after its letter, so starting at minus one gap removes the one
    // after the last letter and keeps the text centred.
    qreal length = -gap;
    for (const QChar letter : text)
        length += metrics.horizontalAdvance(QString(letter));
    const qreal scale = std::min(lettering.size / kEm, qDegreesToRadians(maxDegrees) * radius / length);
    // At the bottom both the turning direction and the offset from the centre are reversed, so the
    // letters stay upright and still read from left to right.
    const qreal side = arc == Arc::Top ? 1 : -1;

    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    qreal position = -length / 2;
    for (const QChar letter : text) {
        const qreal width = metrics.horizontalAdvance(QString(letter)) - gap;
        QPainterPath glyph;
        glyph.addText(-width / 2, kCapHeight / 2, font, letter);
        // Read upwards: the glyph, centred on the origin, is scaled, moved out to the circle and
        // turned. The angle in radians is the distance of its middle along the arc divided by the
        // radius.
        path.addPath(QTransform::fromTranslate(centre.x(), centre.y())
                         .rotateRadians(side * (position + width / 2) * scale / radius)
                         .translate(0, -side * radius)
                         .scale(scale, scale)
                         .map(glyph));
        position += width + gap;
    }
    return path;
}

} // namespace quimbrell::content
