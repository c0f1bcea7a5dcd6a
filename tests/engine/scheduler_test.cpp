/*
 * Drives the scheduler by hand on a virtual clock. One test hands results over from a real second
 * thread, the other lets a repeating task run late and stop itself.
 */
#include "engine/runtime/scheduler.h"

#include <gmock/gmock.h>

#include <thread>

namespace quimbrell {
namespace {

using testing::ElementsAre;

TEST(SchedulerTest, ResultsFromOtherThreadsRunOnTheLoopInOrderAndOnlyWhileTheirOwnerLives) {
    VirtualClock clock{0};
    Scheduler scheduler{clock};
    std::vector<std::string> ran;
    std::vector<std::string> actions;
    scheduler.wrapActions([&](const Scheduler::Task& action) {
        actions.push_back("action");
        action();
    });
    Lifetime kept;
    auto gone = std::make_unique<Lifetime>();

    EXPECT_FALSE(scheduler.awaitArrivals());
    // Each arrival has to be announced first; the count is what awaitArrivals waits for.
    for (int result = 0; result < 3; ++result)
        scheduler.expect();
    // The Owner is made here, before the thread starts, so the worker never touches the Lifetime
    // that is reset below.
    std::thread worker([&, gone = Owner(*gone)] {
        scheduler.arrive(kept, [&] { ran.push_back("first"); });
        scheduler.arrive(gone, [&] { ran.push_back("lost"); });
        std::this_thread::sleep_for(20ms);
        scheduler.arrive(kept, [&] { ran.push_back("last"); });
    });
    gone.reset();
    // Waits for the last one, which comes well after the others.
    EXPECT_TRUE(scheduler.awaitArrivals());
    worker.join();
    EXPECT_THAT(ran, ElementsAre("first", "last"));
    // The dropped result does not pass through the wrapper, yet it counts as arrived, or the wait
    // would not end.
    EXPECT_EQ(actions.size(), 2u);
    EXPECT_FALSE(scheduler.awaitArrivals());

    // Without waiting, a result runs with the loop's next turn.
    scheduler.expect();
    std::thread([&] { scheduler.arrive(kept, [&] { ran.push_back("later"); }); }).join();
    EXPECT_TRUE(scheduler.arrived());
    EXPECT_THAT(ran, ElementsAre("first", "last"));
    scheduler.runDue();
    EXPECT_THAT(ran, ElementsAre("first", "last", "later"));
    EXPECT_FALSE(scheduler.arrived());
    EXPECT_FALSE(scheduler.awaitArrivals());
}

TEST(SchedulerTest, ARepeatingTaskKeepsWhatItChangesInItselfUntilItEndsItsOwnOwner) {
    VirtualClock clock{0};
    Scheduler scheduler{clock};
    std::vector<int> seen;
    Lifetime countdown;
    scheduler.every(countdown, 1s, [&, left = 3]() mutable {
        seen.push_back(--left);
        if (left == 0)
            countdown.end();
    });

    // A loop that fell behind runs a late tick once, with the state of the tick before.
    for (const Millis at : {1000ms, 2000ms, 4500ms, 10000ms}) {
        // The jump from 2000 to 4500 ms passes the ticks at 3000 and 4000, but only one runs. It
        // brings left from 1 to 0 and ends the owner, so 10000 ms adds nothing.
        clock.advanceTo(at);
        scheduler.runDue();
    }
    EXPECT_THAT(seen, ElementsAre(2, 1, 0));
    EXPECT_EQ(scheduler.nextDue(), std::nullopt);
}

} // namespace
} // namespace quimbrell
