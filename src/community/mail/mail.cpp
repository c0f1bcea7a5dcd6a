/*
 * Works on the player's stored letters and on what they carry. A letter sent takes its copies out
 * of the collection and is queued for the next exchange; a letter received gives its copies or its
 * coins once, after which the emptied slots are stored. Changes to copies or coins also raise the
 * version.
 */
#include "community/mail/mail.h"

#include "core/online/sync.h"
#include "rules/attachment.h"

namespace quimbrell::community {
namespace {

using enum Letter::Type;

constexpr Coins kDailyBonusCoins = 100;
constexpr Coins kScoreBonusCoins = 50;

// Lets the loops below reach the three slots by index, in the same order as Draft::slots.
constexpr std::array kFields{&Letter::attach_1, &Letter::attach_2, &Letter::attach_3};

bool readConsent(const Reply& reply) {
    return reply.json()["isok"].integer() == 1;
}

// Gives the copy's id if the field passes as an attachment for this account, and nothing for an
// outgoing letter, another account's letter or a field that does not verify.
std::optional<std::string> verifiedCopy(const Game& game, const Letter& letter, const std::string& field) {
    if (letter.type == Outgoing || letter.userid != game.state.account)
        return std::nullopt;
    const auto attachment = verifyDeliveredForm(field, letter.userid, game.signer);
    return attachment ? std::optional(attachment->stamp) : std::nullopt;
}

} // namespace

std::vector<Letter> lettersIn(const Letters& letters, Folder folder) {
    std::vector<Letter> listed = letters.ofType(folder == Folder::Outbox ? Outgoing : Incoming);
    // Adds the outgoing letters to the incoming ones; those of type Deleted are in no folder.
    if (folder == Folder::All)
        std::ranges::move(letters.ofType(Outgoing), std::back_inserter(listed));
    // The id decides between letters of the same date: of 7 and 9, 9 comes first.
    std::ranges::sort(listed, std::greater(), [](const Letter& one) { return std::pair(one.date, one.id); });
    return listed;
}

void delete_readed(Letters& letters) {
    // The loop runs over a copied list, so erasing from `letters` does not disturb it. An unpaid
    // bonus still fills a slot and so keeps its letter.
    for (const Letter& letter : lettersIn(letters, Folder::All))
        if (letter.status == 1 && (letter.type == Outgoing || !holdsSomething(letter)))
            letters.erase(letter.id);
}

std::vector<std::string> contacts(const Letters& letters) {
    std::set<std::string> logins;
    // Deleted letters count as well, so a correspondent stays on offer after the letter is gone.
    // The set drops repeated names.
    for (const Letter::Type type : {Incoming, Deleted})
        for (const Letter& letter : letters.ofType(type))
            if (letter.userid > 0)
                logins.insert(letter.user);
    return {logins.begin(), logins.end()};
}

void checkSendMail(Game& game, Guarded<bool> allowed) {
    game.gateway.fetch(
        endpoint::kProduct,
        Form("checkSendMail").add("userid", game.state.userid).add("version", game.state.current_version),
        readConsent, std::move(allowed));
}

bool queueLetter(Game& game, Draft& draft) {
    const Slots chosen = draft.slots;
    // All slots are checked before anything is moved. With {a, empty, b} and b gone, the draft
    // becomes {a, empty, empty}, differs from `chosen`, and nothing is sent. An empty slot stays
    // empty and makes no difference.
    for (std::string& uid : draft.slots)
        if (game.collection.count(uid) == 0)
            uid.clear();
    if (draft.slots != chosen)
        return false;

    Letter letter{.type = Outgoing,
                  .user = draft.recipient,
                  .text = draft.text,
                  .date = game.now(),
                  .origin = game.translation_main.lang()};
    // Taken from the letter's own date, so the day in the forms agrees with it even around
    // midnight.
    const std::string today = formatLocal(letter.date, "%Y-%m-%d");
    for (std::size_t slot = 0; slot < kFields.size(); ++slot)
        if (game.collection.moveStamp(chosen[slot], Placement::Collection, Placement::Letter))
            letter.*kFields[slot] =
                sendingForm({game.state.userid, today, chosen[slot]}, draft.recipient, game.signer);
    game.letters.add(letter);
    game.version.incr_version();
    go_sync(game);
    return true;
}

std::vector<std::string> claimableCopies(const Game& game, const Letter& letter) {
    std::vector<std::string> copies;
    for (const std::string& field : letter.attachments())
        if (const auto uid = verifiedCopy(game, letter, field); uid && game.catalogue.stampOf(*uid))
            copies.push_back(*uid);
    return copies;
}

std::vector<std::string> getAttach(Game& game, std::int64_t letterId) {
    // An id that is not found is replaced by a blank letter.
    Letter letter = game.letters.find(letterId).value_or(Letter());
    const std::vector<std::string> copies = claimableCopies(game, letter);
    if (copies.empty())
        return copies;
    // A field that does not verify is cleared. One that does is cleared only when addStamp has
    // taken the copy, and otherwise keeps it for another try. `copies` was gathered before this,
    // while the fields were still full.
    for (const auto field : kFields)
        if (const auto uid = verifiedCopy(game, letter, letter.*field);
            !uid || game.collection.addStamp(*uid, 1))
            (letter.*field).clear();
    game.letters.update(letter);
    game.version.incr_version();
    return copies;
}

Coins payBonus(Game& game, Letter& letter) {
    // A daily bonus opened too early pays 0 and keeps its slot, so it can be paid later. The score
    // bonus does not depend on the time.
    const bool daily = letter.attach_1 == kDailyBonus && game.now() > game.state.last_bonus + kDay;
    if (letter.type == Outgoing || !(daily || letter.attach_1 == kScoreBonus))
        return 0;
    const Coins amount = daily ? kDailyBonusCoins : kScoreBonusCoins;
    game.wallet.add(amount);
    game.version.incr_version();
    // An emptied letter matches neither bonus, so opening it again pays nothing.
    for (const auto field : kFields)
        (letter.*field).clear();
    game.letters.update(letter);
    if (daily) {
        game.state.last_bonus = game.now();
        game.settings.setGuarded("last_bonus", game.state.last_bonus);
        go_sync(game);
    }
    return amount;
}

const char* stateIcon(const Letter& letter) {
    if (letter.type == Outgoing)
        return "images/pochta-sent";
    return letter.status == 0 ? "images/pochta-incom" : "images/pochta-read";
}

bool holdsSomething(const Letter& letter) {
    // Looks at whether a slot is filled, not at whether its content verifies.
    return letter.attachments() != Slots();
}

} // namespace quimbrell::community
