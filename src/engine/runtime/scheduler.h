// The game's one event loop: timers, animations, and the frame around every action.
#pragma once

#include "engine/runtime/clock.h"
#include "engine/runtime/easing.h"
#include "engine/runtime/lifetime.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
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

    /// Tells that work on another thread is to hand back one result through `arrive`.
    void expect();
    /// From any thread: the expected result, which runs as an action of its own at the next runDue unless its
    /// owner has gone by then.
    void arrive(Owner owner, Task task);
    /// Waits for every expected result and runs them; says whether there were any.
    bool awaitArrivals();
    /// Called on the thread that hands a result back, to wake the loop. It must be safe there.
    void onArrival(Task listener);

    /// Brings animations up to the clock's time, runs what arrived from other threads and the timers that are
    /// due.
    void runDue();
    /// True while a result from another thread waits for runDue.
    bool arrived();
    /// The clock's elapsed time at which the next timer is due.
    std::optional<Millis> nextDue();
    /// True while runDue should be called for every frame.
    bool animating() const { return !animations_.empty(); }

private:
    struct Timer {
        Owner owner;
        Millis period;
        /// Shared by each period's entry, so that a repeating task keeps what it changes in itself.
        std::shared_ptr<Task> task;
    };
    struct Animation {
        Owner owner;
        Millis start;
        Millis duration;
        Easing easing;
        std::function<void(double)> step;
    };

    struct Arrival {
        Owner owner;
        Task task;
    };

    void schedule(Millis due, Timer timer);
    void stepAnimations();
    void runArrived();

    const Clock& clock_;
    std::multimap<Millis, Timer> timers_;
    std::list<Animation> animations_;
    std::deque<Task> deferred_;
    Wrapper wrapper_;
    Task activity_;
    bool acting_ = false;

    /// Shared with the threads that hand results back.
    std::mutex handing_;
    std::condition_variable handed_;
    std::deque<Arrival> arrivals_;
    Task arrivalListener_;
    /// Results expected and not yet run.
    int expected_ = 0;
};

} // namespace quimbrell
