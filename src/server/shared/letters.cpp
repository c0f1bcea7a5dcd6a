/*
 * Takes letters from a sender's game, stores them for the recipient, and hands them out until the
 * recipient's game confirms them. sendMessages skips letters that already have a receipt and
 * passes new ones through forward to deliver, which signs the attachments for whoever gets the
 * letter. getMessages marks the rows it returns, and getMessagesResponse deletes marked rows only,
 * so a fetch has to come before its confirmation. The receipts also serve as the count for the
 * daily limit.
 */
#include "server/shared/letters.h"

#include "server/router.h"

namespace quimbrell::server {
namespace {

// A game skips letters whose id is not above the last one it stored, so ids are never used twice.
// Receipts are kept for good: a device may send a letter again after lying in a drawer for a year.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS letters (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        recipient INTEGER NOT NULL,
        sender_name TEXT NOT NULL,
        text TEXT NOT NULL,
        date INTEGER NOT NULL,
        origin TEXT NOT NULL,
        attach_1 TEXT NOT NULL,
        attach_2 TEXT NOT NULL,
        attach_3 TEXT NOT NULL,
        fetched INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS letters_by_recipient ON letters (recipient);
    CREATE TABLE IF NOT EXISTS letter_receipts (
        sender INTEGER NOT NULL,
        digest TEXT NOT NULL,
        day INTEGER NOT NULL,
        PRIMARY KEY (sender, digest)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS letter_receipts_by_day ON letter_receipts (sender, day);
)";

// Further letters wait until the earlier ones are confirmed and deleted: a box of 250 empties in
// fetches of 100, 100 and 50.
constexpr int kLettersPerFetch = 100;
constexpr std::size_t kLongestText = 20'000;
// The name comes from the request and may match no account, so the return notice quotes only its
// beginning.
constexpr std::size_t kLongestQuotedName = 100;
constexpr int kIncoming = 1;
constexpr int kUnread = 0;

/// A letter as it lies in its sender's queue.
struct QueuedLetter {
    std::int64_t localId;
    UnixTime date;
    std::string to;
    std::string text;
    std::string origin;
    std::array<std::string, 3> attachments;

    static QueuedLetter read(const Json& json) {
        // A missing attachment becomes an empty text, so it gives the same digest as one sent
        // empty.
        const auto optionalText = [&](const char* name) { return json[name].text().value_or(""); };
        return {required(json["id"].integer(), "data"),
                required(json["date"].integer(), "data"),
                required(json["user"].text(), "data"),
                required(json["text"].text(), "data"),
                flagCodeOr(json["origin"].text(), "en"),
                {optionalText("attach_1"), optionalText("attach_2"), optionalText("attach_3")}};
    }

