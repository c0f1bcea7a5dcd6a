// The game's one event loop: timers, animations, and the frame around every action.
#pragma once

#include "engine/runtime/clock.h"
#include "engine/runtime/easing.h"
#include "engine/runtime/lifetime.h"

#include <deque>
#include <list>
#include <map>
#include <optional>

namespace quimbrell {

/// Whatever is scheduled ends with its owner. To cancel it sooner, give it a Lifetime of its own.
class Scheduler {
public:
    using Task = std::function<void()>;
    using Wrapper = std::function<void(const Task& action)>;

    static constexpr Millis kFrame{16};

    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    const Clock& clock() const { return clock_; }

    void after(Owner owner, Millis delay, Task task);
    /// Runs one period from now, and then every period.
    void every(Owner owner, Millis period, Task task);
    void eachFrame(Owner owner, Task task);

    /// Calls `step` with the eased progress, last with 1, and then `done`. Steps may only draw.
    void animate(Owner owner, Millis duration, Easing easing, std::function<void(double)> step,
                 Task done = {});

    /// Runs one action: a touch, a reply or a timer, and then what it deferred. Inside an action it just
    /// calls.
    void perform(const Task& action);
    /// Runs the task as the last step of the current action, or as an action of its own outside one.
    void defer(Task task);
    /// Lets the game put each action into a transaction.
    void wrapActions(Wrapper wrapper) { wrapper_ = std::move(wrapper); }
    /// Tells a window that there may be something new to paint or to wait for.
    void onActivity(Task listener) { activity_ = std::move(listener); }

    /// Brings animations up to the clock's time and runs the timers that are due.
    void runDue();
    /// The clock's elapsed time at which the next timer is due.
    std::optional<Millis> nextDue();
    /// True while runDue should be called for every frame.
    bool animating() const { return !animations_.empty(); }

private:
    struct Timer {
        Owner owner;
        Millis period;
        Task task;
    };
    struct Animation {
        Owner owner;
        Millis start;
        Millis duration;
        Easing easing;
        std::function<void(double)> step;
    };

    void schedule(Millis due, Timer timer);
    void stepAnimations();

    const Clock& clock_;
    std::multimap<Millis, Timer> timers_;
    std::list<Animation> animations_;
    std::deque<Task> deferred_;
    Wrapper wrapper_;
    Task activity_;
    bool acting_ = false;
};

} // namespace quimbrell
