// How a transition's progress follows time. Each curve runs from 0 at 0 to 1 at 1.
#pragma once

#include <cmath>

namespace quimbrell {

using Easing = double (*)(double);

namespace easing {

inline double linear(double t) {
    return t;
}
inline double inQuad(double t) {
    return t * t;
}
inline double outQuad(double t) {
    return t * (2 - t);
}
inline double inOutQuad(double t) {
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
inline double outCubic(double t) {
    return 1 - std::pow(1 - t, 3);
}
inline double inExpo(double t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
inline double outExpo(double t) {
    return 1 - inExpo(1 - t);
}

} // namespace easing
} // namespace quimbrell
