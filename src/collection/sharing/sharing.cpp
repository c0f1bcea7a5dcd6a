/*
 * Sends a stamp's card out of the game and pays for each success with one spare copy. The picture
 * is either downloaded to a temporary file and handed to the device, or drawn by the picture
 * service ahead of an e-mail or a wall post. Those two requests carry neither the wish nor the
 * stamp, so gen_picture has to go first. Results come back in callbacks after the call has
 * returned: success leads through useUpCopy to the caller's `shared`, failure to an alert.
 */
#include "collection/sharing/sharing.h"

#include "collection/series/holding.h"
#include "rules/endpoints.h"

namespace quimbrell::collection {
namespace {

constexpr const char* kTwitter = "twitter";

// The title and the button are the same for each failure; `textKey` picks the sentence between
// them, and the default serves where nothing more exact is known.
void alertFailure(Game& game, std::string_view textKey = "share_failed") {
    const Texts& texts = game.translation_main;
    game.device.alert(texts["share_failed_title"], texts[textKey], texts["ok"]);
}

/// The data version stays as it is: the change goes up with the next one.
void useUpCopy(Game& game, int stamp, const Guarded<>& shared) {
    // One that a request in flight holds cannot be taken, so the choice is among the others.
    std::vector<CopyRow> rows = game.collection.rowsOfStamp(stamp);
    // Rows with nothing to spare have to go before the ranking, which could otherwise pick a copy
    // that cannot be removed.
    std::erase_if(rows, [&](const CopyRow& row) { return game.collection.spare(row) == 0; });
    game.collection.removeStamp(Holding{stamp, std::move(rows)}.select_best_stamp(sharingRanking()), 1);
    shared();
}

// Adds the card's fields to whatever `form` already holds, so the same description serves as a
// bare query for the download and as the rest of the gen_picture request.
Form describeCard(Form form, const Game& game, const CardOrder& card) {
    return form.add("stamp_id", card.stamp)
        .add("title", card.wish)
        .add("game_user_id", game.state.userid)
        .add("lang", game.translation_main.lang())
        .add("system", game.device.info().platform)
        .add("uniqueID", card.uid);
}

// The card travels in the query of the address even when `method` is POST. `arrived` gets the path
// only after the file has been saved; otherwise the failure alert is shown here, so callers handle
// just the good case.
void downloadCard(Game& game, const CardOrder& card, const char* method,
                  std::function<void(const std::filesystem::path&)> arrived) {
    const std::string address =
        concat(game.gateway.pictureServiceAddress(endpoint::kRasterFile), "?action=gen_picture_display&",
               describeCard({}, game, card).encoded());
    // A random name keeps a download from writing over the file of an earlier share that another
    // program may still be reading.
    const std::filesystem::path file =
        game.folders.temporary() / concat(game.random.between(1, 1'000'000'000), ".jpg");
    game.downloads.fetch({method, address}, file,
                         [&game, file, arrived](bool saved) { saved ? arrived(file) : alertFailure(game); });
}

/// An address up to the slash after its host.
std::string_view originOf(std::string_view address) {
    // The search for the slash starts behind the two that follow the scheme, so scheme, host and
    // port remain. Without a later slash, find gives npos and substr returns the whole address.
    return address.substr(0, address.find('/', address.find("//") + 2));
}

// A reply without a whole-number count is a failure and gives nullopt, while a count of 0 gives an
// empty list, which is a valid answer.
std::optional<std::vector<VkFriend>> readFriends(const Reply& reply) {
    const Json response = reply.json()["response"];
    const auto count = response["count"].integer();
    if (!count)
        return std::nullopt;

    std::vector<VkFriend> friends;
    for (const Json& item : response["items"].items()) {
        const auto text = [&](std::string_view key) { return item[key].text().value_or(""); };
        // An item without an id is dropped, as there would be no wall to post to; missing names or
        // photos just become empty. The list also stops at the count: with a count of 2 and three
        // good items, the third is left out.
        if (const auto id = item["id"].integer(); id && std::ssize(friends) < *count)
            friends.push_back({*id, text("first_name"), text("last_name"), text("photo_50")});
    }
    return friends;
}

} // namespace

void saveToPhotoLibrary(Game& game, const CardOrder& card, Guarded<> shared) {
    // The stamp is copied out of `card`, because the reference may be gone by the time the
    // download ends.
    downloadCard(game, card, "GET", [&game, stamp = card.stamp, shared](const std::filesystem::path& file) {
        game.device.saveToPhotoLibrary(file) ? useUpCopy(game, stamp, shared)
                                             : alertFailure(game, "share_not_saved");
    });
}

void sendToTwitter(Game& game, const CardOrder& card, Guarded<> shared) {
    downloadCard(game, card, "POST", [&game, stamp = card.stamp, shared](const std::filesystem::path& file) {
        const bool android = game.device.info().isAndroid();
        // Asked after the download and on Android alone; elsewhere the share call's own outcome
        // has to tell.
        if (android && !game.device.canShare(kTwitter))
            return game.device.alert(
                concat("Cannot send ", kTwitter, " message."),
                concat("Please setup your ", kTwitter, " account or check your network connection."), "OK");

        // Tied to the life of the game and not to the row, so that a copy is still used up if the
        // player has left the screen meanwhile.
        const Guarded<const std::string&> closed =
            whileAlive(game.lifetime, [&game, stamp, shared, android](const std::string& action) {
                // The platforms report differently: Android has to say "sent" outright, while
                // elsewhere anything but "cancelled" counts as shared. An empty action therefore
                // uses up a copy on the latter but not on Android.
                if (android ? action == "sent" : action != "cancelled")
                    useUpCopy(game, stamp, shared);
            });
        game.device.share({kTwitter, android ? "<@Имя пользователя>" : "@<ник пользователя>", file}, closed);
    });
}

void gen_picture(Game& game, const CardOrder& card, const std::optional<VkSession>& vk, Guarded<> drawn) {
    // Without a VK session the field is still sent, but empty.
    const Form form = Form("gen_picture").add("user_id", vk ? std::to_string(vk->userId) : "");
    game.gateway.post(endpoint::kRaster, describeCard(form, game, card),
                      [&game, drawn](const Reply& reply) { reply.arrived ? drawn() : alertFailure(game); });
}

void send_email(Game& game, int stamp, const std::string& address, Guarded<> shared) {
    const Form form = Form("send_email")
                          .add("game_user_id", game.state.userid)
                          .add("email", address)
                          .add("game_user_name", game.state.username);
    // The arrival of a reply decides the outcome; its body is not read.
    game.gateway.post(endpoint::kRaster, form, [&game, stamp, shared](const Reply& reply) {
        reply.arrived ? useUpCopy(game, stamp, shared) : alertFailure(game, "share_not_mailed");
    });
}

void postToWall(Game& game, int stamp, const VkSession& vk, std::int64_t wallOwner, Guarded<> shared) {
    const Form query = Form()
                           .add("token", vk.token)
                           .add("user_id", vk.userId)
                           .add("wall_user_id", wallOwner)
                           .add("game_user_id", game.state.userid);
    // Kept as a value in the event handler too, where its origin is compared with that of each
    // page reached.
    const std::string page =
        concat(game.gateway.pictureServiceAddress(endpoint::kRaster), "?", query.encoded());
    const Guarded<bool> ended = whileAlive(game.lifetime, [&game, stamp, shared](bool posted) {
        posted ? useUpCopy(game, stamp, shared) : alertFailure(game);
    });
    game.device.showWebPopup(page, [page, ended](const WebEvent& event) {
        // Any site could have pages of these names, so they count only on the picture service's own.
        const auto reached = [&](std::string_view name) {
            return originOf(event.url) == originOf(page) && event.url.find(name) != std::string::npos;
        };
        // Failure is looked at first, so an address that contains both names counts as failed.
        const bool failed = event.failed || reached("failure.html");
        if (!failed && !reached("success.html"))
            return true;
        // The outcome is passed on once a page or an error settles it, and false is returned; all
        // other events return true and leave the matter open.
        ended(!failed);
        return false;
    });
}

void fetchFriends(Game& game, const VkSession& vk, Guarded<const std::vector<VkFriend>&> show) {
    const std::string query = concat("user_id=", vk.userId, "&v=", kVkApiVersion, "&access_token=", vk.token,
                                     "&fields=nickname,domain,photo_50,id&order=hints");
    callVk(game, "friends.get", query, [&game, show](const Reply& reply) {
        // An answer that did arrive but holds an error has no count, so it ends in the same alert
        // as a lost one.
        const auto friends = readFriends(reply);
        friends ? show(*friends) : alertFailure(game);
    });
}

} // namespace quimbrell::collection
