/*
 * Keeps the player's state on the device and on the server in step by version number. go_sync asks
 * the server for its version, and the listener stores the counters that come with the answer, acts
 * on any verdict, and otherwise compares the versions. The side that is behind is brought up to
 * date by a download or an upload. The awaiting_restore setting overrides the comparison: while it
 * is set, the device only downloads.
 */
#include "core/online/sync.h"

#include "core/online/full_state.h"
#include "core/online/signed_form.h"

namespace quimbrell {
namespace {

// The order is that of the server's `wrongtime` numbers 1 to 3, which readVersionReport casts
// straight to this type.
enum class Verdict { None, ClockRejected, Banned, TaxBanned };

// An empty field means that the server did not send it, and the device then keeps its own value.
struct VersionReport {
    std::optional<int> rank, today_outbox, date_shopsell, max_postmark;
    std::optional<std::int64_t> today_shopsell, version, stempel_start, stempel_end;
    Verdict verdict = Verdict::None;
};

std::optional<VersionReport> readVersionReport(const Reply& reply) {
    const Json json = reply.json();
    if (json["request"].text() != "getDataVersion")
        return std::nullopt;
    // A missing number, or one outside 1 to 3 such as 4, gives Verdict::None.
    const int wrongtime = json["wrongtime"].smallInteger().value_or(0);
    return VersionReport{.rank = json["rank"].smallInteger(),
                         .today_outbox = json["today_outbox"].smallInteger(),
                         .date_shopsell = json["date_shopsell"].smallInteger(),
                         .max_postmark = json["max_postmark"].smallInteger(),
                         .today_shopsell = json["today_shopsell"].integer(),
                         .version = json["version"].integer(),
                         .stempel_start = json["stempel_start"].integer(),
                         .stempel_end = json["stempel_end"].integer(),
                         .verdict = wrongtime >= 1 && wrongtime <= 3 ? static_cast<Verdict>(wrongtime)
                                                                     : Verdict::None};
}

bool isAwaitingRestore(const Game& game) {
    return game.settings.integer("awaiting_restore") != 0;
}

void download(Game& game) {
    // An empty version is not greater than any number, so a download without one is applied only
    // while a restore is awaited.
    const auto listener = [&game](const Reply& reply) {
        const auto state = readDownload(reply);
        // A late or repeated download must not overwrite newer play.
        if (!state || !(isAwaitingRestore(game) || state->version > game.state.current_version))
            return;
        restore(game, *state);
        // Cleared only after a restore. A download that fails or is refused leaves the setting on,
        // and the next sync asks again.
        setAwaitingRestore(game, false);
    };
    game.gateway.post(endpoint::kProduct,
                      signedForm(game, "getAllUserData").add("client_version", clientVersion), listener,
                      Gateway::Encoding::Deflate);
}

void upload(Game& game) {
    // Comes first because the payload takes in the text of the albums.
    game.slotAlbums.repair(game.state.allSettingsArray.max_postmark);
    // Needs no listener: if the upload is lost, the server's version is still the lower one at the
    // next sync, and the state is sent again.
    game.gateway.post(endpoint::kProduct,
                      signedForm(game, "setAllUserData")
                          .add("data", uploadPayload(game))
                          .add("client_version", clientVersion),
                      {}, Gateway::Encoding::Deflate);
}

void compareVersions(Game& game, std::int64_t serverVersion) {
    game.state.server_data_version = serverVersion;
    // At version 1 the server has never been given a state, so there is none to wait for.
    if (serverVersion <= 1)
        setAwaitingRestore(game, false);
    // With the device at 8, a server at 9 leads to a download, one at 5 to an upload, and one at 8
    // to nothing. While a restore is awaited the first branch is taken whatever the numbers, so a
    // fresh install cannot overwrite the server's state.
    if (isAwaitingRestore(game) || serverVersion > game.state.current_version)
        download(game);
    else if (serverVersion < game.state.current_version)
        upload(game);
}

/// `tss` is the day's total that the request carried.
void storeCounters(Game& game, const VersionReport& report, Coins tss) {
    if (report.rank)
        game.achievements.setRank(*report.rank);
    if (report.today_outbox)
        game.settings.setGuarded("today_outbox", game.state.today_outbox = *report.today_outbox);
    if (report.today_shopsell) {
        // A sale made while the request was on its way is not in the server's figure yet.
        const Coins total = game.wallet.today_shopsell();
        // If the request carried 100 and 30 more were sold since, the total is 130 and wins over
        // the server's 100. Without such a sale the server's figure is taken, even a lower one.
        // When its date differs from the stored one, the device's total belongs to another day and
        // is dropped.
        const bool soldMeanwhile =
            total > tss && report.date_shopsell == game.settings.integer("shopsell_date");
        game.wallet.set_today_shopsell(std::max(*report.today_shopsell, soldMeanwhile ? total : 0));
    }
    // Must stay below the block above, which compares the stored date with the new one.
    if (report.date_shopsell)
        game.settings.setInteger("shopsell_date", *report.date_shopsell);
    if (report.max_postmark)
        game.settings.setInteger("max_postmark",
                                 game.state.allSettingsArray.max_postmark = *report.max_postmark);
}

void storePostmarkSale(Game& game, const VersionReport& report) {
    if (report.stempel_end)
        game.settings.setInteger("stempel_end", *report.stempel_end);
    if (!report.stempel_start)
        return;
    game.settings.setInteger("stempel_start", *report.stempel_start);
    // The exchange hands back the old start, so the notification goes out only when the start has
    // changed and not at each sync.
    if (std::exchange(game.state.allSettingsArray.stempel_start, *report.stempel_start) !=
        *report.stempel_start)
        game.events.sendGameNotification("stempel_start");
}

void sync_listener(Game& game, const Reply& reply, Coins tss) {
    SharedState& state = game.state;
    const auto report = readVersionReport(reply);
    // The userid may have been set to 0 while the request was on its way.
    if (!report || state.userid == 0)
        return;
    // The counters are stored whatever the verdict is.
    storeCounters(game, *report, tss);
    switch (report->verdict) {
    case Verdict::ClockRejected:
        state.stop_bonus = true;
        // Stops further syncs and mail, and makes first_check_sync log in again.
        state.userid = 0;
        game.notices.showClockRejected();
        break;
    case Verdict::Banned:
        state.stop_bonus = true;
        // The server may repeat the ban at each sync, but the notice is shown only while
        // `ban_warned` is still unset.
        if (!std::exchange(state.ban_warned, true))
            game.notices.showBan();
        break;
    case Verdict::TaxBanned:
        state.taxBan = true;
        break;
    case Verdict::None:
        if (report->version)
            compareVersions(game, *report->version);
        storePostmarkSale(game, *report);
        break;
    }
}

} // namespace

void go_sync(Game& game) {
    if (game.state.userid <= 0)
        return;
    // Read once and used twice, so that storeCounters compares with exactly the figure that was
    // sent.
    const Coins tss = game.wallet.today_shopsell();
    game.gateway.post(endpoint::kProduct,
                      Form("getDataVersion")
                          .add("userid", game.state.userid)
                          .add("localtime", game.now())
                          .add("tss", tss)
                          .add("tsd", game.settings.integer("shopsell_date"))
                          .add("client_version", clientVersion),
                      [&game, tss](const Reply& reply) { sync_listener(game, reply, tss); });
}

void setAwaitingRestore(Game& game, bool awaiting) {
    if (awaiting != isAwaitingRestore(game))
        game.settings.setInteger("awaiting_restore", awaiting);
}

} // namespace quimbrell
