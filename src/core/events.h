// The menu's feed of events, and the local notifications that add to it.
#pragma once

#include "core/actions.h"
#include "core/texts.h"
#include "engine/platform/device.h"
#include "rules/feed_events.h"

namespace quimbrell {

struct MenuEvent {
    std::int64_t id = 0;
    std::string text;
    EventGroup group = EventGroup::Collection;
    std::int64_t server_id = 0; ///< 0 for a local event
};

class Events {
public:
    Events(Database& db, Actions& actions, Device& device, const Texts& texts, const Clock& clock)
        : db_(db), actions_(actions), device_(device), texts_(texts), clock_(clock) {}

    /// Schedules a notification, and an event that counts from the moment it fires. The kind is a game's
    /// name, "stempel_start", or "completed_series", which alone uses the argument.
    void sendGameNotification(std::string_view kind, std::string_view argument = {});
    void clearNotifications();

    /// The events whose time has come, newest first.
    std::vector<MenuEvent> due() const;
    void dismiss(const MenuEvent& event);
    /// Also those that are not due yet.
    void dismissAll();

    /// Adds the server's events that are new and were not dismissed, and drops those older than three days.
    void storeFeed(const std::vector<MenuEvent>& feed);

private:
    std::string translated(const std::string& serverText) const;

    Database& db_;
    Actions& actions_;
    Device& device_;
    const Texts& texts_;
    const Clock& clock_;
};

} // namespace quimbrell
