/*
 * Takes a player through an exhibition: seeing the show, entering stamp copies, voting, and
 * collecting the result, the prize and the copies. An entry counts as judged once its place is
 * above 0, and from then on its prize and its copies are claimed separately, each behind a flag of
 * its own. The player's last upload decides twice: submitAlbum looks there for the copies in the
 * collection, and getStampsBack for those lying in the exhibition. recordUpload runs with uploads
 * and notes their time, which settledSince compares with the time of entry.
 */
#include "server/exhibitions/actions.h"

#include "server/exhibitions/partners.h"
#include "server/exhibitions/ratings.h"
#include "server/exhibitions/shows.h"
#include "server/shared/player_state.h"
#include "server/shared/trophies.h"

#include <set>

namespace quimbrell::server {
namespace {

// When each entry was accepted and each player last uploaded: an upload well after the entry shows for good
// where its copies went.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS exhibition_votes (
        entry INTEGER NOT NULL,
        voter INTEGER NOT NULL,
        PRIMARY KEY (entry, voter)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS exhibition_entered (entry INTEGER PRIMARY KEY, at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS exhibition_uploads (account INTEGER PRIMARY KEY, at INTEGER NOT NULL);
)";

/// Longer than any reply to an entry takes, so an upload this much later has seen the entry's copies moved.
constexpr std::int64_t kEntrySettled = 5 * 60;

constexpr std::size_t kLongestQuery = 100;
constexpr std::size_t kLeaders = 3;

// These numbers are sent to the game as the status of submitAlbum, so they must stay as they are.
enum class EntryStatus { Refused = 0, Accepted = 1, AlreadyEntered = 2 };

Json galleryOf(const World& world, const Entry& entry, const std::optional<Account>& viewer) {
    // Voted depends on who is looking. Without a viewer the query is skipped and the answer is
    // false.
    const bool voted =
        viewer && world.db.number("SELECT count(*) FROM exhibition_votes WHERE entry = ? AND voter = ?",
                                  entry.id, viewer->id) > 0;
    return Json::object({{"id", entry.id},
                         {"user", entry.user},
                         {"login", entry.login},
                         {"lang", entry.lang},
                         {"votes", entry.votes},
                         {"voted", voted},
                         {"editors_choice", 0},
                         {"data", entry.data}});
}

Json galleriesOf(const World& world, const std::vector<Entry>& entries,
                 const std::optional<Account>& viewer) {
    std::vector<Json> galleries;
    for (const Entry& entry : entries)
        galleries.push_back(galleryOf(world, entry, viewer));
    return Json::object({{"galleries", Json::array(galleries)}});
}

// An id that matches no show is refused as a bad exhibition_id, so callers can use the result
// without a test.
Show requiredShow(const Call& call) {
    return required(findShow(call, call.integer("exhibition_id")), "exhibition_id");
}

// --- The exhibition screen ---

Reply getActualExhibition(Call& call) {
    const auto account = call.accountIfAny();
    const Show show = currentShow(call);
    std::vector<Json> top;
    for (const Entry& entry : entriesOf(call, show.id, kLeaders))
        top.push_back(Json::object({{"login", entry.login}, {"lang", entry.lang}, {"votes", entry.votes}}));
    Json::Members members{{"id", show.id},
                          {"type", static_cast<int>(show.type)},
                          {"name_ru", show.name_ru},
                          {"name_en", show.name_en},
                          {"participants", entryCount(call, show.id)},
                          {"jackpot", jackpotOf(call, show)},
                          {"date_start", show.date_start},
                          {"date_end", show.date_end},
                          {"second_tour", 0},
                          {"blocked", 0},
                          {"participant", account && entryOf(call, show.id, account->id).has_value()},
                          {"processed", show.processed},
                          {"stamps_limit", show.stamps_limit},
                          {"top", Json::array(top)}};
    // The show_result key is left out altogether when there is no account or nothing is waiting
    // for it.
    if (const auto pending = account ? uncollectedShow(call, account->id) : std::nullopt)
        members.emplace_back("show_result", *pending);
    return Json::object(members);
}

// --- Entries and votes ---

Reply getExhibitionParticipants(Call& call) {
    const Show show = requiredShow(call);
    const auto viewer = call.accountIfAny();
    // A missing query and an empty one mean the same: list the entries without a search.
    const std::string query = call.has("query") ? call.text("query", kLongestQuery) : "";
    return galleriesOf(call, query.empty() ? entriesOf(call, show.id) : entriesMatching(call, show.id, query),
                       viewer);
}

Reply getExhibitionAlbum(Call& call) {
    const Show show = requiredShow(call);
    // The album field holds the id of the player who entered, not the id of the entry. The reply
    // keeps the list form of the other gallery requests, with one gallery or none.
    const auto entry = entryOf(call, show.id, call.integer("album"));
    return galleriesOf(call, entry ? std::vector{*entry} : std::vector<Entry>(), call.accountIfAny());
}

/// One vote per player and entry, up or down, none for one's own, and none after the end.
Reply vote(Call& call, int change) {
    const Account voter = call.account();
    const std::int64_t owner = call.integer("votefor");
    // The index has no effect on the vote. It is part of the signed text and goes back unchanged,
    // so the game can match the answer to its request.
    const std::int64_t index = call.integer("index");
    call.checkHash(concat(index, call.config.text("tag.vote"), owner), voter.id);
    const Show show = requiredShow(call);
    // Besides the result, actual tells whether the show is still running, so a vote refused for
    // lateness can be told from one refused for another reason.
    const auto answer = [&](bool recorded) {
        return Json::object(
            {{"result", recorded ? "ok" : "refused"}, {"actual", show.running(call.now)}, {"index", index}});
    };
    const auto entry = entryOf(call, show.id, owner);
    // The order matters: the entry is tested before its id is read, and the insert comes last, so
    // a vote refused earlier leaves no row. A second vote meets the key on entry and voter,
    // changes 0 rows and is refused. An entry at 7 votes goes to 6 on a player's down vote, and a
    // later up vote from the same player leaves it at 6.
    if (!show.running(call.now) || !entry || owner == voter.id ||
        call.db.run("INSERT OR IGNORE INTO exhibition_votes VALUES (?, ?)", entry->id, voter.id) == 0)
        return answer(false);
    call.db.run("UPDATE exhibition_entries SET votes = votes + ? WHERE id = ?", change, entry->id);
    return answer(true);
}

Reply submitVote(Call& call) {
    return vote(call, +1);
}

Reply submitDisvote(Call& call) {
    return vote(call, -1);
}

// --- Entering ---

struct EntryForm {
    std::vector<StampUid> copies;
    // Runs parallel to copies, slot by slot. submitAlbum does not check these ids against the
    // upload and just sends them back as indexes.
    std::vector<std::int64_t> rowIds;
};

EntryForm readEntry(const Call& call, const Show& show) {
    const Json data = call.json("data");
    const std::vector<Json> uids = data["stampsUID"].items();
    const std::vector<Json> ids = data["stampsID"].items();
    // Both lists must have exactly stamps_limit items. The loop below walks uids and reads ids at
    // the same slot, so it relies on the equal sizes.
    if (std::ssize(uids) != show.stamps_limit || ids.size() != uids.size())
        throw malformed("data");
    EntryForm form;
    std::set<std::string> seen;
    for (std::size_t slot = 0; slot < uids.size(); ++slot) {
        const std::string text = required(uids[slot].text(), "data");
        const auto copy = StampUid::parse(text);
        // Refuses a text that is no copy id, a stamp that the catalogue lacks, and a copy named
        // twice, which would otherwise fill two slots. submitAlbum relies on the catalogue test
        // when it looks up each stamp's orientation without checking again.
        if (!copy || !call.catalogue.stamp(copy->stamp) || !seen.insert(text).second)
            throw malformed("data");
        form.copies.push_back(*copy);
        form.rowIds.push_back(required(ids[slot].integer(), "data"));
    }
    return form;
}

/// Only copies that the last upload holds in the collection may be entered, since they all come back.
bool holdsAll(const std::optional<PlayerState>& state, const EntryForm& form) {
    // A player without a stored state holds nothing, so the answer is false. Otherwise each copy
    // needs a row of its own id that lies in the collection with a count above 0.
    return state && std::ranges::all_of(form.copies, [&](const StampUid& copy) {
               return std::ranges::any_of(state->stamps, [uid = copy.text()](const CopyRow& row) {
                   return row.stamp_unique_id == uid && row.placement == Placement::Collection &&
                          row.count > 0;
               });
           });
}

Reply submitAlbum(Call& call) {
    const Account player = call.account();
    const std::int64_t id = call.integer("exhibition_id");
    call.checkHash(concat(call.config.text("tag.submitAlbum"), id), player.id);
    const Show show = required(findShow(call, id), "exhibition_id");
    const EntryForm form = readEntry(call, show);
    const auto answer = [&](EntryStatus status) {
        std::vector<Json> indexes;
        // Row ids go back on acceptance alone. For the other two statuses the list is empty.
        if (status == EntryStatus::Accepted)
            indexes.assign(form.rowIds.begin(), form.rowIds.end());
        return Json::object(
            {{"status", static_cast<int>(status)}, {"indexes", Json::array(indexes)}, {"ex_id", show.id}});
    };
    // Tested before the show's dates and the collection, so that a repeated request hears
    // AlreadyEntered. By then the copies may have left the collection, and the next test would
    // answer Refused for an entry that stands.
    if (entryOf(call, show.id, player.id))
        return answer(EntryStatus::AlreadyEntered);
    if (!show.running(call.now) || !holdsAll(loadState(call, player.id), form))
        return answer(EntryStatus::Refused);
    // Saved with the entry as JSON text, which the gallery replies pass on as data. A landscape
    // stamp is marked "1" and any other "2".
    std::vector<Json> copies;
    for (const StampUid& copy : form.copies)
        copies.push_back(
            Json::object({{"uniqueID", copy.text()},
                          {"orientation", call.catalogue.stamp(copy.stamp)->landscape() ? "1" : "2"}}));
    call.db.run("INSERT INTO exhibition_entries (exhibition, user, data) VALUES (?, ?, ?)", show.id,
                player.id, Json::array(copies).dump());
    // last_insert_rowid() is the id of the entry inserted just above. Another insert between the
    // two statements would tie this time to the wrong row.
    call.db.run("INSERT INTO exhibition_entered VALUES (last_insert_rowid(), ?)", call.now);
    return answer(EntryStatus::Accepted);
}

// --- Results ---

Reply getExhibitionResult(Call& call) {
    const auto player = call.accountIfAny();
    const Show show = requiredShow(call);
    std::vector<Json> top;
    for (const Entry& entry : entriesOf(call, show.id, kLeaders))
        top.push_back(Json::object({{"login", entry.login}, {"votes", entry.votes}}));
    Json::Members members{{"jackpot", jackpotOf(call, show)},
                          {"top", Json::array(top)},
                          {"participants", entryCount(call, show.id)},
                          {"name_ru", show.name_ru},
                          {"name_en", show.name_en}};
    // The four personal fields appear once the entry has a place. With place 2, a prize of 300 and
    // nothing claimed, redeem and return are both true. After getPrize redeem turns false, while
    // return stays true until the copies are back.
    if (const auto entry = player ? entryOf(call, show.id, player->id) : std::nullopt;
        entry && entry->place > 0)
        members.insert(members.end(), {{"place", entry->place},
                                       {"glory_type", cupOf(entry->place)},
                                       {"redeem", entry->prize > 0 && !entry->redeemed},
                                       {"return", !entry->returned}});
    return Json::object(members);
}

/// The player's judged entry, for a request signed with the tag and the show's id.
std::pair<Show, std::optional<Entry>> claimedEntry(const Call& call, const Account& player,
                                                   std::string_view tag) {
    const std::int64_t id = call.integer("exhibition_id");
    // The caller's tag is part of the signed text, so a signature for the prize does not also
    // fetch the copies.
    call.checkHash(concat(call.config.text(tag), id, call.config.text("tag.exhibitionClose")), player.id);
    const Show show = required(findShow(call, id), "exhibition_id");
    auto entry = entryOf(call, show.id, player.id);
    // An entry without a place is dropped here, so callers treat an unjudged entry just like a
    // missing one.
    if (entry && entry->place == 0)
        entry.reset();
    return {show, entry};
}

Reply getPrize(Call& call) {
    const Account player = call.account();
    const auto [show, entry] = claimedEntry(call, player, "tag.getPrize");
    // Covers four cases with the same answer: no entry, not judged yet, no prize, or a prize
    // already claimed. A repeated request therefore brings no second prize and no second trophy.
    if (!entry || entry->prize == 0 || entry->redeemed)
        return Json::object({{"money", 0}});
    call.db.run("UPDATE exhibition_entries SET redeemed = 1 WHERE id = ?", entry->id);
    // The show's type is cast straight to a TrophyEvent, so the numbers of the two enums must stay
    // in step.
    award(call, player.id,
          {.event_type = static_cast<TrophyEvent>(show.type),
           .event = show.id,
           .place = entry->place,
           .type = cupOf(entry->place),
           .name = show.name_ru,
           .en = show.name_en,
           .date = call.now});
    // The reply is signed over the prize and the place, each after its own tag, together with the
    // player's id, so the signature belongs to this player and these two numbers.
    const std::string hash = call.signer.sign(concat(call.config.text("tag.award"), entry->prize,
                                                     call.config.text("tag.awardMiddle"), entry->place),
                                              toText(player.id));
    return Json::object({{"money", entry->prize},
                         {"place", entry->place},
                         {"glory_type", cupOf(entry->place)},
                         {"hash", hash}});
}

/// Whether the player's last upload came well after the entry, so that what it lacks of the entry is gone or
/// was never moved, rather than on its way.
bool settledSince(const World& world, const Show& show, const Entry& entry, AccountId player) {
    // An entry without a recorded time counts from the start of its show. With an entry at 1000
    // the upload must be later than 1300, so one at 1300 is too early and one at 1301 will do.
    const UnixTime entered =
        world.db.one<std::int64_t>("SELECT at FROM exhibition_entered WHERE entry = ?", entry.id)
            .value_or(show.date_start);
    return world.db.number("SELECT count(*) FROM exhibition_uploads WHERE account = ? AND at > ?", player,
                           entered + kEntrySettled) > 0;
}

/// The copies come back only as they lie in the exhibition in the last upload, so none is handed out twice.
/// All of them as a rule; once an upload has shown that some never got there, those that did.
Reply getStampsBack(Call& call) {
    const Account player = call.account();
    const auto [show, entry] = claimedEntry(call, player, "tag.getStampsBack");
    std::vector<Json> data;
    if (!entry || entry->returned)
        return Json::object({{"data", Json::array()}});
    // Without a stored state the loop runs over an empty list, so no copy counts as exhibited.
    // Counts are summed because several rows may carry the same copy id.
    const auto state = loadState(call, player.id);
    std::map<std::string, std::int64_t> exhibited;
    for (const CopyRow& row : state ? state->stamps : std::vector<CopyRow>())
        if (row.placement == Placement::Exhibition)
            exhibited[row.stamp_unique_id] += row.count;
    std::vector<std::string> copies = copiesOf(*entry);
    const std::size_t entered = copies.size();
    // Each copy uses up one of its count. A count of 1 passes the test and drops to 0, so the same
    // id would be removed if it came again. An id that the upload lacks is created with 0 and
    // removed at once.
    std::erase_if(copies, [&](const std::string& uid) { return exhibited[uid]-- <= 0; });
    // With 5 copies entered and 3 found, an unsettled upload gives an empty list and leaves the
    // returned flag alone, so the game can ask again later. Once settled, the 3 go back and the
    // entry is closed, and the other 2 will not follow. If all 5 are found, the wait does not
    // apply.
    if (copies.size() < entered && !settledSince(call, show, *entry, player.id))
        return Json::object({{"data", Json::array()}});
    call.db.run("UPDATE exhibition_entries SET returned = 1 WHERE id = ?", entry->id);
    for (const std::string& uid : copies)
        data.push_back(Json::object({{"uniqueID", uid}}));
    return Json::object({{"data", Json::array(data)}});
}

// Runs as an upload step of setAllUserData, after stale uploads have been turned away, so those do
// not move the time. The state is left as it came. A player keeps one row, which the conflict
// clause overwrites with the latest time.
void recordUpload(World& world, AccountId account, PlayerState&) {
    world.db.run("INSERT INTO exhibition_uploads VALUES (?1, ?2) ON CONFLICT (account) DO UPDATE SET at = ?2",
                 account, world.now);
}

} // namespace

void addExhibitionActions(Router& router) {
    addShows(router);
    addRatings(router);
    addPartners(router);
    router.tables(kTables);
    router.amendUpload(recordUpload);
    router.action(endpoint::kProduct, "getActualExhibition", getActualExhibition);
    router.action(endpoint::kProduct, "getExhibitionParticipants", getExhibitionParticipants);
    router.action(endpoint::kProduct, "getExhibitionAlbum", getExhibitionAlbum);
    // Votes are taken at both endpoints by the same handlers, and they share one votes table, so a
    // player cannot vote once at each.
    for (const std::string_view gateway : {endpoint::kProduct, endpoint::kFamily}) {
        router.action(gateway, "submitVote", submitVote);
        router.action(gateway, "submitDisvote", submitDisvote);
    }
    router.action(endpoint::kProduct, "submitAlbum", submitAlbum);
    router.action(endpoint::kProduct, "getExhibitionResult", getExhibitionResult);
    router.action(endpoint::kProduct, "getPrize", getPrize);
    router.action(endpoint::kProduct, "getStampsBack", getStampsBack);
}

} // namespace quimbrell::server
