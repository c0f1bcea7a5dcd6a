// One action, one transaction: what a touch, a reply or a timer changes is saved whole or not at all.
#pragma once

#include "core/notices.h"
#include "core/shared_state.h"
#include "core/storage/reserve.h"
#include "engine/runtime/scheduler.h"
#include "rules/database.h"

namespace quimbrell {

class Actions {
public:
    /// From now on every action of the scheduler is a transaction.
    Actions(Scheduler& scheduler, Database& db, SharedState& state, Notices& notices, Reserve& reserve);
    ~Actions();

    /// Holds back something that the outside world would notice until the action is saved, and drops it
    /// otherwise.
    void afterCommit(Scheduler::Task effect);

    /// The current action records what the server has already settled, so its commit may use the room kept
    /// for that on the disk.
    void useReserve() { usesReserve_ = true; }

private:
    void run(const Scheduler::Task& action);

    Scheduler& scheduler_;
    Database& db_;
    SharedState& state_;
    Notices& notices_;
    Reserve& reserve_;
    bool usesReserve_ = false;
    std::optional<std::vector<Scheduler::Task>> heldBack_;
};

} // namespace quimbrell
