/*
 * Reports achievements and scores to the platform's game network through afterCommit, so an action
 * that is rolled back reports nothing. The rank comes back later to a listener, which puts it into
 * the shared state and the settings.
 */
#include "core/achievements.h"

namespace quimbrell {

void Achievements::unlock(const std::string& name) {
    // The insert tells whether the name is new, so a second unlock writes no row and sends
    // nothing.
    if (!state_.loggedIntoGC || !state_.achievementsList.insert(name).second)
        return;
    db_.run("INSERT INTO achievements (name, status) VALUES (?, 1)", name);
    const std::string identifier =
        device_.info().isAndroid() ? config_.textOr("googlePlay.achievement." + name, name) : name;
    actions_.afterCommit(
        [&network = device_.gameNetwork(), identifier] { network.unlockAchievement(identifier); });
}

void Achievements::postScore(std::int64_t score) {
    // The rank may arrive when this object has gone, and the guard then drops it.
    const Guarded<std::optional<int>> updateRankListener =
        whileAlive(lifetime_, [this](std::optional<int> rank) {
            if (rank)
                setRank(*rank);
        });
    actions_.afterCommit(
        [&network = device_.gameNetwork(), category = leaderboard(), score, updateRankListener] {
            network.postScore(category, score);
            network.loadRank(category, updateRankListener);
        });
}

void Achievements::setRank(int rank) {
    state_.userlevel = rank;
    settings_.setGuarded("user_level", rank);
}

void Achievements::showLeaderboard() {
    device_.gameNetwork().showLeaderboard(leaderboard());
}

std::string Achievements::leaderboard() const {
    return device_.info().isAndroid() ? config_.text("googlePlay.leaderboard") : "Quimbrell_playerscors";
}

} // namespace quimbrell
