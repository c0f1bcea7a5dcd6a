/*
 * Keeps timers in a map ordered by due time, animations in a list and results from other threads
 * in a queue, and works through all three in runDue. Apart from animation steps, what it runs goes
 * through perform, which makes it one action inside the wrapper. The mutex guards just the
 * arrivals, their count and their listener, so the rest must be used from the loop's thread alone.
 * Each arrive needs its own expect, since awaitArrivals compares the two counts.
 */
#include "engine/runtime/scheduler.h"

namespace quimbrell {

void Scheduler::after(Owner owner, Millis delay, Task task) {
    // A period of 0 marks a timer that is not put back after it has run.
    schedule(clock_.elapsed() + delay, {std::move(owner), 0ms, std::make_shared<Task>(std::move(task))});
}

void Scheduler::every(Owner owner, Millis period, Task task) {
    schedule(clock_.elapsed() + period, {std::move(owner), period, std::make_shared<Task>(std::move(task))});
}

void Scheduler::eachFrame(Owner owner, Task task) {
    every(std::move(owner), kFrame, std::move(task));
}

void Scheduler::animate(Owner owner, Millis duration, Easing easing, std::function<void(double)> step,
                        Task done) {
    animations_.push_back({owner, clock_.elapsed(), duration, easing, std::move(step)});
    // Also without `done`, so that a virtual clock stops at the end of the animation.
    after(std::move(owner), duration, std::move(done));
}

void Scheduler::schedule(Millis due, Timer timer) {
    timers_.emplace(due, std::move(timer));
    // Inside an action the listener is left alone, because perform calls it once at the end.
    if (!acting_ && activity_)
        activity_();
}

void Scheduler::perform(const Task& action) {
    if (acting_)
        return action();

    const Task whole = [&] {
        // The destructor does this on an exception too, so a failed action does not leave its
        // deferred tasks to the next one.
        struct Acting {
            Scheduler& scheduler;
            ~Acting() {
                scheduler.acting_ = false;
                scheduler.deferred_.clear();
            }
        } const acting{*this};
        acting_ = true;
        action();
        for (; !deferred_.empty(); deferred_.pop_front())
            deferred_.front()();
    };
    wrapper_ ? wrapper_(whole) : whole();
    if (activity_)
        activity_();
}

void Scheduler::defer(Task task) {
    if (acting_)
        deferred_.push_back(std::move(task));
    else
        perform(task);
}

void Scheduler::expect() {
    const std::lock_guard lock(handing_);
    ++expected_;
}

void Scheduler::arrive(Owner owner, Task task) {
    const std::lock_guard lock(handing_);
    arrivals_.push_back({std::move(owner), std::move(task)});
    handed_.notify_all();
    // The listener runs with the mutex held, so it must not call back into arrive, arrived or
    // expect.
    if (arrivalListener_)
        arrivalListener_();
}

void Scheduler::onArrival(Task listener) {
    const std::lock_guard lock(handing_);
    arrivalListener_ = std::move(listener);
}

bool Scheduler::arrived() {
    const std::lock_guard lock(handing_);
    return !arrivals_.empty();
}

bool Scheduler::awaitArrivals() {
    {
        std::unique_lock lock(handing_);
        if (expected_ == 0)
            return false;
        handed_.wait(lock, [&] { return std::ssize(arrivals_) >= expected_; });
    }
    runArrived();
    return true;
}

void Scheduler::runArrived() {
    for (;;) {
        Arrival arrival;
        {
            const std::lock_guard lock(handing_);
            if (arrivals_.empty())
                return;
            arrival = std::move(arrivals_.front());
            arrivals_.pop_front();
            --expected_;
        }
        // The lock is released by now, so the task may itself call expect. A result whose owner
        // has gone was still counted off above.
        if (arrival.owner.alive() && arrival.task)
            perform(arrival.task);
    }
}

void Scheduler::runDue() {
    const Millis now = clock_.elapsed();
    runArrived();
    // Steps come before timers, so an animation reaches 1 before the timer that carries its
    // `done`.
    stepAnimations();
    while (!timers_.empty() && timers_.begin()->first <= now) {
        const auto entry = timers_.extract(timers_.begin());
        const Timer& timer = entry.mapped();
        // A repeating timer ends here with its owner, by not being put back. Otherwise one of 16
        // ms, due at 100 and reached at 150, goes back in at 100 + 16 * (3 + 1) = 164.
        if (!timer.owner.alive() || !*timer.task)
            continue;
        // A loop that fell behind does not make up for the periods it missed.
        if (timer.period > 0ms)
            timers_.emplace(entry.key() + timer.period * ((now - entry.key()) / timer.period + 1), timer);
        perform(*timer.task);
        stepAnimations();
    }
}

std::optional<Millis> Scheduler::nextDue() {
    while (!timers_.empty() && !timers_.begin()->second.owner.alive())
        timers_.erase(timers_.begin());
    if (timers_.empty())
        return std::nullopt;
    return timers_.begin()->first;
}

void Scheduler::stepAnimations() {
    const Millis now = clock_.elapsed();
    animations_.remove_if([&](const Animation& animation) {
        if (!animation.owner.alive())
            return true;
        // With a duration of 0 this is true at once, so the division below is not reached.
        const bool finished = now >= animation.start + animation.duration;
        animation.step(finished ? 1.0 : animation.easing((now - animation.start) * 1.0 / animation.duration));
        return finished;
    });
}

} // namespace quimbrell
