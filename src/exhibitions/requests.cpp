/*
 * Builds a form for each exhibition request, sends it through the game's gateway and hands the
 * answer to the callback that the screen passed in. Requests that only read or vote go through
 * `post`. Entering, collecting a prize and taking copies back go through `trade` and book their
 * change on the collection or the wallet before the callback runs. A reply that cannot be read
 * usually reaches the callback as an empty optional, but a prize or a return of copies then ends
 * silently, without a callback. Voting, entering and collecting carry a hash made from a tag and
 * some of the form's own values.
 */
#include "exhibitions/requests.h"

#include "core/online/trophies.h"

namespace quimbrell::exhibitions {
namespace {

// Only a reply that is no object counts as no result; inside an object a missing field falls back
// to zero or to empty text.
std::optional<Result> readResult(const Reply& reply, const Texts& texts) {
    const Json json = reply.json();
    if (!json.isObject())
        return std::nullopt;
    // A flag is set only by the number 1; a missing key, `true` or the text "1" leaves it off.
    const auto exactlyOne = [&](std::string_view key) {
        return json[key].isNumber() && json[key].integer() == 1;
    };
    // The name is looked up in the player's language first: with "de" the keys tried are name_de
    // and then name_en, and without either the name is empty.
    Result result{
        .jackpot = json["jackpot"].integer().value_or(0),
        .participants = json["participants"].text().value_or(""),
        .name = json[concat("name_", texts.lang())].text().value_or(json["name_en"].text().value_or("")),
        .glory_type = json["glory_type"].smallInteger().value_or(0),
        .redeem = exactlyOne("redeem"),
        .returnable = exactlyOne("return")};
    // An entry without a login is kept as empty text, so that the leaders after it do not move up
    // a place.
    for (const Json& entry : json["top"].items())
        result.top.push_back(entry["login"].text().value_or(""));
    // No place and an unreadable place stay apart: null leaves the optional empty, anything else
    // that is no small integer becomes 0.
    if (!json["place"].isNull())
        result.place = json["place"].smallInteger().value_or(0);
    return result;
}

/// The award is signed, so that a made-up reply pays nothing.
std::optional<Prize> readPrize(const Reply& reply, const Hashes& hashes) {
    const Json json = reply.json();
    // Money is read twice, as a number for the payout and below as text for the hash.
    const auto money = json["money"].integer();
    const std::string place = json["place"].text().value_or("");
    // The money check comes first, so nothing past it handles an absent, zero or negative sum. An
    // absent hash is an empty optional, which never equals the computed text, so such a reply is
    // refused too.
    if (!money || *money <= 0 ||
        json["hash"].text() != hashes.enhash(hashes.tag("tag.award"), json["money"].text().value_or(""),
                                             hashes.tag("tag.awardMiddle"), place))
        return std::nullopt;
    return Prize{*money, json["place"].smallInteger().value_or(0),
                 json["glory_type"].smallInteger().value_or(0)};
}

// Fills `indexes` even when the status is a refusal, so the caller has to look at `accepted`
// before using them. Items that are no integers are skipped.
std::optional<EntryOutcome> readEntryOutcome(const Reply& reply, std::vector<std::int64_t>& indexes) {
    const Json json = reply.json();
    if (!json.isObject())
        return std::nullopt;
    for (const Json& index : json["indexes"].items())
        if (const auto id = index.integer())
            indexes.push_back(*id);
    // An absent status compares unequal to 1 and so counts as a refusal.
    return EntryOutcome{json["status"].integer() == 1, json["ex_id"].integer().value_or(0)};
}

/// Only rows that were entered, and that still hold the copy that was entered, move: whatever the reply
/// names.
void moveEntered(Game& game, const EntryDraft& draft, const std::vector<std::int64_t>& indexes) {
    // Keeps a repeated id from moving a second copy. With rowIds {12, 15}, uids {A, B} and the
    // reply's indexes {15, 15, 99}, the first 15 is found in slot 1 and moves B, the second is
    // stopped by the set, and 99 is in no slot.
    std::set<std::int64_t> moved;
    for (const std::int64_t id : indexes) {
        const auto slot = std::ranges::find(draft.rowIds, id);
        if (slot == draft.rowIds.end() || !moved.insert(id).second)
            continue;
        // The row is looked up when the reply arrives, because the collection may have changed
        // since the entry was sent.
        const auto row = game.collection.row(id);
        const std::string& uid = draft.uids[slot - draft.rowIds.begin()];
        if (row && row->placement == Placement::Collection && row->stamp_unique_id == uid)
            game.collection.moveStamp(uid, Placement::Collection, Placement::Exhibition);
    }
}

std::string_view pathOf(VoteGateway gateway) {
    return gateway == VoteGateway::Product ? endpoint::kProduct : endpoint::kFamily;
}

} // namespace

// The callback holds the game by reference, so the game must outlive the request. The texts are
// read only when the reply comes, in the language set by then.
void getActualExhibition(Game& game, Guarded<std::optional<Exhibition>> show) {
    game.gateway.post(
        endpoint::kProduct, Form("getActualExhibition").add("userid", game.state.userid),
        [&game, show](const Reply& reply) { show(readExhibition(reply, game.translation_main)); });
}

void getExhibitionParticipants(Game& game, std::int64_t exhibition, const std::string& query,
                               Guarded<std::optional<std::vector<EntryRecord>>> show) {
    Form form("getExhibitionParticipants");
    form.add("exhibition_id", exhibition).add("userid", screenAccount(game));
    // An empty query leaves the field out altogether instead of sending it blank.
    if (!query.empty())
        form.add("query", query);
    game.gateway.post(endpoint::kProduct, form,
                      [show](const Reply& reply) { show(readGalleries(reply.body)); });
}

void getExhibitionAlbum(Game& game, std::int64_t exhibition, AccountId owner, Guarded<const Reply&> show) {
    game.gateway.post(endpoint::kProduct,
                      Form("getExhibitionAlbum")
                          .add("exhibition_id", exhibition)
                          .add("userid", screenAccount(game))
                          .add("album", owner),
                      [show](const Reply& reply) { show(reply); });
}

// The direction is told by the action's name alone. The hash takes the index, then the tag, then
// the owner, while the other forms here begin with the tag.
void submitVote(Game& game, const Vote& vote, Guarded<std::optional<VoteOutcome>> show) {
    const Hashes& hashes = game.hashes;
    game.gateway.post(pathOf(vote.gateway),
                      Form(vote.up ? "submitVote" : "submitDisvote")
                          .add("userid", screenAccount(game))
                          .add("exhibition_id", vote.exhibition)
                          .add("votefor", vote.owner)
                          .add("index", vote.index)
                          .add("hash", hashes.enhash(vote.index, hashes.tag("tag.vote"), vote.owner)),
                      [show](const Reply& reply) { show(readVote(reply)); });
}

// The callback keeps its own copy of the draft, since the caller's may be gone when the reply
// arrives.
void submitAlbum(Game& game, std::int64_t exhibition, const EntryDraft& draft,
                 Guarded<std::optional<EntryOutcome>> show) {
    std::vector<Json> uids(draft.uids.begin(), draft.uids.end());
    std::vector<Json> ids(draft.rowIds.begin(), draft.rowIds.end());
    // Both arrays follow the order of the slots, so equal positions belong together: {"stampsUID":
    // ["A", "B"], "stampsID": [12, 15]}.
    const Json entry = Json::object({{"stampsUID", Json::array(uids)}, {"stampsID", Json::array(ids)}});
    game.gateway.trade(endpoint::kProduct,
                       Form("submitAlbum")
                           .add("exhibition_id", exhibition)
                           .add("userid", screenAccount(game))
                           .add("hash", game.hashes.enhash(game.hashes.tag("tag.submitAlbum"), exhibition))
                           .add("data", entry.dump()),
                       [&game, draft, show](const Reply& reply) {
                           std::vector<std::int64_t> indexes;
                           const auto outcome = readEntryOutcome(reply, indexes);
                           // The booking stands here and not in `show`, which belongs to a screen
                           // that may have been left by then.
                           if (outcome && outcome->accepted) {
                               moveEntered(game, draft, indexes);
                               game.version.incr_version();
                           }
                           // Runs after a refusal or an unreadable reply as well, so that the
                           // waiting screen can free its button.
                           show(outcome);
                       });
}

void getExhibitionResult(Game& game, std::int64_t exhibition, Guarded<std::optional<Result>> show) {
    game.gateway.post(
        endpoint::kProduct,
        Form("getExhibitionResult").add("userid", game.state.userid).add("exhibition_id", exhibition),
        [&game, show](const Reply& reply) { show(readResult(reply, game.translation_main)); });
}

namespace {

/// A request to collect from a closed exhibition, signed with the action's tag and the closing tag.
Form collectingForm(const Game& game, std::string_view action, std::int64_t exhibition) {
    // The action names both the form and its tag: "getPrize" is signed with "tag.getPrize". A new
    // action therefore needs a tag of its own.
    const Hashes& hashes = game.hashes;
    return Form(action)
        .add("userid", game.state.userid)
        .add("exhibition_id", exhibition)
        .add("hash", hashes.enhash(hashes.tag(concat("tag.", action)), exhibition,
                                   hashes.tag("tag.exhibitionClose")));
}

} // namespace

void getPrize(Game& game, std::int64_t exhibition, Guarded<Prize> shown) {
    game.gateway.trade(endpoint::kProduct, collectingForm(game, "getPrize", exhibition),
                       [&game, shown](const Reply& reply) {
                           const auto prize = readPrize(reply, game.hashes);
                           // Without a valid award nothing is paid and `shown` is not called.
                           if (!prize)
                               return;
                           game.wallet.set_balance(game.wallet.get_balance() + prize->money);
                           game.version.incr_version();
                           updateTrophies(game);
                           shown(*prize);
                       });
}

void getStampsBack(Game& game, std::int64_t exhibition, Guarded<std::size_t> shown) {
    game.gateway.trade(endpoint::kProduct, collectingForm(game, "getStampsBack", exhibition),
                       [&game, shown](const Reply& reply) {
                           const Json json = reply.json();
                           // A reply without a list changes nothing and leaves the caller without
                           // an answer.
                           if (!json["data"].isArray())
                               return;
                           const std::vector<Json> copies = json["data"].items();
                           // Each item stands for one copy, so an identifier listed three times
                           // moves three copies.
                           for (const Json& copy : copies) {
                               const std::string uid = copy["uniqueID"].text().value_or("");
                               game.collection.removeStamp(uid, 1, Placement::Exhibition);
                               game.collection.addStamp(uid, 1, Placement::Collection);
                           }
                           // The version goes up once for the whole batch, after the last copy has
                           // moved.
                           game.version.incr_version();
                           shown(copies.size());
                       });
}

} // namespace quimbrell::exhibitions
