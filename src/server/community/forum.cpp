/*
 * Keeps two forums in one set of tables and serves listing, reading, writing and deleting for
 * both. Each handler is written once with a Forum argument, and addForums registers it under both
 * endpoints with the matching value. Reading goes through visitorOf, which falls back to a visitor
 * without rights, while writing and deleting go through writerOf, which also demands a signature
 * over the number that the request names. A new comment renews its topic's active time, and that
 * time orders the topic list.
 */
#include "server/community/forum.h"

#include "server/core/login.h"
#include "server/router.h"

namespace quimbrell::server {
namespace {

/// Ids are never used again, so a request that comes late cannot hit a newer post.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS moderators (account INTEGER PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS forum_topics (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        forum INTEGER NOT NULL,
        category INTEGER NOT NULL,
        author INTEGER NOT NULL,
        header TEXT NOT NULL,
        description TEXT NOT NULL,
        date INTEGER NOT NULL,
        active INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS forum_topics_by_activity ON forum_topics (forum, category, active);
    CREATE TABLE IF NOT EXISTS forum_comments (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        topic INTEGER NOT NULL,
        author INTEGER NOT NULL,
        description TEXT NOT NULL,
        date INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS forum_comments_by_topic ON forum_comments (topic);
)";

// The value is stored in the forum column, 1 for Game and 2 for Family, so renumbering would move
// stored topics to the wrong forum.
enum class Forum { Game = 1, Family };

constexpr int kSections = 5;
// Limits both lists: the topics to those active last, the comments of a topic to the newest.
constexpr int kListedPosts = 500;
constexpr std::size_t kLongestDeviceId = 200;
constexpr std::size_t kLongestText = 1000;
constexpr std::size_t kLongestHeader = 200;

/// Whoever asks. Without an account of their own device they may only read.
struct Visitor {
    // Zero means that no account was proven. The reading handlers carry on with it, and writerOf
    // refuses it.
    AccountId account = 0;
    bool moderator = false;