    /// Local ids come round again after a clear-out, so a letter is known by its time and contents too.
    std::string digest() const {
        // The array keeps the borders between the parts, so "ab", "c" and "a", "bc" differ. The
        // origin is left out: a letter sent again with another flag is still the same letter.
        // Changing this form would make the stored receipts match nothing, and letters sent again
        // would be delivered twice.
        const Json whole =
            Json::array({localId, date, to, text, attachments[0], attachments[1], attachments[2]});
        return hmacMd5("letter", whole.dump());
    }
};

std::string returnNotice(const QueuedLetter& queued) {
    const std::string name = utf8sub(queued.to, 1, kLongestQuotedName);
    return queued.origin == "ru"
               ? concat("Письмо вернулось: игрока с именем «", name, "» нет.\n\n")
               : concat("Your letter has come back: there is no player named “", name, "”.\n\n");
}

/// Refuses nothing: a queued letter cannot be recalled, and would hold up all those behind it for ever.
void forward(World& world, const Account& sender, const QueuedLetter& queued) {
    // A text over the limit is cut, and the rest of the letter still goes out.
    Letter letter{sender.login, utf8sub(queued.text, 1, kLongestText), queued.origin};
    // Each attachment is checked against this sender and the name written on the letter. A slot
    // that comes out empty does not stop the letter.
    std::ranges::transform(queued.attachments, letter.attachments.begin(), [&](const std::string& text) {
        return verifySendingForm(text, sender.id, queued.to, world.signer);
    });
    // With no such player, the letter goes back to its sender together with its attachments, which
    // deliver then signs for the sender. The notice is put before the text after the cut, so the
    // whole can be longer than kLongestText.
    if (const auto recipient = findAccountByName(world, queued.to))
        deliver(world, recipient->id, letter);
    else
        deliver(world, sender.id,
                {.from = std::string(kPostmaster),
                 .text = returnNotice(queued) + letter.text,
                 .attachments = letter.attachments});
}

Reply sendMessages(Call& call) {
    const Account sender = call.signedAccount("tag.sendMessages");
    const Json list = call.json("data")["messages"];
    if (!list.isArray())
        throw malformed("data");
    std::vector<QueuedLetter> queue;
    std::ranges::transform(list.items(), std::back_inserter(queue), QueuedLetter::read);
    // The reply is a single id that stands for everything up to it, so letters must be taken in
    // rising order. If ids 5, 3 and 4 arrive with room for two, then 3 and 4 go out, the reply is
    // 4, and 5 stays in the queue.
    std::ranges::sort(queue, {}, &QueuedLetter::localId);

    // Stays 0 when the list is empty or the limit stops the very first letter.
    std::int64_t accepted = 0;
    for (const QueuedLetter& queued : queue) {
        const std::string digest = queued.digest();
        // A letter with a receipt is not delivered again and takes nothing from the day's
        // allowance.
        if (!call.db.number("SELECT 1 FROM letter_receipts WHERE sender = ? AND digest = ?", sender.id,
                            digest)) {
            // What is not acknowledged stays in the game's queue, and goes out tomorrow.
            if (lettersSentToday(call, sender.id) >= kLettersPerDay)
                break;
            // The new receipt is counted by lettersSentToday on the next turn of the loop. With 99
            // written today, the hundredth new letter meets the break.
            call.db.run("INSERT INTO letter_receipts VALUES (?, ?, ?)", sender.id, digest, utcDay(call.now));
            forward(call, sender, queued);
        }
        // This also runs for letters that had a receipt, so a game that missed the earlier reply
        // can drop them from its queue.
        accepted = queued.localId;
    }
    return toText(accepted);
}

Reply getMessages(Call& call) {
    struct Row {
        std::int64_t id;
        std::string from, text;
        UnixTime date;
        std::string origin, attach_1, attach_2, attach_3;
    };
    const Account recipient = call.signedAccount("tag.getMessages");
    const auto rows =
        call.db.all<Row>("SELECT id, sender_name, text, date, origin, attach_1, attach_2, attach_3 "
                         "FROM letters WHERE recipient = ? ORDER BY id LIMIT ?",
                         recipient.id, kLettersPerFetch);
    // This action is registered as a query, so it calls beforeWriting() ahead of its one update.
    // An empty box writes nothing.
    if (!rows.empty()) {
        call.beforeWriting();
        // The rows are the lowest ids in the box, so everything up to the last one is exactly what
        // this reply carries. Rows marked by an earlier fetch are not written again.
        call.db.run("UPDATE letters SET fetched = 1 WHERE recipient = ? AND id <= ? AND NOT fetched",
                    recipient.id, rows.back().id);
    }
    // `userid` is the recipient's own id; the sender appears by name only.
    std::vector<Json> letters;
    for (const Row& row : rows)
        letters.push_back(Json::object({{"id", row.id},
                                        {"type", kIncoming},
                                        {"user", row.from},
                                        {"text", row.text},
                                        {"userid", recipient.id},
                                        {"date", row.date},
                                        {"status", kUnread},
                                        {"origin", row.origin},
                                        {"attach_1", row.attach_1},
                                        {"attach_2", row.attach_2},
                                        {"attach_3", row.attach_3}}));
    return Json::object({{"newmessages", letters.size()}, {"messages", Json::array(letters)}});
}

/// It carries no hash, so it can only drop letters that a signed request has fetched.
Reply getMessagesResponse(Call& call) {
    // A letter that came in after the fetch is unmarked and stays, even if its id is not above
    // `maxid`. Confirming twice deletes nothing more and is answered in the same way.
    call.db.run("DELETE FROM letters WHERE recipient = ? AND id <= ? AND fetched", call.account().id,
                call.integer("maxid"));
    return "ok";
}

} // namespace

void addLetters(Router& router) {
    router.tables(kTables);
    router.action(endpoint::kProduct, "sendMessages", sendMessages);
    router.query(endpoint::kProduct, "getMessages", getMessages);
    router.action(endpoint::kProduct, "getMessagesResponse", getMessagesResponse);
}

void deliver(World& world, AccountId recipient, const Letter& letter) {
    // An empty slot is stored as an empty text, since the attachment columns are NOT NULL.
    const auto slot = [&](std::size_t index) {
        const auto& attachment = letter.attachments[index];
        return attachment ? deliveredForm(*attachment, recipient, world.signer) : "";
    };
    // The date is the server's time of delivery, not the one the sender's game gave. `fetched` is
    // left to its default of 0.
    world.db.run(
        "INSERT INTO letters (recipient, sender_name, text, date, origin, attach_1, attach_2, attach_3) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        recipient, letter.from, letter.text, world.now, letter.origin, slot(0), slot(1), slot(2));
}

std::int64_t lettersSentToday(const World& world, AccountId sender) {
    // Letters that were sent back count as well, since forward runs after the receipt is written.
    return world.db.number("SELECT count(*) FROM letter_receipts WHERE sender = ? AND day = ?", sender,
                           utcDay(world.now));
}

} // namespace quimbrell::server
