/*
 * Plans one picture job per country, plus "en" and "info". Each job hands paintFlag a function
 * that paints the bare cloth in the units of kSize. paintFlag uses the result as a texture inside
 * a rounded outline, adds shadow, sheen and edge, and shrinks the whole.
 */
#include "content/catalogue/flags.h"

#include "content/catalogue/stamps/svg.h"
#include "content/generator/files.h"
#include "content/painting/canvas.h"
#include "content/painting/lettering.h"

namespace quimbrell::content {
namespace {

// The game draws flags as squares, so the cloth keeps its proportions inside a transparent one.
constexpr QSizeF kSize(48, 48);
// 46 by 34.5 is 4:3, the proportion of the SVG files, so the flags are not distorted.
constexpr QRectF kCloth(1, 6.5, 46, 34.5);
constexpr qreal kCorner = 3;
/// Flags are painted large and shrunk, which keeps the small parts of coats of arms.
constexpr qreal kScale = 8;

QImage paintFlag(const std::function<void(QPainter&)>& paintCloth) {

    Canvas cloth(kSize, kScale);
    paintCloth(cloth.painter());
    QBrush texture(cloth.finish());
    // A brush lays one image pixel on one unit, which would show the cloth 8 times too large.
    texture.setTransform(QTransform::fromScale(1 / kScale, 1 / kScale));

    QLinearGradient sheen(kCloth.topLeft(), kCloth.bottomRight());
    sheen.setStops({{0, QColor(255, 255, 255, 45)}, {0.5, Qt::transparent}, {1, QColor(0, 0, 0, 35)}});
    QPainterPath outline;
    outline.addRoundedRect(kCloth, kCorner, kCorner);

    Canvas flag(kSize, kScale);
    // The shadow lies 1.2 units lower and is painted first, so that the cloth leaves just its
    // lower rim in sight.
    flag.painter().fillPath(outline.translated(0, 1.2), QColor(0, 0, 0, 60));
    flag.painter().fillPath(outline, texture);
    flag.painter().fillPath(outline, sheen);
    flag.painter().strokePath(outline, QPen(QColor(60, 40, 10, 150), 0.8));
    // From 8 pixels per unit down to 2, which makes a picture of 96 by 96.
    return flag.finish().scaled((kSize * 2).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void paintInfo(QPainter& painter) {
    const QColor gold(0xf0, 0xd4, 0x88);
    painter.fillRect(kCloth, QColor(0x7d, 0x1f, 0x2b));
    painter.setPen(QPen(gold, 1.6));
    painter.drawEllipse(kCloth.center(), 13, 13);
    painter.fillPath(textPath("i", {Face::SerifBold, 24}, kCloth), gold);
}

} // namespace

void addFlagJobs(Plan& plan, const std::vector<Country>& countries) {
    const QByteArray code =
        plan.sources.paintingFingerprint({"catalogue/flags.cpp", "catalogue/stamps/svg.cpp"});
    const auto add = [&](const QString& name, const QByteArray& source, auto paintCloth) {
        plan.jobs.push_back(
            {{"images/flags/" + name + ".png"},
             fingerprint({code, source}),
             [paintCloth](const QStringList& paths) { writeImage(paths[0], paintFlag(paintCloth)); }});
    };
    const auto addCountry = [&](const QString& name, const QString& country) {
        // Read while planning, so that the bytes of the SVG enter the job's fingerprint and a
        // changed flag changes it.
        const QByteArray svg = readFile(
            Sources::debianFile("iso-flags-svg", "/usr/share/iso-flags-svg/country-4x3/" + country + ".svg"));
        add(name, svg, [svg](QPainter& painter) {
            // Rendered at 368 by 276, one pixel for each pixel of the large canvas.
            painter.drawImage(kCloth, renderSvg(svg, (kCloth.size() * kScale).toSize()));
        });
    };

    for (const Country& country : countries)
        addCountry(country.code, country.code);
    addCountry("en", "gb");
    add("info", {}, paintInfo);
    plan.credits.add({"Flags of the world (Debian iso-flags-svg)", "public domain"}, "images/flags/");
}

} // namespace quimbrell::content
