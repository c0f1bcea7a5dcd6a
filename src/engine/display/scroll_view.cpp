/*
 * Scrolls by moving a content group inside a clipped window. A drag starts in interceptsTouch, is
 * followed in follow and ends in released, which coasts through scrollTo. Drag, wheel and
 * animation all move the content through setOffset, and a new drag or scroll renews movement_ to
 * stop the animation before it.
 */
#include "engine/display/scroll_view.h"

#include "engine/display/stage.h"

namespace quimbrell {
namespace {

constexpr double kEndPadding = 20;
/// How much of the finger's way the content still goes beyond its ends.
constexpr double kStretch = 0.35;
/// Friction: the content coasts as far as it would go in this time at the speed of release.
constexpr double kCoastSeconds = 0.25;
constexpr Millis kCoastTime = 750ms;
constexpr Millis kSpringTime = 300ms;
constexpr Millis kWheelTime = 150ms;
/// A finger that rested this long before it let go throws nothing.
constexpr Millis kRest = 80ms;

} // namespace

ScrollView::ScrollView(Stage& stage, Rect frame, Axis axis)
    : Group(stage), axis_(axis), content_(addGroup()) {
    const Rect window(0, 0, frame.width, frame.height);
    setPosition({frame.left, frame.top});
    setBounds(window);
    setClip(window);
    onTouch([this](const Touch& touch) { return follow(touch); });
}

double ScrollView::frameLength() const {
    return along(localBounds().point(Anchor::BottomRight));
}

// Padding is added only to a measured length: content of 500 in a frame of 300 gives 220, a fixed
// extent of 500 gives 200. Content shorter than the frame gives 0.
double ScrollView::maxOffset() const {
    const double length =
        extent_ ? *extent_ : along(content_.localBounds().point(Anchor::BottomRight)) + kEndPadding;
    return std::max(0.0, length - frameLength());
}

void ScrollView::scrollTo(double offset, Millis duration) {
    movement_.renew();
    destination_ = std::clamp(offset, 0.0, maxOffset());
    if (duration == 0ms)
        return setOffset(destination_);
    stage().scheduler().animate(
        movement_, duration, easing::outCubic,
        [this, from = offset_](double progress) { setOffset(std::lerp(from, destination_, progress)); });
}

void ScrollView::setOffset(double offset) {
    offset_ = offset;
    content_.setPosition(axis_ == Axis::Vertical ? Point(0, -offset) : Point(-offset, 0));
    if (scrolled_ && !removed())
        scrolled_();
}

// Travel up to and including the hand-over distance leaves the touch where it is. Beyond it, the
// drag starts from the current offset, even in the middle of a coast.
bool ScrollView::interceptsTouch(const Touch& touch) {
    if (std::abs(along(touch.travel())) <= handOver_)
        return false;
    movement_.renew();
    drag_ = Drag{offset_, 0, stage().scheduler().clock().elapsed()};
    return true;
}

bool ScrollView::follow(const Touch& touch) {
    if (touch.began())
        drag_.reset();
    if (!drag_)
        return true;

    const Millis now = stage().scheduler().clock().elapsed();
    const Millis passed = now - drag_->lastTime;
    if (touch.over()) {
        // Time since the last measured movement decides whether the finger was resting.
        const double speed = passed < kRest ? drag_->speed : 0;
        drag_.reset();
        released(speed);
        return true;
    }
    const double travel = along(touch.travel());
    if (passed > 0ms) {
        // Travel falls as the offset grows, hence the order of the subtraction. Going from -20 to
        // -36 in 16 ms is 1000 units a second; averaged with an earlier 600 it gives 800, which
        // evens out jitter.
        const double speed = (drag_->lastTravel - travel) / std::chrono::duration<double>(passed).count();
        drag_->speed = std::lerp(drag_->speed, speed, 0.5);
        drag_->lastTime = now;
    }
    drag_->lastTravel = travel;
    const double wanted = drag_->startOffset - travel;
    destination_ = std::clamp(wanted, 0.0, maxOffset());
    // Within the ends both values are equal and the content keeps up with the finger. Pulled to
    // -100, it shows at -35.
    setOffset(std::lerp(destination_, wanted, kStretch));
    return true;
}

// A speed of 800 carries the content 200 units further. Past an end, scrollTo clamps the target
// and the shorter spring time applies.
void ScrollView::released(double speed) {
    const double rest = offset_ + speed * kCoastSeconds;
    scrollTo(rest, rest < 0 || rest > maxOffset() ? kSpringTime : kCoastTime);
}

bool ScrollView::wheelTurned(double units) {
    // Counts from the destination, not the current offset, so quick turns add up: 50 more on the
    // way to 100 leads to 150.
    scrollTo(destination_ + units, kWheelTime);
    return true;
}

} // namespace quimbrell
