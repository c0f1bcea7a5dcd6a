// A forum on the server: its topics and comments, and the six requests that read and change them.
#pragma once

#include "core/game.h"

namespace quimbrell::community {

/// What a topic and a comment have in common.
struct Post {
    std::int64_t id = 0;
    std::string description;
    std::string date; ///< as it is shown
    std::string login;
    bool moderator = false; ///< said of the author
    bool removable = false; ///< by this player
};

struct Topic : Post {
    std::string header;
    std::string comment_count;
};

/// Writes to the debug log, which QT_LOGGING_RULES="quimbrell.forum.debug=true" turns on.
void logComment(const Post& comment);

/// What the player has written for a topic or, without a title, for a comment.
struct Writing {
    std::string title;
    std::string text;

    bool operator==(const Writing&) const = default;
};

/// It lasts for the whole run, and keeps each writing whose request failed until it is sent again.
/// A listener is called only for a reply that is JSON; one that takes a bool hears of every reply, true for
/// JSON.
class Board {
public:
    Board(Game& game, std::string_view endpoint) : game_(game), path_(concat(endpoint, "?")) {}

    void showTopicList(int category, Guarded<const std::vector<Topic>&> show);
    void showTopic(std::int64_t topic, Guarded<const std::vector<Post>&> show);
    void createTopic(int category, const Writing& writing, Guarded<> done);
    void createComment(std::int64_t topic, const Writing& writing, Guarded<> done);
    void deleteTopic(std::int64_t topic, Guarded<bool> answered);
    void deleteComment(std::int64_t comment, Guarded<bool> answered);

    /// Each is empty unless a writing failed to reach the server; one on its way is not offered twice.
    Writing unsentTopic(int category) { return unsentTopics_[category]; }
    Writing unsentComment(std::int64_t topic) { return unsentComments_[topic]; }

private:
    void ask(Form form, std::function<void(const Json&)> answered, std::function<void()> failed = {});
    void change(Form form, std::int64_t hashed, std::function<void(bool)> answered);

    Game& game_;
    std::string path_;
    std::map<int, Writing> unsentTopics_;
    std::map<std::int64_t, Writing> unsentComments_;
};

} // namespace quimbrell::community