    bool mayDelete(AccountId author) const { return moderator || author == account; }
};

// One row type serves both the topic and the comment query. Columns fill the fields by position,
// so each SELECT must keep this order, and showTopic pads the last two with '' and 0.
struct PostRow {
    std::int64_t id;
    AccountId author;
    std::string login;
    bool moderator;
    std::string description;
    UnixTime date;
    std::string header;
    std::int64_t comments;
};

Visitor visitorOf(const Call& call) {
    const auto account = call.accountIfAny();
    // The account that the call names must also be the one its device logs in to. An unknown
    // device gives an empty optional, which is unequal to any id, so it ends here as well.
    if (!account || accountOfDevice(call, call.line("device_id", kLongestDeviceId)) != account->id)
        return {};
    return {account->id,
            call.db.number("SELECT count(*) FROM moderators WHERE account = ?", account->id) > 0};
}

/// The visitor, who must have signed the number that the request is about.
Visitor writerOf(const Call& call, std::int64_t signedNumber) {
    const std::string device = call.line("device_id", kLongestDeviceId);
    // The signed text is the device id followed by the number: device "abc" and topic 42 give
    // "abc42". A signature made for one topic therefore does not fit another.
    call.checkHash(concat(device, signedNumber), device);
    const Visitor visitor = visitorOf(call);
    if (visitor.account == 0)
        throw Refusal(Status::Forbidden, "The device does not belong to the account.");
    return visitor;
}

// Reads a field that must not be empty, and names that field in the refusal.
std::string writing(const Call& call, std::string_view field, std::size_t longest) {
    std::string text = call.text(field, longest);
    if (text.empty())
        throw malformed(field);
    return text;
}

Reply done() {
    return Json::object({{"isok", 1}});
}

/// What has gone already counts as deleted.
void checkMayDelete(const Visitor& visitor, std::optional<AccountId> author) {
    if (author && !visitor.mayDelete(*author))
        throw Refusal(Status::Forbidden, "Only the author or a moderator may delete this.");
}

Json::Members membersOf(const PostRow& post) {
    return {{"id", post.id},
            {"description", post.description},
            {"login", post.login},
            {"moderator", post.moderator}};
}

Reply showTopicList(Call& call, Forum forum) {
    const Visitor visitor = visitorOf(call);
    std::vector<Json> topics;
    // The inner join leaves out a topic whose author has no account row. Comments are counted in a
    // subquery rather than a join, so a topic without any is still listed, with 0.
    for (const PostRow& topic : call.db.all<PostRow>(
             "SELECT t.id, author, login, author IN moderators, description, date, header, "
             "(SELECT count(*) FROM forum_comments WHERE topic = t.id) "
             "FROM forum_topics t JOIN accounts ON accounts.id = author WHERE forum = ? AND category = ? "
             "ORDER BY active DESC, t.id DESC LIMIT ?",
             forum, call.smallInteger("category", 1, kSections), kListedPosts)) {
        Json::Members members = membersOf(topic);
        members.insert(members.end(), {{"header", topic.header},
                                       {"topic_date", utcText(topic.date)},
                                       {"comment_count", topic.comments},
                                       {"can_remove", visitor.mayDelete(topic.author)}});
        topics.push_back(Json::object(members));
    }
    return Json::object({{"topic_list", Json::array(topics)}});
}

Reply showTopic(Call& call, Forum forum) {
    const Visitor visitor = visitorOf(call);
    std::vector<Json> comments;
    // A comment does not store its forum, so the join on forum_topics supplies it. A topic id from
    // the other forum gives an empty list, not that topic's comments.
    for (const PostRow& comment : call.db.all<PostRow>(
             "SELECT c.id, c.author, login, c.author IN moderators, c.description, c.date, '', 0 "
             "FROM forum_comments c JOIN forum_topics t ON t.id = topic JOIN accounts ON accounts.id = "
             "c.author "
             "WHERE forum = ? AND topic = ? ORDER BY c.id DESC LIMIT ?",
             forum, call.integer("topic_id"), kListedPosts)) {
        Json::Members members = membersOf(comment);
        members.insert(members.end(), {{"comment_date", formatUtc(comment.date, "%d.%m.%Y %H:%M")},
                                       {"user_can_delete_comment", visitor.mayDelete(comment.author)}});
        comments.push_back(Json::object(members));
    }
    // The query sorts downwards so that the limit keeps the newest 500, and this puts them back in
    // reading order, oldest first. Sorting upwards in SQL would instead hide the 501st comment and
    // those after it.
    std::ranges::reverse(comments);
    return Json::object({{"comment_list", Json::array(comments)}});
}

Reply createTopic(Call& call, Forum forum) {
    const int category = call.smallInteger("category", 1, kSections);
    // A new topic has no id yet, so the category is the number that gets signed.
    const Visitor writer = writerOf(call, category);
    // The game sets no limit on a title, so a long one is cut rather than refused.
    const std::string header = utf8sub(writing(call, "header", kLargestBody), 1, kLongestHeader);
    // NULL lets SQLite assign the id. Creation and activity times start equal, so a new topic goes
    // to the head of its section until another one is created or answered.
    call.db.run("INSERT INTO forum_topics VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", forum, category,
                writer.account, header, writing(call, "descr", kLongestText), call.now, call.now);
    return done();
}

Reply createComment(Call& call, Forum forum) {
    const std::int64_t topic = call.integer("topic_id");
    const Visitor writer = writerOf(call, topic);
    // The update doubles as the check that the topic exists in this forum: zero changed rows means
    // it does not, and the refusal comes before a comment without a topic could be inserted.
    if (call.db.run("UPDATE forum_topics SET active = ? WHERE id = ? AND forum = ?", call.now, topic,
                    forum) == 0)
        throw Refusal(Status::NotFound, "There is no such topic.");
    call.db.run("INSERT INTO forum_comments VALUES (NULL, ?, ?, ?, ?)", topic, writer.account,
                writing(call, "descr", kLongestText), call.now);
    return done();
}

Reply deleteTopic(Call& call, Forum forum) {
    const std::int64_t topic = call.integer("topic_id");
    const auto author =
        call.db.one<AccountId>("SELECT author FROM forum_topics WHERE id = ? AND forum = ?", topic, forum);
    checkMayDelete(writerOf(call, topic), author);
    if (author) {
        // The tables declare no foreign key, so deleting a topic does not take its comments along.
        // Left behind, they would be out of reach, since both showTopic and deleteComment join on
        // the topic.
        call.db.run("DELETE FROM forum_comments WHERE topic = ?", topic);
        call.db.run("DELETE FROM forum_topics WHERE id = ?", topic);
    }
    return done();
}

Reply deleteComment(Call& call, Forum forum) {
    const std::int64_t comment = call.integer("comment_id");
    // The author is looked up through the topic, so a comment in the other forum counts as already
    // gone and is left alone, though the reply is still isok 1.
    const auto author = call.db.one<AccountId>("SELECT c.author FROM forum_comments c JOIN forum_topics t ON "
                                               "t.id = topic WHERE c.id = ? AND forum = ?",
                                               comment, forum);
    checkMayDelete(writerOf(call, comment), author);
    if (author)
        call.db.run("DELETE FROM forum_comments WHERE id = ?", comment);
    return done();
}

} // namespace

void addForums(Router& router) {
    router.tables(kTables);
    // The registered lambdas copy the handler pointer, so they do not depend on the locals of this
    // helper after it returns.
    const auto onBoth = [&router](std::string_view name, Reply (*handler)(Call&, Forum)) {
        router.action(endpoint::kForum, name, [handler](Call& call) { return handler(call, Forum::Game); });
        router.action(endpoint::kFamilyForum, name,
                      [handler](Call& call) { return handler(call, Forum::Family); });
    };
    onBoth("showTopicList", showTopicList);
    onBoth("showTopic", showTopic);
    onBoth("createTopic", createTopic);
    onBoth("createComment", createComment);
    onBoth("deleteTopic", deleteTopic);
    onBoth("deleteComment", deleteComment);
}

} // namespace quimbrell::server
