// Points, sizes, rectangles and colours in content units: x to the right, y downwards, degrees clockwise.
#pragma once

#include <algorithm>
#include <type_traits>

namespace quimbrell {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    constexpr Point() = default;
    constexpr Point(Number auto x, Number auto y) : x(x), y(y) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;

    double x = 0;
    double y = 0;
};

struct Size {
    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height) : width(width), height(height) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;

    double width = 0;
    double height = 0;
};

/// A reference point of a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct Rect {
    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto top, Number auto width, Number auto height)
        : left(left), top(top), width(width), height(height) {}

    static constexpr Rect around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }
    static constexpr Rect between(Point a, Point b) {
        const Point low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return point(Anchor::Center); }
    constexpr Point point(Anchor anchor) const {
        const int index = static_cast<int>(anchor);
        return {left + width * (index % 3) / 2, top + height * (index / 3) / 2};
    }

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
    }
    constexpr Rect grown(double by) const { return {left - by, top - by, width + 2 * by, height + 2 * by}; }
    constexpr Rect united(const Rect& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        return between({std::min(left, other.left), std::min(top, other.top)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }
    constexpr Rect intersected(const Rect& other) const {
        const Point low{std::max(left, other.left), std::max(top, other.top)};
        return {low.x, low.y, std::min(right(), other.right()) - low.x,
                std::min(bottom(), other.bottom()) - low.y};
    }
    bool operator==(const Rect&) const = default;

    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

/// Red, green and blue from 0 to 255; alpha from 0 to 1.
struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
    double alpha = 1;

    constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }
    bool operator==(const Color&) const = default;
};

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kClear{0, 0, 0, 0};

} // namespace quimbrell
