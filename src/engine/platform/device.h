// What the game asks of the machine it runs on, apart from drawing, sound and HTTP.
#pragma once

#include "engine/platform/game_network.h"

#include <chrono>
#include <filesystem>
#include <map>

namespace quimbrell {

struct DeviceInfo {
    std::string platform = "Android"; ///< "Android", "Win", "Mac OS X", or any other name for iOS
    std::string appName = "Quimbrell";
    std::string language = "en"; ///< the system's preference, as a code or a name
    std::string deviceId;
    std::string advertisingId; ///< empty when the platform gives none
    std::string vendorId;      ///< likewise

    bool isAndroid() const { return platform == "Android"; }
    bool isSimulator() const { return platform == "Win" || platform == "Mac OS X"; }
    bool isIos() const { return !isAndroid() && !isSimulator(); }
};

struct Notification {
    std::chrono::seconds delay{0};
    std::string alert;
    int badge = 0;
    std::string sound;
    std::map<std::string, std::string> custom;
};

struct WebEvent {
    std::string url; ///< about to be loaded, with its fragment
    bool failed = false;
};

struct Share {
    std::string service;
    std::string message;
    std::filesystem::path picture;
};

/// Every listener is performed later, as an action of its own.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;
    virtual GameNetwork& gameNetwork() = 0;

    virtual void scheduleNotification(const Notification& notification) = 0;
    /// Hears of each local notification that arrives, and of the one that launched the game.
    virtual void onNotification(std::function<void()> listener) = 0;
    virtual int badge() const = 0;
    virtual void setBadge(int number) = 0;

    virtual void openAddress(const std::string& url) = 0;
    virtual void alert(const std::string& title, const std::string& text, const std::string& button) = 0;
    [[nodiscard]] virtual bool saveToPhotoLibrary(const std::filesystem::path& picture) = 0;

    virtual bool canShare(const std::string& service) const = 0;
    /// The listener gets the pop-up's outcome, such as "sent" or "cancelled".
    virtual void share(const Share& share, std::function<void(const std::string& action)> listener) = 0;

    /// Shows a page, in place of any that is showing. The listener answers whether an address may load;
    /// a refusal closes the pop-up, and so can the player.
    virtual void showWebPopup(const std::string& url, std::function<bool(const WebEvent&)> listener) = 0;
};

} // namespace quimbrell
