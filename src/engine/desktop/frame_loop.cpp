#include "engine/desktop/frame_loop.h"

namespace quimbrell {
namespace {

constexpr Millis kLongestSleep = 24h; // Qt counts its timers in 32 bits.

} // namespace

FrameLoop::FrameLoop(Stage& stage, std::function<void()> present)
    : stage_(stage), scheduler_(stage.scheduler()), present_(std::move(present)) {
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { wake(); });
    scheduler_.onActivity([this] { plan(); });
    // From a worker's thread: the wake-up is queued to the loop's own.
    scheduler_.onArrival([this] {
        QMetaObject::invokeMethod(
            &alarm_, [this] { wake(); }, Qt::QueuedConnection);
    });
    plan();
}

FrameLoop::~FrameLoop() {
    scheduler_.onArrival({});
    scheduler_.onActivity({});
}

void FrameLoop::setWatched(bool watched) {
    watched_ = watched;
    plan();
}

void FrameLoop::plan() {
    std::optional<Millis> next = scheduler_.nextDue();
    if (wantsFrame())
        next = std::min(next.value_or(nextFrame_), nextFrame_);
    if (next)
        alarm_.start(std::clamp(*next - scheduler_.clock().elapsed(), 0ms, kLongestSleep));
    else
        alarm_.stop();
}

bool FrameLoop::wantsFrame() const {
    return watched_ && (stage_.needsPaint() || scheduler_.animating());
}

void FrameLoop::wake() {
    const Millis now = scheduler_.clock().elapsed();
    if (scheduler_.animating() || scheduler_.arrived() || scheduler_.nextDue().value_or(Millis::max()) <= now)
        scheduler_.runDue();
    if (wantsFrame() && now >= nextFrame_) {
        // Waking a little late does not shift the beat; after a pause it starts anew.
        nextFrame_ = (now - nextFrame_ < Scheduler::kFrame ? nextFrame_ : now) + Scheduler::kFrame;
        if (stage_.needsPaint())
            present_();
    }
    plan();
}

} // namespace quimbrell
