/*
 * Keeps letters as rows of `messages`. Values are bound to the question marks by position, so the
 * argument lists must follow the order of the columns.
 */
#include "core/storage/letters.h"

#include "rules/text.h"

namespace quimbrell {
namespace {

// Lists the columns in the order of Letter's fields, which add() follows too, without the id.
// `condition` enters the SQL as it stands, so pass fixed text and bind the values.
std::string selectWhere(std::string_view condition) {
    return concat("SELECT id, type, user, text, userid, date, status, origin, attach_1, attach_2, attach_3 "
                  "FROM messages WHERE ",
                  condition, " ORDER BY id");
}

} // namespace

std::int64_t Letters::add(const Letter& letter) {
    return db_.insert(
        "INSERT INTO messages (type, user, text, userid, date, status, origin, attach_1, attach_2, "
        "attach_3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        letter.type, letter.user, letter.text, letter.userid, letter.date, letter.status, letter.origin,
        letter.attach_1, letter.attach_2, letter.attach_3);
}

// The other party, text, userid, date and origin stay as add() stored them; changes to those
// fields are not saved.
void Letters::update(const Letter& letter) {
    db_.run("UPDATE messages SET type = ?, status = ?, attach_1 = ?, attach_2 = ?, attach_3 = ? WHERE id = ?",
            letter.type, letter.status, letter.attach_1, letter.attach_2, letter.attach_3, letter.id);
}

void Letters::erase(std::int64_t id) {
    db_.run("DELETE FROM messages WHERE id = ?", id);
}

std::optional<Letter> Letters::find(std::int64_t id) const {
    return db_.one<Letter>(selectWhere("id = ?"), id);
}

std::vector<Letter> Letters::ofType(Letter::Type type) const {
    return db_.all<Letter>(selectWhere("type = ?"), type);
}

// Status 0 marks an outgoing letter not yet delivered; the lowest id comes first.
std::vector<Letter> Letters::queued() const {
    return db_.all<Letter>(selectWhere("type = ? AND status = 0"), Letter::Type::Outgoing);
}

std::int64_t Letters::unreadCount() const {
    return db_.number("SELECT count(*) FROM messages WHERE type = ? AND status = 0", Letter::Type::Incoming);
}

// The status plays no part: a letter already read still counts while attach_1 names the bonus.
bool Letters::hasUnpaidDailyBonus() const {
    return db_.number("SELECT count(*) FROM messages WHERE attach_1 = ? AND type <> ?", kDailyBonus,
                      Letter::Type::Deleted) > 0;
}

} // namespace quimbrell
