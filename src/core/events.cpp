/*
 * Keeps the events table, which is filled from two sides: local notifications, whose server_id is
 * 0, and the server's feed, whose rows have server_side 1. Each row has a date and is listed only
 * once that has come, so a scheduled notification and its menu entry turn up at about the same
 * time. The server ids of dismissed events stay in events_deleted, which storeFeed consults so
 * that a later feed does not bring them back.
 */
#include "core/events.h"

#include "rules/text.h"

#include <algorithm>

namespace quimbrell {
namespace {

struct NotificationKind {
    std::string_view kind;
    std::string_view key;
    EventGroup group;
    std::chrono::seconds delay = 3h;
};

// Stands in for a kind that the table lacks, so that an unfamiliar name still gives a
// notification.
constexpr NotificationKind kUnknownKind{"", "new_notification", EventGroup::Collection};
constexpr NotificationKind kKinds[] = {
    {"ugadayka", "guessing_available", EventGroup::Games},
    {"millionaire", "millionaire_available", EventGroup::Games},
    {"safe", "safe_available", EventGroup::Games},
    {"fortuna", "fortuna_available", EventGroup::Games},
    {"pyatn", "pyatn_available", EventGroup::Games},
    {"completed_series", "bonus_completed_series", EventGroup::Collection},
    {"stempel_start", "new_stampel", EventGroup::PostOffice, 1s},
};

constexpr int kBadgeWithoutCount = 2;
// Counted from the feed that first brought the event, since storeFeed dates new rows with its own
// clock and leaves known ones alone.
constexpr std::int64_t kServerEventLife = 3 * kDay;

} // namespace

void Events::sendGameNotification(std::string_view kind, std::string_view argument) {
    const auto* const found = std::ranges::find(kKinds, kind, &NotificationKind::kind);
    const NotificationKind& known = found == std::end(kKinds) ? kUnknownKind : *found;
    const std::string text =
        kind == "completed_series" ? concat(texts_[known.key], " ", argument) : texts_[known.key];

    // The date is the moment of firing: "safe" sent at 12:00 gives an event for 15:00, and
    // "stempel_start" one for a second past 12:00.
    db_.run(R"(INSERT INTO events (text, "group", date, server_id) VALUES (?, ?, ?, 0))", text, known.group,
            utcText(clock_.now() + known.delay.count()));
    const Notification notification{.delay = known.delay,
                                    .alert = text,
                                    .badge =
                                        device_.info().isIos() ? device_.badge() + 1 : kBadgeWithoutCount,
                                    .sound = "alarm.caf",
                                    .custom = {{"msg", "Alarm"}}};
    actions_.afterCommit([&device = device_, notification] { device.scheduleNotification(notification); });
}

void Events::clearNotifications() {
    if (device_.info().isIos())
        device_.setBadge(0);
}

std::vector<MenuEvent> Events::due() const {
    return db_.all<MenuEvent>(
        R"(SELECT id, text, "group", server_id FROM events WHERE date <= ? ORDER BY date DESC, id DESC)",
        utcText(clock_.now()));
}

void Events::dismiss(const MenuEvent& event) {
    db_.run("DELETE FROM events WHERE id = ?", event.id);
    // A local event adds a 0 here, which storeFeed passes over.
    db_.run("INSERT INTO events_deleted (deleted_item) VALUES (?)", event.server_id);
}

void Events::dismissAll() {
    // Must come before the delete, as it reads the ids from the rows that are about to go.
    db_.run("INSERT INTO events_deleted (deleted_item) SELECT server_id FROM events WHERE server_side = 1");
    db_.run("DELETE FROM events");
}

void Events::storeFeed(const std::vector<MenuEvent>& feed) {
    const UnixTime now = clock_.now();
    db_.run("DELETE FROM events WHERE server_side = 1 AND date < ?", utcText(now - kServerEventLife));
    for (const MenuEvent& event : feed)
        db_.run(R"(INSERT INTO events (text, "group", date, server_side, server_id) SELECT ?1, ?2, ?3, 1, ?4
                   WHERE NOT EXISTS (SELECT 1 FROM events WHERE server_id = ?4))",
                translated(event.text), event.group, utcText(now), event.server_id);
    // Has to follow the inserts, because a dismissed event has no row left and has just been added
    // again if the feed still holds it. Without the test for 0, one dismissed local event would
    // take all the other local ones with it.
    db_.run("DELETE FROM events WHERE server_id IN (SELECT deleted_item FROM events_deleted WHERE "
            "deleted_item <> 0)");
}

// The Russian text itself is what finds the translation's key. A text that is not in the table is
// stored as it came.
std::string Events::translated(const std::string& serverText) const {
    const auto known = std::ranges::find(kFeedEvents, serverText, &FeedEvent::russian);
    return known == kFeedEvents.end() || texts_.language() == Language::Russian ? serverText
                                                                                : texts_[known->key];
}

} // namespace quimbrell
