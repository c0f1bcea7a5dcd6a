/*
 * Answers small community requests: whether another letter may go out today, a reported tax
 * figure, naming a friend for a reward, and the news list. Each handler takes a Call and returns a
 * Reply, and addCommunityActions ties it to an endpoint and an action name. Inviting and telling a
 * friend share nameFriend and differ in the InviteKind they pass. The forums are registered from
 * here too, so one call sets up both.
 */
#include "server/community/actions.h"

#include "rules/files.h"
#include "server/community/forum.h"
#include "server/router.h"
#include "server/shared/invites.h"
#include "server/shared/letters.h"

namespace quimbrell::server {
namespace {

constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS wealth_reports (
        account INTEGER PRIMARY KEY,
        tax INTEGER NOT NULL,
        date INTEGER NOT NULL);
)";

enum class InviteStatus { Rewarded = 1, Failed = 2, NoSuchPlayer = 3 };

Reply checkSendMail(Call& call) {
    // Without an account the test stops before account->id is read, and isok is false. With one,
    // the count must be strictly below kLettersPerDay.
    const auto account = call.accountIfAny();
    return Json::object({{"isok", account && lettersSentToday(call, account->id) < kLettersPerDay}});
}

/// Kept for whoever runs the server and decides on tax bans.
Reply updateTax(Call& call) {
    const std::int64_t tax = call.integer("tax");
    if (const auto account = call.accountIfAny())
        call.db.run("INSERT OR REPLACE INTO wealth_reports VALUES (?, ?, ?)", account->id, tax, call.now);
    return "ok";
}

/// A report of a repost may name the network after the friend: "Anna VK", "Anna, VK".
std::optional<Account> namedFriend(const Call& call, InviteKind kind) {
    const std::string text(trimmed(call.text("invited", kLargestBody)));
    const auto found = findAccountByName(call, text);
    if (found || kind == InviteKind::Invite)
        return found;
    // The last comma wins, else the last space: "Anna Maria VK" becomes "Anna Maria". With
    // neither, rfind gives npos and substr keeps the whole text. The full text was tried first, so
    // a login that itself contains a space is still found.
    const std::size_t comma = text.rfind(',');
    return findAccountByName(call, text.substr(0, comma != std::string::npos ? comma : text.rfind(' ')));
}

Reply nameFriend(Call& call, InviteKind kind) {
    const auto answer = [](InviteStatus status, Json::Members members = {}) {
        members.emplace_back("status", static_cast<int>(status));
        return Json::object(members);
    };
    const auto inviter = call.accountIfAny();
    const auto invited = namedFriend(call, kind);
    if (!invited)
        return answer(InviteStatus::NoSuchPlayer);
    // The invite must be recorded before a reward is picked, so a refused one earns no stamp.
    if (!inviter || !recordInvite(call, kind, inviter->id, invited->id))
        return answer(InviteStatus::Failed);
    // The reward is drawn from the stamps left after three exclusions: very rare ones and two
    // whole sections.
    const auto rewards = call.catalogue.stampsWhere([](const Stamp& stamp) {
        return stamp.type != kVeryRare && stamp.section != kRareSection && stamp.section != kMatchedSection;
    });
    return answer(InviteStatus::Rewarded, {{"stamp", call.random.pick(rewards)->id}});
}

/// Read afresh each time, so that the list can be edited while the server runs.
Reply getAllNews(Call& call) {
    const std::string lang = call.language() == Language::Russian ? "ru" : "en";
    std::vector<Json> items =
        Json::parse(readFile(call.options.dataFolder / "news.json").value_or("")).items();
    std::erase_if(items, [&](const Json& item) {
        return !item.isObject() || item["lang"].text().value_or(lang) != lang;
    });
    return Json::array(items);
}

} // namespace

void addCommunityActions(Router& router) {
    router.tables(kTables);
    router.action(endpoint::kProduct, "checkSendMail", checkSendMail);
    router.action(endpoint::kFamily, "updateTax", updateTax);
    router.action(endpoint::kFamily, "stampInvite",
                  [](Call& call) { return nameFriend(call, InviteKind::Invite); });
    router.action(endpoint::kFamily, "tellFriend",
                  [](Call& call) { return nameFriend(call, InviteKind::Repost); });
    router.action(endpoint::kFamily, "getAllNews", getAllNews);
    addForums(router);
}

} // namespace quimbrell::server
