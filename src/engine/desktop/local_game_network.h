// The desktop's stand-in for a game network: one player, whose name and records lie in a file.
#pragma once

#include "engine/platform/game_network.h"
#include "engine/runtime/scheduler.h"

#include <filesystem>
#include <set>

namespace quimbrell {

class LocalGameNetwork final : public GameNetwork {
public:
    using ScoreView = std::function<void(std::int64_t highScore)>;
    /// The network's own sign-in, drawn by the game since a computer has none: it answers with the name
    /// that the player gave, or with nothing when the player would rather not.
    using SignInPage = std::function<void(std::function<void(std::optional<std::string> alias)> answer)>;

    /// Without an `alias`, the player is the one whose name the file remembers.
    LocalGameNetwork(Scheduler& scheduler, std::filesystem::path file, std::string alias, ScoreView view);

    /// Until there is one, a player without a name stays signed out.
    void setSignInPage(SignInPage page) { signInPage_ = std::move(page); }

    void initialise(Provider provider, std::function<void(bool signedIn)> listener) override;
    void signIn(std::function<void()> listener) override;
    void loadLocalPlayer(std::function<void(std::optional<NetworkPlayer>)> listener) override;

    void postScore(const std::string& category, std::int64_t score) override;
    /// Gives nothing: with no rivals here, the rank that the server reports is the true one.
    void loadRank(const std::string& category, std::function<void(std::optional<int>)> listener) override;
    void showLeaderboard(const std::string& category) override;

    void unlockAchievement(const std::string& identifier) override;
    const std::set<std::string>& achievements() const { return achievements_; }

private:
    bool asksForName() const { return player_.alias.empty() && signInPage_; }
    /// Tells `signedIn` whether the player gave a name.
    void askForName(std::function<void(bool signedIn)> signedIn);
    void read();
    bool write() const;
    void later(Scheduler::Task answer) { scheduler_.after(lifetime_, 0ms, std::move(answer)); }

    Scheduler& scheduler_;
    std::filesystem::path file_;
    ScoreView view_;
    SignInPage signInPage_;
    NetworkPlayer player_;
    std::map<std::string, std::int64_t> highScores_;
    std::set<std::string> achievements_;
    Lifetime lifetime_;
};

} // namespace quimbrell
