/*
 * Plans one picture job per postmark. A job paints rim, rings, lettering, emblem and date in a
 * single ink, wears specks out of the result, and lays the print over a pale blurred copy of
 * itself. The specks are seeded by the postmark's id, so repeated runs place them alike.
 */
#include "content/catalogue/postmarks.h"

#include "content/catalogue/stamps/ornament.h"
#include "content/generator/files.h"

#include <QDate>
#include <QRandomGenerator>
#include <QtMath>

namespace quimbrell::content {
namespace {

constexpr QSizeF kSize(200, 200);
constexpr QPointF kCentre(100, 100);

QPainterPath rimOf(const QString& shape) {
    if (shape == "round")
        return circle(kCentre, 93);
    if (shape == "scalloped")
        return wavyRing(kCentre, 91, 3.5, 22);
    if (shape == "rope") {
        // The strands differ just in the sign of 3.5, so one wave swings out where the other
        // swings in.
        QPainterPath strands = wavyRing(kCentre, 91, 3.5, 16);
        strands.addPath(wavyRing(kCentre, 91, -3.5, 16));
        return strands;
    }
    if (shape == "toothed")
        return star(kCentre, 95, 88, 36);
    // With equal radii the 4 points and 4 notches of the star fall on one circle, 45 degrees
    // apart. The map turns them by half of that about the origin, then moves them to the centre.
    if (shape == "octagon")
        return QTransform::fromTranslate(kCentre.x(), kCentre.y()).rotate(22.5).map(star({}, 98, 98, 4));
    throw Error("unknown postmark shape " + shape);
}

/// Lifts specks of ink, as a worn rubber die does.
void wear(QPainter& painter, quint32 seed) {
    QRandomGenerator random(seed);
    // From here on paint removes ink in proportion to its alpha, and its colour has no effect.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    for (int i = 0; i < 900; ++i) {
        // Braces fix the order of the two draws, x before y. Parentheses would leave it open, and
        // the same seed could give other specks.
        const QPointF spot{random.bounded(kSize.width()), random.bounded(kSize.height())};
        const qreal radius = 0.3 + random.bounded(0.8);
        painter.fillPath(circle(spot, radius), withAlpha(Qt::black, 0.3 + random.bounded(0.6)));
    }
}

QImage paintPostmark(const Postmark& postmark, const Sources& sources) {
    Canvas die(kSize, kPixelsPerUnit);
    QPainter& painter = die.painter();
    const QColor ink = postmark.ink;
    painter.strokePath(rimOf(postmark.shape), QPen(ink, postmark.shape == "rope" ? 2.2 : 3.6));
    painter.strokePath(circle(kCentre, 84), QPen(ink, 1.3));
    painter.strokePath(circle(kCentre, 57), QPen(ink, 2));
    // 70.5 is midway between the rings at 84 and 57.
    painter.fillPath(arcTextPath(kIssuer, {Face::SansBold, 22, 0.12}, kCentre, 70.5, Arc::Top), ink);
    painter.fillPath(
        arcTextPath(postmark.en.toUpper(), {Face::SansBold, 19, 0.08}, kCentre, 70.5, Arc::Bottom, 140), ink);
    for (const qreal side : {-1, 1})
        painter.fillPath(star(kCentre + QPointF(side * 70.5, 0), 7, 3, 5), ink);
    painter.fillPath(fitted(sources.silhouette(postmark.emblem), {68, 56, 64, 60}), ink);
    // 20240309 is printed as 09.03.24.
    const QString date = QDate::fromString(QString::number(postmark.date), "yyyyMMdd").toString("dd.MM.yy");
    painter.fillPath(textPath(date, {Face::NarrowBold, 19, 0.04}, {64, 122, 72, 20}), ink);
    // Has to follow the last of the ink, since it can only lift what is already there.
    wear(painter, static_cast<quint32>(postmark.id));
    const QImage print = die.finish();

    // Without a pale edge the ink would vanish on a dark stamp.
    const QImage edge = blurred(tinted(print, kPaper), 2);
    Canvas canvas(kSize, kPixelsPerUnit);
    // Three layers strengthen the soft edge: where one covers 0.4, three cover 1 - 0.6 * 0.6 *
    // 0.6, about 0.78. The print goes on top.
    for (const QImage& layer : {edge, edge, edge, print})
        canvas.painter().drawImage(QRectF({}, kSize), layer);
    return canvas.finish();
}

} // namespace

void addPostmarkJobs(Plan& plan, const std::vector<Postmark>& postmarks) {
    // The whole table goes into one fingerprint shared by all postmarks, so a change to one row
    // changes it for every picture.
    const QByteArray code = plan.sources.paintingFingerprint(
        {"catalogue/postmarks.cpp", "catalogue/stamps", "catalogue/data/postmarks.txt"});
    for (const Postmark& postmark : postmarks) {
        plan.jobs.push_back({{"images/postmarks/" + postmark.image + ".png"},
                             code,
                             [postmark, &sources = plan.sources](const QStringList& paths) {
                                 writeImage(paths[0], paintPostmark(postmark, sources));
                             }});
    }
    plan.credits.add(Sources::silhouetteCredit(), "images/postmarks/");
}

} // namespace quimbrell::content
