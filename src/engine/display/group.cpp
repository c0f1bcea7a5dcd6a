#include "engine/display/group.h"

#include "engine/display/stage.h"
#include "engine/paint/canvas.h"

#include <numbers>

namespace quimbrell {
namespace {

template <class T>
T& placed(T& sprite, Point at, Anchor anchor = Anchor::Center) {
    sprite.setAnchor(anchor).setPosition(at);
    return sprite;
}

} // namespace

Group::Group(Stage& stage) : Node(stage) {}

Group::~Group() = default;

Group& Group::addGroup(Point at) {
    Group& group = add<Group>();
    group.setPosition(at);
    return group;
}

Image& Group::addImage(std::string picture, Size size, Point at, Anchor anchor) {
    return placed(add<Image>(std::move(picture), size), at, anchor);
}

Image& Group::addFrame(std::string picture, const ImageSheet& sheet, int frame, Point at) {
    return placed(add<Image>(std::move(picture), sheet, frame), at);
}

Text& Group::addText(std::string text, const TextStyle& style, Point at, Anchor anchor) {
    return placed(add<Text>(std::move(text), style), at, anchor);
}

Shape& Group::addRect(Rect area, const ShapeStyle& style) {
    return placed(add<Shape>(area.size(), style), area.center());
}

Shape& Group::addCircle(Point center, double radius, ShapeStyle style) {
    style.radius = radius;
    return addRect(Rect::around(center, {2 * radius, 2 * radius}), style);
}

Shape& Group::addLine(Point from, Point to, Color color, double width) {
    const Point way = to - from;
    Shape& line = addRect(Rect::around(from + way * 0.5, {std::hypot(way.x, way.y), width}), {.fill = color});
    line.setRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi);
    return line;
}

Shape& Group::addZone(Rect area) {
    return addRect(area, {});
}

void Group::clear() {
    while (!children_.empty()) {
        children_.back()->retire();
        stage().discard(detach(*children_.back()));
    }
}

void Group::attach(std::unique_ptr<Node> child) {
    child->parent_ = this;
    if (removed())
        child->retire();
    children_.push_back(std::move(child));
    invalidate();
}

std::unique_ptr<Node> Group::detach(Node& child) {
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&](const auto& held) { return held.get() == &child; });
    std::unique_ptr<Node> detached = std::move(*found);
    children_.erase(std::next(found).base());
    detached->parent_ = nullptr;
    invalidate();
    return detached;
}

void Group::retire() {
    Node::retire();
    for (const auto& child : children_)
        child->retire();
}

void Group::flatten(std::string looks) {
    // A clear rim lets the edges of a turned bitmap be smoothed.
    constexpr double kRim = 4;
    looks_ = "group " + std::move(looks);
    flatArea_ = childBounds().grown(kRim);
    raster_ = std::make_unique<Raster>();
    invalidate();
    stage().expectNewLooks();
}

Rect Group::childBounds() const {
    Rect bounds;
    for (const auto& child : children_)
        if (child->visible())
            bounds = bounds.united(child->bounds());
    return bounds;
}

Rect Group::localBounds() const {
    return fixedBounds_ ? *fixedBounds_ : childBounds();
}

void Group::draw(Canvas& canvas) {
    if (raster_)
        canvas.drawFlattened(*raster_, flatArea_, looks_, *this);
    else
        canvas.drawChildren(*this);
}

} // namespace quimbrell
