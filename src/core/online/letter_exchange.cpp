/*
 * Runs the two halves of a mail exchange, which do not wait for each other. Incoming letters are
 * stored if their id is above the highest one remembered, and that id is then acknowledged.
 * Outgoing letters travel together, and the server answers with a single number up to which it
 * took them. Those are marked as sent, their attached copies leave the collection, and a sync
 * follows.
 */
#include "core/online/letter_exchange.h"

#include "core/online/signed_form.h"
#include "core/online/sync.h"
#include "rules/attachment.h"

namespace quimbrell {
namespace {

/// The letters that the server holds, under its own ids; nothing when it reports none.
std::optional<std::vector<Letter>> readLetters(const Reply& reply) {
    const Json json = reply.json();
    if (json["newmessages"].integer().value_or(0) <= 0 || !json["messages"].isArray())
        return std::nullopt;
    std::vector<Letter> letters;
    for (const Json& item : json["messages"].items()) {
        const auto text = [&](std::string_view key) { return item[key].text().value_or(""); };
        // An entry without an id is passed over, since the id is what tells a new letter from a
        // repeated one. Other missing fields get defaults, the type being 1.
        if (const auto id = item["id"].integer())
            letters.push_back({*id, static_cast<Letter::Type>(item["type"].smallInteger().value_or(1)),
                               text("user"), text("text"), item["userid"].integer().value_or(0),
                               item["date"].integer().value_or(0), item["status"].smallInteger().value_or(0),
                               text("origin"), text("attach_1"), text("attach_2"), text("attach_3")});
    }
    return letters;
}

std::string sendPayload(const std::vector<Letter>& letters) {
    std::vector<Json> messages;
    for (const Letter& letter : letters)
        messages.push_back(Json::object({{"id", letter.id},
                                         {"type", static_cast<int>(letter.type)},
                                         {"user", letter.user},
                                         {"text", letter.text},
                                         {"userid", letter.userid},
                                         {"date", letter.date},
                                         {"status", letter.status},
                                         {"origin", letter.origin},
                                         {"attach_1", letter.attach_1},
                                         {"attach_2", letter.attach_2},
                                         {"attach_3", letter.attach_3}}));
    return Json::object({{"messages", Json::array(messages)}, {"newmessages", letters.size()}}).dump();
}

void mailsync_listener(Game& game, const Reply& reply) {
    const auto letters = readLetters(reply);
    if (!letters)
        return;
    // When an acknowledgement is lost the same letters come again, so the highest id stored is remembered.
    const std::string var = concat("last_letter_", game.state.account);
    // The setting is named after the account, so the ids of one account do not hide letters meant
    // for another.
    const std::int64_t known = game.settings.integer(var);
    std::int64_t maxid = known;
    for (const Letter& letter : *letters) {
        // The comparison is with `known` and not with the growing `maxid`, so the order within a
        // reply does not matter: with 10 known, the ids 13 and 11 are both stored and 13 is
        // remembered.
        if (letter.id > known)
            game.letters.add(letter);
        maxid = std::max(maxid, letter.id);
    }
    if (maxid > known)
        game.settings.setInteger(var, maxid);
    // Sent even when nothing was new, because a repeated letter means that the last
    // acknowledgement may not have arrived. It leaves only after the letters above are committed.
    if (game.state.userid > 0)
        game.gateway.post(endpoint::kProduct,
                          Form("getMessagesResponse").add("userid", game.state.userid).add("maxid", maxid));
}

// The reply is a bare number. If letters 6, 7 and 8 were carried and it says 7, then 6 and 7 are
// settled and 8 stays as it was. A failed reply has an empty body, gives no number and changes
// nothing.
void sendmail_listener(Game& game, const std::vector<Letter>& carried, const Reply& reply) {
    const auto accepted = parseInteger(trimmed(reply.body));
    if (!accepted)
        return;
    for (Letter letter : carried) {
        // By now the id may belong to a newer letter, which this reply knows nothing of.
        if (letter.id > *accepted || game.letters.find(letter.id) != letter)
            continue;
        // The attached copies have waited at the letter placement and now belong to the letter's
        // receiver, so one is removed for each attachment.
        for (const std::string& attachment : letter.attachments())
            if (const auto uid = attachedCopy(attachment))
                game.collection.removeStamp(*uid, 1, Placement::Letter);
        letter.status = 1;
        game.letters.update(letter);
    }
    // The version moves before the sync, so that the comparison with the server sees the change to
    // the collection.
    game.version.incr_version();
    go_sync(game);
}

} // namespace

void go_mail_sync(Game& game) {
    if (game.state.userid <= 0)
        return;
    // Leaves whether or not there is anything to send.
    game.gateway.post(endpoint::kProduct, signedForm(game, "getMessages"),
                      [&game](const Reply& reply) { mailsync_listener(game, reply); });
    // Letters that cannot be marked as sent would go again, so they wait while there is no room for that.
    if (const auto queued = game.letters.queued(); !queued.empty())
        game.gateway.tradeWhenThereIsRoom(
            endpoint::kProduct, signedForm(game, "sendMessages").add("data", sendPayload(queued)),
            [&game, queued](const Reply& reply) { sendmail_listener(game, queued, reply); });
}

} // namespace quimbrell
