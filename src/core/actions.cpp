#include "core/actions.h"

namespace quimbrell {

Actions::Actions(Scheduler& scheduler, Database& db, SharedState& state, Notices& notices, Reserve& reserve)
    : scheduler_(scheduler), db_(db), state_(state), notices_(notices), reserve_(reserve) {
    scheduler_.wrapActions([this](const Scheduler::Task& action) { run(action); });
}

Actions::~Actions() {
    scheduler_.wrapActions({});
}

void Actions::afterCommit(Scheduler::Task effect) {
    if (heldBack_)
        heldBack_->push_back(std::move(effect));
    else
        effect();
}

void Actions::run(const Scheduler::Task& action) {
    SharedState before = state_;
    heldBack_.emplace();
    usesReserve_ = false;
    // Whether the commit holds or not, the room is taken again for the trades still in flight.
    struct Refill {
        Actions& actions;
        ~Refill() {
            if (std::exchange(actions.usesReserve_, false))
                actions.reserve_.refill();
        }
    } const refill{*this};
    try {
        db_.transaction([&] {
            action();
            // The commit comes next, and with it the pages that need room on the disk.
            if (usesReserve_)
                reserve_.release();
        });
    } catch (const DatabaseError&) {
        heldBack_.reset();
        state_ = std::move(before);
        notices_.showSaveFailed();
        return;
    }
    const std::vector<Scheduler::Task> effects = *std::exchange(heldBack_, std::nullopt);
    for (const auto& effect : effects)
        effect();
}

} // namespace quimbrell
