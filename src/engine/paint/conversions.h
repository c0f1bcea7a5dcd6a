// Between the engine's geometry and Qt's.
#pragma once

#include "engine/display/geometry.h"

#include <QColor>
#include <QTransform>

#include <sstream>

namespace quimbrell {

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}
inline QRectF toQt(Rect rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}
inline QColor toQt(Color color) {
    return {color.red, color.green, color.blue, qRound(color.alpha * 255)};
}
inline Point fromQt(QPointF point) {
    return {point.x(), point.y()};
}
inline Rect fromQt(QRectF rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

/// A cache key made of everything that decides how something looks.
template <class... Traits>
std::string looksOf(const Traits&... traits) {
    std::ostringstream key;
    ((key << traits << '|'), ...);
    return std::move(key).str();
}

} // namespace quimbrell
