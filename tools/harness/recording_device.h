// A device and a sound card that do nothing but write down what was asked of them.
#pragma once

#include "engine/platform/audio.h"
#include "engine/platform/device.h"
#include "engine/runtime/scheduler.h"

#include <set>
#include <vector>

namespace quimbrell {

class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// Effects and tracks by file name; and "stop 0", "pause 2", "resume 0" and the like.
    std::vector<std::string> log;

    /// Lets the track that is playing reach its end.
    void finishTrack();

    void load(const std::filesystem::path&) override {}
    std::optional<int> play(const std::filesystem::path& file, std::optional<int> channel,
                            int repeats) override;
    void stream(const std::filesystem::path& file, int channel, std::function<void()> ended) override;
    bool isBusy(int channel) const override { return channel == trackChannel_; }
    void stop(int channel) override;
    void pause(int channel) override { note("pause", channel); }
    void resume(int channel) override { note("resume", channel); }
    void fadeOut(int channel, Millis) override { note("fade", channel); }

private:
    void note(const char* what, int channel) { log.push_back(what + (' ' + std::to_string(channel))); }

    Scheduler& scheduler_;
    std::optional<int> trackChannel_;
    std::function<void()> trackEnded_;
};

class RecordingDevice final : public Device, public GameNetwork {
public:
    RecordingDevice(Scheduler& scheduler, DeviceInfo info, NetworkPlayer player)
        : networkPlayer(std::move(player)), scheduler_(scheduler), info_(std::move(info)) {}

    // --- How it answers ---
    NetworkPlayer networkPlayer;
    bool signedIn = true;
    std::optional<int> rank;
    bool photoLibraryWorks = true;
    /// The outcome of a share pop-up; without one, none can be shown.
    std::optional<std::string> shareOutcome;
    /// A game network to play with in place of these answers, such as the desktop's own.
    GameNetwork* networkInPlace = nullptr;

    // --- What it was asked ---
    std::vector<Notification> notifications;
    std::vector<std::string> openedAddresses;
    std::vector<std::string> alerts; ///< title and text, on two lines
    std::vector<std::string> photos; ///< the bytes of each picture saved
    std::vector<Share> shares;
    std::vector<std::int64_t> scores;
    std::vector<std::string> achievements;
    int leaderboardsShown = 0;
    /// The page that the web pop-up was opened on; empty when none is open.
    std::string webPopup;

    /// The open pop-up is about to load an address. Returns whether it may.
    bool browseTo(const WebEvent& event);
    void deliverNotification();

    const DeviceInfo& info() const override { return info_; }
    GameNetwork& gameNetwork() override { return networkInPlace ? *networkInPlace : *this; }
    void scheduleNotification(const Notification& notification) override {
        notifications.push_back(notification);
    }
    void onNotification(std::function<void()> listener) override {
        notificationListener_ = std::move(listener);
    }
    int badge() const override { return badge_; }
    void setBadge(int number) override { badge_ = number; }
    void openAddress(const std::string& url) override { openedAddresses.push_back(url); }
    void alert(const std::string& title, const std::string& text, const std::string&) override {
        alerts.push_back(title + '\n' + text);
    }
    bool saveToPhotoLibrary(const std::filesystem::path& picture) override;
    bool canShare(const std::string&) const override { return shareOutcome.has_value(); }
    void share(const Share& share, std::function<void(const std::string&)> listener) override;
    void showWebPopup(const std::string& url, std::function<bool(const WebEvent&)> listener) override;

    void initialise(Provider, std::function<void(bool)> listener) override { answer(listener, signedIn); }
    void signIn(std::function<void()> listener) override { answer(listener); }
    void loadLocalPlayer(std::function<void(std::optional<NetworkPlayer>)> listener) override {
        answer(listener, signedIn ? std::optional(networkPlayer) : std::nullopt);
    }
    void postScore(const std::string&, std::int64_t score) override { scores.push_back(score); }
    void loadRank(const std::string&, std::function<void(std::optional<int>)> listener) override {
        answer(listener, rank);
    }
    void showLeaderboard(const std::string&) override { ++leaderboardsShown; }
    void unlockAchievement(const std::string& identifier) override { achievements.push_back(identifier); }

private:
    void answer(auto listener, auto... values) {
        scheduler_.after(lifetime_, 0ms, [=] { listener(values...); });
    }

    Scheduler& scheduler_;
    DeviceInfo info_;
    int badge_ = 0;
    std::function<void()> notificationListener_;
    std::function<bool(const WebEvent&)> webListener_;
    Lifetime lifetime_;
};

} // namespace quimbrell
