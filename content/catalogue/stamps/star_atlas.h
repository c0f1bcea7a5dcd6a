// The real stars and constellation lines, from the d3-celestial package.
#pragma once

#include "content/generator/sources.h"

#include <QHash>
#include <QPolygonF>
#include <QVector3D>

#include <vector>

namespace quimbrell::content {

/// A piece of the sky as seen from the ground, north up, with the constellation just inside the unit circle.
struct StarChart {
    struct Star {
        QPointF place;
        qreal magnitude = 0;
        /// Whether one of the lines touches it.
        bool joined = false;
    };

    std::vector<QPolygonF> lines;
    std::vector<Star> stars;
};

class StarAtlas {
public:
    explicit StarAtlas(const Sources& sources);

    /// By the constellation's three-letter abbreviation.
    StarChart chart(const QString& constellation) const;
    static Credit credit();

private:
    struct Star {
        QVector3D direction;
        qreal magnitude = 0;
    };

    std::vector<Star> stars_;
    QHash<QString, std::vector<std::vector<QVector3D>>> lines_;
};

} // namespace quimbrell::content
