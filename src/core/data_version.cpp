/*
 * Raises the stored version at every change, and lets many changes within one action lead to a
 * single score.
 */
#include "core/data_version.h"

namespace quimbrell {

// With no usable version stored, 1 is assumed, so the first change stores 2.
void DataVersion::incr_version() {
    set(settings_.guardedPositive("version").value_or(1) + 1);
    // The exchange raises the flag and returns its old value, so further changes stop here until
    // the deferred task lowers it.
    if (!state_.loggedIntoGC || std::exchange(state_.scoreIsDue, true))
        return;
    scheduler_.defer([this] {
        state_.scoreIsDue = false;
        achievements_.postScore(
            playerScore(wallet_.get_balance(), collection_.rows(), std::ssize(state_.achievementsList)));
    });
}

void DataVersion::set(std::int64_t version) {
    state_.current_version = version;
    settings_.setGuarded("version", version);
}

} // namespace quimbrell
