// The landscapes that give each series of the deco and plate styles a place of its own.
#pragma once

#include "content/catalogue/stamps/design.h"
#include "content/generator/sources.h"

#include <QPainter>

#include <optional>
#include <vector>

namespace quimbrell::content {

/// Shapes without colours: the style lends those.
struct Scenery {
    std::vector<QPainterPath> far;
    std::vector<QPainterPath> near;
    /// Thin pale strokes over both.
    QPainterPath lines;
    /// The y on which the subject rests, in a scenery whose subjects would look odd in mid-air.
    std::optional<qreal> ground;
    /// Whether the subject floats in the near shapes instead of standing before them.
    bool afloat = false;
};

/// The design's scenery, resting on the bottom edge of `area` and varied by the design's seed.
Scenery sceneryOf(const Design& design, const QRectF& area, const Sources& sources);

void fillShapes(QPainter& painter, const std::vector<QPainterPath>& shapes, const QColor& colour);

} // namespace quimbrell::content
