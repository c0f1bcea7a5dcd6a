/*
 * Talks to the forum's server: reading turns JSON lists into bounded posts and topics, and writing
 * sends signed forms. All requests pass through ask, and those that alter something go through
 * change first, which adds the hash. A text being sent is taken out of the unsent ones and put
 * back if no JSON answer comes, so the writer does not lose it.
 */
#include "community/forum/board.h"

#include "community/excerpts.h"

#include <QLoggingCategory>

namespace quimbrell::community {
namespace {

// Bounds on what a reply can make the screen lay out.
constexpr std::size_t kMostPosts = 500;
// Counted in bytes; excerpt adds its three dots on top, so a cut text can reach 4003.
constexpr std::size_t kLongestText = 4000;
constexpr std::size_t kLongestLabel = 800;

// Cuts without dots, and turns a missing text into an empty one.
std::string label(const Json& json) {
    return leadingBytes(json.text().value_or(""), kLongestLabel);
}

// Topics and comments name the permission to delete differently, hence the key as a parameter. A
// flag that is absent or not a number compares unequal to 1 and so counts as false.
Post readPost(const Json& row, std::string date, std::string_view removableKey) {
    return {.id = row["id"].integer().value_or(0),
            .description = excerpt(row["description"].text().value_or(""), kLongestText),
            .date = std::move(date),
            .login = label(row["login"]),
            .moderator = row["moderator"].integer() == 1,
            .removable = row[removableKey].integer() == 1};
}

Topic readTopic(const Json& row) {
    // A topic's date is rearranged to day, month and year, whereas a comment's is shown as it
    // came.
    return {readPost(row, dayMonthYear(label(row["topic_date"])), "can_remove"), label(row["header"]),
            label(row["comment_count"])};
}

Post readComment(const Json& row) {
    return readPost(row, label(row["comment_date"]), "user_can_delete_comment");
}

template <class Row>
std::vector<Row> readRows(const Json& list, Row (*read)(const Json&)) {
    std::vector<Row> rows;
    for (const Json& row : list.items())
        if (row.isObject() && rows.size() < kMostPosts)
            rows.push_back(read(row));
    return rows;
}

/// Gives what to do with the reply to the writing: it goes back into `unsent` when it did not arrive.
std::function<void(bool)> keeping(Writing& unsent, const Writing& writing, Guarded<> done) {
    // Cleared as soon as the request is made and refilled from the copy on failure. The reference
    // is kept until the answer, so the entry has to stay in place that long.
    unsent = {};
    return [&unsent, writing, done](bool answered) {
        if (!answered)
            unsent = writing;
        else
            done();
    };
}

// True means that a JSON answer came; what it says about the deletion is not looked at.
std::function<void(bool)> telling(Guarded<bool> answered) {
    return [answered](bool json) { answered(json); };
}

} // namespace

void logComment(const Post& comment) {
    // The category starts at info level, so these debug lines stay off until a logging rule turns
    // them on. While off, qCDebug does not evaluate the conversions either.
    const QLoggingCategory log("quimbrell.forum", QtInfoMsg);
    qCDebug(log) << comment.id << QString::fromStdString(comment.date)
                 << QString::fromStdString(comment.login) << QString::fromStdString(comment.description);
}

void Board::showTopicList(int category, Guarded<const std::vector<Topic>&> show) {
    ask(Form("showTopicList").add("device_id", game_.device_id).add("category", category),
        [show](const Json& reply) { show(readRows(reply["topic_list"], readTopic)); });
}

void Board::showTopic(std::int64_t topic, Guarded<const std::vector<Post>&> show) {
    ask(Form("showTopic").add("topic_id", topic).add("device_id", game_.device_id),
        [show](const Json& reply) { show(readRows(reply["comment_list"], readComment)); });
}

// A new topic has no id yet, so the category is hashed and also keys the unsent text: one draft
// for each category.
void Board::createTopic(int category, const Writing& writing, Guarded<> done) {
    change(Form("createTopic")
               .add("header", writing.title)
               .add("descr", writing.text)
               .add("device_id", game_.device_id)
               .add("category", category),
           category, keeping(unsentTopics_[category], writing, done));
}

// Unsent comments are kept by topic, so a failed one comes back under the topic it was meant for.
void Board::createComment(std::int64_t topic, const Writing& writing, Guarded<> done) {
    change(Form("createComment")
               .add("topic_id", topic)
               .add("descr", writing.text)
               .add("device_id", game_.device_id),
           topic, keeping(unsentComments_[topic], writing, done));
}

void Board::deleteTopic(std::int64_t topic, Guarded<bool> answered) {
    change(Form("deleteTopic").add("topic_id", topic).add("device_id", game_.device_id), topic,
           telling(answered));
}

void Board::deleteComment(std::int64_t comment, Guarded<bool> answered) {
    change(Form("deleteComment").add("comment_id", comment).add("device_id", game_.device_id), comment,
           telling(answered));
}

void Board::ask(Form form, std::function<void(const Json&)> answered, std::function<void()> failed) {
    // Added here so that each request carries the player and the language without its caller's
    // doing.
    form.add("userid", game_.state.userid).add("lang", game_.translation_main.lang());
    game_.gateway.post(path_, form,
                       [answered = std::move(answered), failed = std::move(failed)](const Reply& reply) {
                           // A null JSON value stands for failure, whether nothing arrived or the
                           // answer could not be read as JSON.
                           if (const Json json = reply.json(); !json.isNull())
                               answered(json);
                           else if (failed)
                               failed();
                       });
}

// `hashed` is the id that the request acts on: the category for a new topic, the topic for a new
// comment or a topic's deletion, the comment for its own. `answered` is told of both outcomes.
void Board::change(Form form, std::int64_t hashed, std::function<void(bool)> answered) {
    ask(
        form.add("hash", game_.hashes.enhashdid(game_.device_id, hashed)),
        [answered](const Json&) { answered(true); }, [answered] { answered(false); });
}

} // namespace quimbrell::community
