// The player's letters, received and written, in the table `messages`.
#pragma once

#include "rules/calendar.h"
#include "rules/database.h"
#include "rules/signer.h"

#include <array>

namespace quimbrell {

/// What `attach_1` holds in the game's own two kinds of bonus letter, until they are paid.
constexpr const char* kDailyBonus = "daily_bonus";
constexpr const char* kScoreBonus = "score_bonus";

struct Letter {
    enum class Type { Incoming = 1, Outgoing = 2, Deleted = 5 };

    std::int64_t id = 0;
    Type type = Type::Incoming;
    std::string user; ///< the other party
    std::string text;
    AccountId userid = 0;
    UnixTime date = 0;
    int status = 0; ///< 1 once an incoming letter is read, or an outgoing one delivered
    std::string origin;
    std::string attach_1, attach_2, attach_3;

    std::array<std::string, 3> attachments() const { return {attach_1, attach_2, attach_3}; }
    bool operator==(const Letter&) const = default;
};

class Letters {
public:
    explicit Letters(Database& db) : db_(db) {}

    /// Stores the letter under a new id, and returns that.
    std::int64_t add(const Letter& letter);
    /// Writes back the type, the status and the attachments.
    void update(const Letter& letter);
    void erase(std::int64_t id);

    std::optional<Letter> find(std::int64_t id) const;
    /// In the order of their ids.
    std::vector<Letter> ofType(Letter::Type type) const;
    std::vector<Letter> queued() const;

    std::int64_t unreadCount() const;
    bool hasUnpaidDailyBonus() const;

private:
    Database& db_;
};

} // namespace quimbrell
