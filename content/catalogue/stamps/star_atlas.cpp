/*
 * Loads the stars and the constellation lines once, in the constructor, and keeps them as unit
 * vectors. chart() takes the lines of one constellation, finds their middle direction, projects
 * them around it and scales them to the unit circle. The stars pass through the same projection
 * and scaling, which keeps them aligned with the lines.
 */
#include "content/catalogue/stamps/star_atlas.h"

#include "content/generator/files.h"
#include "content/generator/job.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineF>
#include <QTransform>
#include <QtMath>

#include <algorithm>

namespace quimbrell::content {
namespace {

/// From a right ascension and a declination, both in degrees.
QVector3D directionOf(const QJsonValue& coordinates) {
    const float ascension = qDegreesToRadians(static_cast<float>(coordinates[0].toDouble()));
    const float declination = qDegreesToRadians(static_cast<float>(coordinates[1].toDouble()));
    return {std::cos(declination) * std::cos(ascension), std::cos(declination) * std::sin(ascension),
            std::sin(declination)};
}

/// Stereographic, which keeps the shapes of even the largest constellations. East is on the left.
QPointF project(const QVector3D& direction, const QVector3D& centre) {
    const QVector3D east = QVector3D::crossProduct({0, 0, 1}, centre).normalized();
    const QVector3D north = QVector3D::crossProduct(centre, east);
    // A direction at angle t from the centre lands at a distance of tan(t/2): 0 for the centre
    // itself, 1 at 90 degrees. Both axes are negated because east belongs on the left and y grows
    // downwards.
    return QPointF(-QVector3D::dotProduct(direction, east), -QVector3D::dotProduct(direction, north)) /
           (1 + QVector3D::dotProduct(direction, centre));
}

} // namespace

StarAtlas::StarAtlas(const Sources& sources) {
    const auto features = [&](const QString& file) {
        return QJsonDocument::fromJson(readFile(sources.npmFile("d3-celestial", file)))["features"].toArray();
    };
    for (const QJsonValue star : features("data/stars.6.json"))
        stars_.push_back(
            {directionOf(star["geometry"]["coordinates"]), star["properties"]["mag"].toDouble()});
    for (const QJsonValue figure : features("data/constellations.lines.json")) {
        for (const QJsonValue points : figure["geometry"]["coordinates"].toArray()) {
            auto& line = lines_[figure["id"].toString()].emplace_back();
            for (const QJsonValue point : points.toArray())
                line.push_back(directionOf(point));
        }
    }
}

StarChart StarAtlas::chart(const QString& constellation) const {
    // The lookup in a const hash would return an empty list for an unknown key, and `reach` would
    // then stay 0 and be divided by.
    if (!lines_.contains(constellation))
        throw Error("unknown constellation " + constellation);
    const auto lines = lines_[constellation];
    // Adding up vectors avoids the jump in right ascension: points at 350 and 10 degrees average
    // to 0, not to 180.
    QVector3D centre;
    for (const auto& line : lines)
        centre = std::accumulate(line.begin(), line.end(), centre);
    centre.normalize();

    StarChart chart;
    QPolygonF corners;
    for (const auto& line : lines) {
        QPolygonF& flat = chart.lines.emplace_back();
        for (const QVector3D& point : line)
            flat << project(point, centre);
        corners << flat;
    }
    const QPointF middle = corners.boundingRect().center();
    qreal reach = 0;
    for (const QPointF& corner : corners)
        reach = std::max(reach, QLineF(middle, corner).length());
    // Points are moved first and scaled second. With the middle at (0.1, 0) and a reach of 0.25, a
    // corner at (0.35, 0) lands on (1, 0).
    const QTransform fit = QTransform::fromScale(1 / reach, 1 / reach).translate(-middle.x(), -middle.y());
    for (QPolygonF& line : chart.lines)
        line = fit.map(line);

    for (const Star& star : stars_) {
        // Leaves out the far half of the sky, where the divisor in project() falls towards 0.
        if (QVector3D::dotProduct(star.direction, centre) < 0)
            continue;
        const QPointF place = project(star.direction, centre);
        // Compared before `fit` is applied, so the tolerance is the same for large and small
        // constellations: about 0.05 degrees near the centre.
        const bool joined = std::ranges::any_of(
            corners, [&](const QPointF& corner) { return QLineF(corner, place).length() < 0.0004; });
        chart.stars.push_back({fit.map(place), star.magnitude, joined});
    }
    return chart;
}

Credit StarAtlas::credit() {
    return {"Stars, constellation lines and their names by Olaf Frohn (npm d3-celestial)", "BSD-3-Clause"};
}

} // namespace quimbrell::content
