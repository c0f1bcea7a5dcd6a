/*
 * Implements what all nodes share: coordinates, ownership changes, touch listeners and timed
 * changes. Geometry combines a node's own transform with those of its parents up to the root.
 * Timers hang on the node's lifetime and transitions on a second one, so transitions can be
 * cancelled alone while removal ends both.
 */
#include "engine/display/node.h"

#include "engine/display/stage.h"
#include "engine/paint/conversions.h"

namespace quimbrell {
namespace {

// Qt applies the left factor first, so a point passes through the node's own transform, then its
// parent's, up to the root.
QTransform transformToStage(const Node& node) {
    return node.parent() ? node.transform() * transformToStage(*node.parent()) : node.transform();
}

} // namespace

// Retiring comes first, so that the node already counts as removed and a second call returns at
// once. The stage then takes over ownership from the parent. A node without a parent, such as the
// root, stays.
void Node::remove() {
    if (!parent_ || removed())
        return;
    retire();
    stage_.discard(parent_->detach(*this));
}

void Node::retire() {
    lifetime_.end();
    transitions_.end();
}

void Node::moveTo(Group& group) {
    if (parent_ && !removed())
        group.attach(parent_->detach(*this));
}

void Node::toFront() {
    if (parent_)
        moveTo(*parent_);
}

void Node::invalidate() {
    stage_.invalidate();
}

// Qt applies the last call first: a point is scaled, then turned, then moved. With scale 2,
// rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and finally (10, 2).
QTransform Node::transform() const {
    return QTransform::fromTranslate(position_.x, position_.y).rotate(rotation_).scale(scale_.x, scale_.y);
}

Rect Node::bounds() const {
    return fromQt(transform().mapRect(toQt(localBounds())));
}

Rect Node::stageBounds() const {
    return fromQt(transformToStage(*this).mapRect(toQt(localBounds())));
}

Point Node::toStage(Point local) const {
    return fromQt(transformToStage(*this).map(toQt(local)));
}

Point Node::fromStage(Point point) const {
    return fromQt(transformToStage(*this).inverted().map(toQt(point)));
}

// Shifts the position by the distance from the anchor to the target. The bounds depend on scale
// and rotation, so set those before placing; a later change moves the anchor away again.
Node& Node::place(Anchor anchor, Point at) {
    return setPosition(position_ + at - bounds().point(anchor));
}

Node& Node::fit(Size box) {
    const Rect own = localBounds();
    if (own.empty())
        return *this;
    const double across = box.width / own.width;
    const double down = box.height / own.height;
    // A side of 0 gives a ratio of 0, and max then picks the other one. A node of 200 by 100 gets
    // 0.5 both for a box of 100 by 80 and for one of 100 by 0.
    return setScale(across > 0 && down > 0 ? std::min(across, down) : std::max(across, down));
}

Node& Node::setMask(std::optional<Mask> mask) {
    mask_ = std::move(mask);
    invalidate();
    return *this;
}

Node& Node::onTouch(TouchListener listener) {
    listener_ = std::move(listener);
    return *this;
}

Node& Node::onTap(Task action) {
    return onTouch([this, action = std::move(action)](const Touch& touch) {
        if (touch.ended() && stage_.touches().beganOn(*this))
            action();
        return true;
    });
}

Node& Node::onPress(Task action) {
    return onTouch([action = std::move(action)](const Touch& touch) {
        if (touch.began())
            action();
        return true;
    });
}

Node& Node::swallowTouches() {
    return onTouch([](const Touch&) { return true; });
}

Node& Node::setTouchable(bool touchable) {
    touchable_ = touchable;
    return *this;
}

void Node::captureTouch() {
    stage_.touches().capture(*this);
}

void Node::after(Millis delay, Task task) {
    stage_.scheduler().after(owner(), delay, std::move(task));
}

void Node::every(Millis period, Task task) {
    stage_.scheduler().every(owner(), period, std::move(task));
}

void Node::eachFrame(Task task) {
    stage_.scheduler().eachFrame(owner(), std::move(task));
}

// Start values are copied now, so each step interpolates from them and not from the previous step:
// x from 10 to 30 stands at 15 when progress is 0.25. Only properties with a target are written,
// which lets transitions of different properties run side by side.
void Node::transition(Millis duration, const Motion& to, Task done) {
    if (removed())
        return;
    const auto step = [this, to, position = position_, scale = scale_, rotation = rotation_, alpha = alpha_,
                       mask = mask_.value_or(Mask{})](double progress) {
        const auto follow = [progress](double& property, double from, std::optional<double> target) {
            if (target)
                property = std::lerp(from, *target, progress);
        };
        follow(position_.x, position.x, to.x);
        follow(position_.y, position.y, to.y);
        // A target for one axis wins over the common one: scale 2 with scaleX 3 ends at 3 across
        // and 2 down.
        follow(scale_.x, scale.x, to.scaleX ? to.scaleX : to.scale);
        follow(scale_.y, scale.y, to.scaleY ? to.scaleY : to.scale);
        follow(rotation_, rotation, to.rotation);
        follow(alpha_, alpha, to.alpha);
        // Checked at each step, because the mask may be taken off while the transition runs.
        if (mask_) {
            follow(mask_->offset.x, mask.offset.x, to.maskX);
            follow(mask_->offset.y, mask.offset.y, to.maskY);
            follow(mask_->scale.x, mask.scale.x, to.maskScaleX);
            follow(mask_->scale.y, mask.scale.y, to.maskScaleY);
            follow(mask_->rotation, mask.rotation, to.maskRotation);
        }
        invalidate();
    };
    stage_.scheduler().animate(transitions_, duration, to.easing, step, std::move(done));
}

} // namespace quimbrell
