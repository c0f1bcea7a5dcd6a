// The styles that print a picture in its own colours: photo, gallery and mosaic.

#include "content/catalogue/stamps/ornament.h"
#include "content/catalogue/stamps/styles.h"

namespace quimbrell::content {
namespace {

// Hangs a swallow-tailed cloth from the stamp's upper edge, with the face value on it. It has to
// be painted after the photograph and its border line, which it covers.
void paintPennant(QPainter& painter, const Design& design, qreal left) {
    const QRectF cloth(left, 0, 76, 96);
    QPainterPath pennant;
    // The outline starts and ends at the two upper corners and is not closed, so the accent stroke
    // leaves out the upper edge, where the cloth meets the edge of the stamp.
    pennant.addPolygon(QPolygonF({cloth.topLeft(),
                                  cloth.bottomLeft(),
                                  {cloth.center().x(), cloth.bottom() - 14},
                                  cloth.bottomRight(),
                                  cloth.topRight()}));
    painter.fillPath(pennant.translated(2, 2), withAlpha(Qt::black, 0.3));
    painter.fillPath(pennant, design.palette.ink);
    painter.strokePath(pennant, QPen(design.palette.accent, 1.2));
    painter.fillPath(
        textPath(QString::number(design.value), {Face::SerifBold, 46}, cloth.adjusted(8, 0, -8, -32)),
        kPaper);
    painter.fillPath(textPath("POST", {Face::SansBold, 14, 0.2}, cloth.adjusted(0, 36, 0, 0)),
                     design.palette.accent);
}

// Lays two gilded strips and a row of beads around the canvas, all outside it. The strips cover 0
// to 2.5 and 12 to 14 units from its edge and the beads 4.7 to 9.7, so a caller must leave at
// least 14 units free.
void paintBeadedFrame(QPainter& painter, const QRectF& canvas, const Palette& colours) {
    gild(painter, box(inset(canvas, -2.5)) - box(canvas), colours);
    gild(painter, box(inset(canvas, -14)) - box(inset(canvas, -12)), colours);
    // A polygon made from a rectangle has five points, the last equal to the first, so the fourth
    // side can read thread[4].
    const QPolygonF thread(inset(canvas, -7.2));
    for (int side = 0; side < 4; ++side) {
        const QLineF edge(thread[side], thread[side + 1]);
        // The number of beads is rounded and the spacing follows from it: a side of 363.4 gets 45
        // beads about 8.08 apart. The bead at the far end is left out, because the next side
        // begins with it.
        const int beads = qRound(edge.length() / 8);
        for (int i = 0; i < beads; ++i)
            gild(painter, circle(edge.pointAt(1.0 * i / beads), 2.5), colours);
    }
}

/// The issuer from the line's left end and the face value at its right, in gold.
void paintIssuerAndValue(QPainter& painter, const Design& design, const QRectF& line, const Lettering& issuer,
                         const Lettering& value) {
    // The value is shaped first, because its real width decides how much of the line is left for
    // the issuer.
    const QPainterPath figures = textPath(QString::number(design.value), value, line, Qt::AlignRight);
    gild(painter, figures, design.palette);
    gild(painter,
         textPath(kIssuer, issuer, line.adjusted(0, 0, -figures.boundingRect().width() - kWordGap, 0),
                  Qt::AlignLeft),
         design.palette);
}

} // namespace

void paintPhoto(QPainter& painter, const Design& design, const Library& library) {
    const Palette& colours = design.palette;
    const QRectF bounds = design.bounds();
    // The band takes 84 units of a tall stamp, which needs two rows of lettering, and 58 of a
    // broad one, where issuer and caption share a row.
    const QRectF photo = bounds.adjusted(0, 0, 0, design.portrait ? -84 : -58);
    const QRectF band(photo.bottomLeft(), bounds.bottomRight());
    painter.drawImage(photo, library.photos.cropped(design.picture, pixelsOf(photo)));
    painter.strokePath(box(inset(photo, 9)), QPen(withAlpha(kPaper, 0.8), 1.2));
    painter.fillRect(band, colours.ink);
    painter.fillRect(QRectF(band.topLeft(), QSizeF(band.width(), 3)), colours.accent);
    paintPennant(painter, design, 22);

    const Lettering issuer{Face::SerifBold, 33, 0.06};
    const Lettering caption{Face::SerifBoldItalic, 27};
    // The upper 3 units belong to the accent strip. The number's corner is cut from the whole band
    // at once, so in a tall stamp both rows begin at the same left edge.
    const QRectF line = clearOfNumber(band.adjusted(18, 3, -18, 0), design);
    if (design.portrait) {
        painter.fillPath(textPath(design.caption, caption, line.adjusted(0, 0, 0, -38), Qt::AlignRight),
                         colours.accent);
        painter.fillPath(textPath(kIssuer, issuer, line.adjusted(0, 32, 0, 0), Qt::AlignRight), kPaper);
    } else {
        const QPainterPath issuerPath = textPath(kIssuer, issuer, line, Qt::AlignLeft);
        painter.fillPath(issuerPath, kPaper);
        // The caption gets what the issuer leaves: its box begins a word gap after the issuer's
        // measured width.
        painter.fillPath(textPath(design.caption, caption,
                                  line.adjusted(issuerPath.boundingRect().width() + kWordGap, 0, 0, 0),
                                  Qt::AlignRight),
                         colours.accent);
    }
}

void paintGallery(QPainter& painter, const Design& design, const Library& library) {
    const Palette& colours = design.palette;
    const QRectF bounds = design.bounds();
    // The margins hold the frame and the lettering. A broad stamp keeps 84 units at the right for
    // the upright issuer and 54 below for the title; a tall one has both inscriptions in the 100
    // units below.
    const QRectF canvas =
        design.portrait ? bounds.adjusted(22, 22, -22, -100) : bounds.adjusted(22, 22, -84, -54);
    painter.fillRect(bounds, colours.ink);
    painter.drawImage(canvas, library.photos.cropped(design.picture, pixelsOf(canvas)));
    paintBeadedFrame(painter, canvas, colours);

    const QString title = design.note.isEmpty() ? design.caption : design.note + " · " + design.caption;
    painter.fillPath(
        textPath(title, {Face::SerifBoldItalic, 23},
                 clearOfNumber({canvas.left(), canvas.bottom() + 15, canvas.width(), 36}, design),
                 Qt::AlignRight),
        kPaper);
    const Lettering issuer{Face::SerifBold, 38, 0.08};
    const QString value = QString::number(design.value);
    if (design.portrait) {
        paintIssuerAndValue(painter, design,
                            clearOfNumber({14, bounds.bottom() - 54, bounds.width() - 28, 46}, design),
                            issuer, {Face::SerifBold, 46});
    } else {
        const qreal column = bounds.right() - 35;
        // The name is set around the origin, so the turn leaves its middle in place before it is
        // moved to the column, where it reads upwards. It is turned before gilding, so that the
        // light still comes from above and the shadow still falls downwards.
        gild(painter,
             QTransform::fromTranslate(column, 160)
                 .rotate(-90)
                 .map(textPath(kIssuer, issuer, squareAround({}, 290))),
             colours);
        gild(painter,
             textPath(value, {Face::SerifBold, 50}, squareAround({column, bounds.bottom() - 42}, 56)),
             colours);
    }
}

void paintMosaic(QPainter& painter, const Design& design, const Library& library) {
    constexpr int kColumns = 4;
    const Palette& colours = design.palette;
    const QRectF bounds = design.bounds();
    // The piece must be from 1 to 8. Counted from 0, it gives the column and row on a sheet of
    // four by two stamps.
    const int place = design.picture.piece - 1;
    // The sheet is shifted until this stamp's share lies on its bounds. Piece 7 of a broad series
    // is in column 2 of row 1, so its sheet starts at (-1210, -393). The stamps match at their
    // edges as long as they share picture, focus, zoom and orientation.
    const QRectF sheet(-(place % kColumns) * bounds.width(), -(place / kColumns) * bounds.height(),
                       kColumns * bounds.width(), 2 * bounds.height());
    painter.drawImage(sheet, library.photos.cropped(design.picture, pixelsOf(sheet)));

    // The border runs round the whole sheet, and the inscriptions keep to it, so that nothing crosses the
    // picture.
    const QRectF window = sheet.adjusted(22, 62, -22, -62);
    painter.fillPath(box(sheet) - box(window), colours.ink);
    paintBeadedFrame(painter, window, colours);
    // The upper row writes in the upper border and the lower row in the lower one. The border is
    // 62 deep and the frame takes 14 of it, so a line that ends 47 from the edge just fits.
    const QRectF line(24, place < kColumns ? 2 : bounds.bottom() - 47, bounds.width() - 48, 45);
    paintIssuerAndValue(painter, design, clearOfNumber(line, design), {Face::SerifBold, 32, 0.1},
                        {Face::SerifBold, 38});
}

} // namespace quimbrell::content
