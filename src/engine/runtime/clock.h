// The source of time: the machine's own, or one that a test moves by hand.
#pragma once

#include <chrono>
#include <cstdint>

namespace quimbrell {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

class Clock {
public:
    virtual ~Clock() = default;

    /// Steady time, for timers and transitions.
    virtual Millis elapsed() const = 0;
    /// The calendar's time, in seconds since 1970.
    virtual std::int64_t now() const = 0;
};

class SystemClock final : public Clock {
public:
    Millis elapsed() const override {
        return std::chrono::floor<Millis>(std::chrono::steady_clock::now().time_since_epoch());
    }
    std::int64_t now() const override {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    }
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t start) : start_(start) {}

    Millis elapsed() const override { return elapsed_; }
    std::int64_t now() const override { return start_ + elapsed_ / 1s; }

    void advanceTo(Millis elapsed) { elapsed_ = elapsed; }
    /// Moves the calendar without running any timer, as when a device sleeps.
    void jump(std::chrono::seconds by) { start_ += by.count(); }

private:
    std::int64_t start_;
    Millis elapsed_{0};
};

} // namespace quimbrell
