// The device services as a Linux desktop gives them.
#pragma once

#include "engine/desktop/local_game_network.h"
#include "engine/desktop/web_popup.h"
#include "engine/platform/device.h"

namespace quimbrell {

/// Needs a QApplication.
class DesktopDevice final : public Device {
public:
    /// The game network keeps its records in the data folder, and calls its player by `playerName` when that
    /// is given.
    DesktopDevice(Scheduler& scheduler, DeviceInfo info, const std::filesystem::path& dataFolder,
                  std::string playerName);

    const DeviceInfo& info() const override { return info_; }
    GameNetwork& gameNetwork() override { return gameNetwork_; }
    /// Where the game network asks a player without a name for one.
    void setSignInPage(LocalGameNetwork::SignInPage page) { gameNetwork_.setSignInPage(std::move(page)); }

    /// The notification arrives only if the game is still running by then.
    void scheduleNotification(const Notification& notification) override;
    void onNotification(std::function<void()> listener) override { notified_ = std::move(listener); }
    int badge() const override { return badge_; }
    void setBadge(int number) override { badge_ = number; }

    /// Opens only http and https addresses, since others can start programs.
    void openAddress(const std::string& url) override;
    void alert(const std::string& title, const std::string& text, const std::string& button) override;
    bool saveToPhotoLibrary(const std::filesystem::path& picture) override;

    bool canShare(const std::string&) const override { return false; }
    /// Tells the player that there is no such pop-up, and the listener "cancelled".
    void share(const Share& share, std::function<void(const std::string& action)> listener) override;

    void showWebPopup(const std::string& url, std::function<bool(const WebEvent&)> listener) override;

private:
    /// The desktop's own few words, which on a phone would be the system's.
    std::string wording(const char* english, const char* russian) const;
    void showScore(std::int64_t highScore);

    Scheduler& scheduler_;
    DeviceInfo info_;
    LocalGameNetwork gameNetwork_;
    WebPopup webPopup_;
    std::function<void()> notified_;
    int badge_ = 0;
    Lifetime lifetime_;
};

} // namespace quimbrell
