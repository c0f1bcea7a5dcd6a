// VK's sign-in page and API on loopback, and a way to follow a player's web pop-up in the real browser.
#pragma once

#include "engine/desktop/web_popup.h"
#include "server/listener.h"
#include "tests/support/event_loop.h"
#include "tools/harness/world.h"

#include <mutex>

namespace quimbrell {

/// Signs everybody in at once as the user 77 with the token "tok3n".
class VkStandIn {
public:
    std::string url() const { return listener_.baseUrl(); }

    void configure(Config& config) const {
        config.set("vkAppId", "4242");
        config.set("vk.oauthUrl", url());
        config.set("vk.apiUrl", url());
    }

    /// Sets the body that a path, such as "/method/users.get", answers with.
    void answer(const std::string& path, const std::string& body) {
        const std::scoped_lock turn(mutex_);
        answers_[path] = body;
    }

    /// The last request for a path; an empty one when there was none.
    server::Request heard(const std::string& path) {
        const std::scoped_lock turn(mutex_);
        return heard_[path];
    }

private:
    server::Response serve(const server::Request& request) {
        const std::string path = request.target.substr(0, request.target.find('?'));
        const std::scoped_lock turn(mutex_);
        heard_[path] = request;
        if (path == "/authorize")
            return {.status = 302, .location = "/blank.html#access_token=tok3n&expires_in=86400&user_id=77"};
        return answers_.contains(path) ? server::Response{.body = answers_[path]} : server::Response{404};
    }

    std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::map<std::string, server::Request> heard_;
    server::Listener listener_{"127.0.0.1", 0,
                               [this](const server::Request& request) { return serve(request); }};
};

/// Loads the page that the player's pop-up was opened on, until the game closes it. False when it never did.
[[nodiscard]] inline bool followWebPopup(Player& player) {
    WebPopup popup(player.scheduler);
    popup.show(player.device.webPopup, [&](const WebEvent& event) { return player.device.browseTo(event); });
    return eventually([&] { return !popup.isOpen(); });
}

} // namespace quimbrell
