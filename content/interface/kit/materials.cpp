/*
 * Computes the colours and surface textures that painting code asks for. Packed 0xRRGGBB values
 * become Qt colours, blends and gradients, while `grainAt` answers for one point at a time with a
 * brightness factor around 1. Its patterns are built from `noise`, which blends the `scatter`
 * values at the four whole-number corners around a point. No random state is involved, so the same
 * point gets the same grain on every repaint.
 */
#include "content/interface/kit/materials.h"

#include <cmath>
#include <cstdint>

namespace quimbrell::content::art {
namespace {

QGradient withStops(QGradient gradient, std::initializer_list<QColor> colours) {
    qreal index = 0;
    // Two colours are the minimum, since the divisor is one less than their number; three land at
    // 0, 0.5 and 1.
    for (const QColor& stop : colours)
        gradient.setColorAt(index++ / qreal(colours.size() - 1), stop);
    return gradient;
}

/// Smooth noise from -1 to 1 with features one unit wide.
qreal noise(qreal x, qreal y) {
    // Rounding down rather than towards zero keeps the cells whole below zero: -0.25 falls in cell
    // -1, three quarters across.
    const int left = int(std::floor(x)), top = int(std::floor(y));
    const auto ease = [](qreal t) { return t * t * (3 - 2 * t); };
    const qreal across = ease(x - left), down = ease(y - top);
    const auto row = [&](int at) {
        return scatter(left, at) * (1 - across) + scatter(left + 1, at) * across;
    };
    return 2 * (row(top) * (1 - down) + row(top + 1) * down) - 1;
}

qreal wood(qreal along, qreal across) {
    const qreal drift = across + 9 * noise(along / 130, across / 34);
    return 1 + 0.07 * noise(along / 260, drift / 7) + 0.07 * noise(along / 70, drift / 1.3) +
           0.04 * noise(along / 7, drift / 0.7);
}

} // namespace

QColor colour(Rgb rgb, qreal alpha) {
    QColor result = QColor::fromRgb(rgb);
    result.setAlphaF(float(alpha));
    return result;
}

Rgb mix(Rgb from, Rgb to, qreal part) {
    const auto channel = [&](int shift) {
        // `part` has to stay from 0 to 1, or a channel could spill into its neighbours. Adding 0.5
        // rounds: halfway from 0 to 255 gives 128.
        return Rgb((from >> shift & 255) * (1 - part) + (to >> shift & 255) * part + 0.5) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

QGradient fade(QPointF from, QPointF to, std::initializer_list<QColor> colours) {
    return withStops(QLinearGradient(from, to), colours);
}

QGradient glow(QPointF centre, qreal radius, std::initializer_list<QColor> colours) {
    return withStops(QRadialGradient(centre, radius), colours);
}

Material dyed(Rgb rgb) {
    return {Grain::Leather, mix(rgb, kWhite, 0.04), mix(rgb, kSoot, 0.25)};
}

qreal scatter(int a, int b) {
    // Unsigned arithmetic wraps, so negative and large inputs are well defined, and dividing by 2
    // to the 32nd keeps the result below 1.
    std::uint32_t hash = std::uint32_t(a) * 374761393u + std::uint32_t(b) * 668265263u + 1013904223u;
    hash = (hash ^ hash >> 13) * 1274126177u;
    return (hash ^ hash >> 16) / 4294967296.0;
}

qreal grainAt(Grain grain, qreal x, qreal y) {
    switch (grain) {
    case Grain::Smooth:
        return 1;
    case Grain::Paper:
        return 1 + 0.009 * noise(x / 47, y / 47) + 0.005 * noise(x / 6, y / 4) +
               0.012 * noise(x * 1.1, y * 1.1);
    case Grain::Leather: {
        // Creases lie where the noise crosses zero; the difference of two samples lights them from above.
        const auto pebble = [](qreal u, qreal v) {
            return std::abs(noise((u + v / 3) / 2.3, (v - u / 3) / 2.3));
        };
        return 1 + 0.07 * noise(x / 23, y / 23) + 0.2 * (pebble(x, y) - pebble(x - 0.4, y - 0.6));
    }
    case Grain::Wood:
        return wood(x, y);
    case Grain::UprightWood:
        return 1 + (wood(y, x) - 1) * 0.45;
    case Grain::Cloth:
        return 1 + 0.025 * noise(x / 31, y / 31) + 0.035 * (noise(x * 1.3, y / 3) + noise(x / 3, y * 1.3));
    case Grain::Brushed:
        return 1 + 0.025 * noise(x / 60, y * 1.6) + 0.03 * noise(x / 170, y / 400);
    }
    return 1;
}

} // namespace quimbrell::content::art
