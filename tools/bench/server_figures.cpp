// The server over real HTTP on loopback, with ten thousand accounts, against an endpoint that only commits.

#include "rules/auction_terms.h"
#include "rules/catalogue.h"
#include "rules/copy_row.h"
#include "rules/files.h"
#include "rules/form.h"
#include "rules/json.h"
#include "rules/signer.h"
#include "rules/temporary_folder.h"
#include "server/listener.h"
#include "server/router.h"
#include "tools/bench/figures.h"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <map>
#include <random>
#include <thread>

namespace quimbrell::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 10'000;
constexpr int kClients = 8;
// How long each of the two loads runs; the rates are divided by it.
constexpr auto kRun = std::chrono::seconds(4);
// The action of the bare endpoint. It is registered in serverFigures and used there as the
// yardstick for the mix.
constexpr std::string_view kCommitOnly = "benchCommitOne";

struct Load {
    double perSecond; ///< of the requests that did what the game wanted
    // Taken over the requests that failed as well as those that succeeded.
    double p99;
    std::int64_t failed;
};

/// One request, and the test of its reply: the success that the game expects, not merely a status of 200.
struct Exchange {
    std::string form;
    // Called on the client's own thread, and only after a status of 200. It may also note in the
    // client's state what the reply makes possible next.
    std::function<bool(std::string_view reply)> succeeded;
};

/// What one client sends next. It may remember what earlier replies said.
using Script = std::function<Exchange()>;

// libcurl may hand over one reply in several pieces, not ended by a null, so they are appended by
// length. Returning any other count than the one received would make curl abort the transfer.
std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

/// Each client follows its own script, one POST to a fresh connection at a time, as the game does.
Load drive(const std::string& url, const std::function<Script(int client)>& scriptFor) {
    // One list for each client, so the threads record their times without a lock; only the two
    // counters are shared.
    std::vector<std::vector<double>> latencies(kClients);
    std::atomic<std::int64_t> failed = 0, succeeded = 0;
    // One deadline for all clients, looked at between requests: a request that has begun is
    // finished and counted.
    const auto end = Clock::now() + kRun;
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client)
        clients.emplace_back([&, client, next = scriptFor(client)] {
            // Each thread has a handle of its own, since a curl handle must not be used by two
            // threads at once. The options set here stay for all of its requests.
            CURL* curl = curl_easy_init();
            std::string body;
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            // The handle is kept but its connection is not: these two options open a new one for
            // each request and close it afterwards.
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
            // Keeps a proxy named in the environment from getting between the clients and the
            // loopback address.
            curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepBody);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
            while (Clock::now() < end) {
                const Exchange exchange = next();
                body.clear();
                // curl keeps this pointer and does not copy the text, so the exchange must live
                // until the request is done.
                curl_easy_setopt(curl, CURLOPT_POSTFIELDS, exchange.form.c_str());
                const auto start = Clock::now();
                long status = 0;
                // The status is asked for only when the transfer itself went well. A broken
                // connection counts as unanswered.
                const bool answered =
                    curl_easy_perform(curl) == CURLE_OK &&
                    (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status), status == 200);
                // The time is taken before the reply is examined, so parsing it does not count as
                // the server's latency.
                latencies[client].push_back(millisSince(start));
                ++(answered && exchange.succeeded(body) ? succeeded : failed);
            }
            curl_easy_cleanup(curl);
        });
    // Destroying the threads joins them. The lists of latencies may not be read before this.
    clients.clear();

    std::vector<double> all;
    for (const auto& each : latencies)
        all.insert(all.end(), each.begin(), each.end());
    return {static_cast<double>(succeeded) / std::chrono::duration<double>(kRun).count(),
            percentile(all, 0.99), failed};
}

bool repliedWith(std::string_view reply, std::string_view expected) {
    return trimmed(reply) == expected;
}

/// The figures and lists that a game fetches, and the writes that follow its play: an upload of its whole
/// collection after each change, letters between players, the acknowledgement of each letter fetched, and
/// lots listed at the auction, each seen in its seller's showroom and then bid on by another player.
class Mix {
public:
    // The id of the first account that serverFigures makes; the others follow without gaps.
    // Accounts are worked out from this number and never looked up, so serverFigures checks the
    // ids as it makes them.
    static constexpr AccountId kFirstAccount = 3;
    /// The rows of a collection that a player has kept at for a while.
    static constexpr int kCollectionRows = 300;
    // With no bids yet, this is the price that the showroom should show and the first bid starts
    // from.
    static constexpr Coins kStartingBid = 100;

    // Keeps references only: the signer, the config and the catalogue must outlive the mix and its
    // scripts.
    Mix(const Signer& signer, const Config& config, const Catalogue& catalogue)
        : signer_(signer), config_(config), stamps_(catalogue.stamps()) {}

    /// Each client plays its own share of the accounts, so that their versions and letter ids only grow.
    Script scriptFor(int client) const {
        // A script must be copyable, so the player is held by a shared pointer, and copies of a
        // script share it. The tests of replies refer to this same player, which lives as long as
        // its script does.
        return [this, player = std::make_shared<Player>(client)] { return next(*player); };
    }

private:
    struct Player {
        // The client's number is the seed, so each client draws from the same random sequence in
        // each run.
        explicit Player(int client) : client(client), random(client) {}

        int client;
        std::mt19937_64 random;
        // Both start at 0 for an account not seen before. No other client uses these accounts, so
        // no lock is needed.
        std::map<AccountId, std::int64_t> versions, letterIds;
        /// Accounts that have been sent a letter, and the last letter that each fetch brought.
        std::deque<AccountId> mailWaiting;
        std::deque<std::pair<AccountId, std::int64_t>> fetched;
        /// Sellers whose showroom is looked at next, and lots seen there that nobody has bid on.
        std::deque<AccountId> listedBy;
        struct Lot {
            AccountId seller;
            std::int64_t id;
            Coins price;
        };
        std::deque<Lot> biddable;
        std::int64_t listings = 0;
    };

    // Chooses one request. What earlier replies have made due goes first: an acknowledgement, then
    // a look at a showroom; only when neither waits is a new action drawn. The tests attached to
    // the requests put new entries in these queues, so a chain such as listing, showroom and bid
    // is spread over several calls.
    Exchange next(Player& player) const {
        // A game acknowledges the letters it has stored at once.
        if (!player.fetched.empty()) {
            // Copied out before the entry is removed, since a reference into the queue would no
            // longer be valid.
            const auto [account, maxid] = player.fetched.front();
            player.fetched.pop_front();
            return {Form("getMessagesResponse").add("userid", account).add("maxid", maxid).encoded(),
                    [](std::string_view reply) { return repliedWith(reply, "ok"); }};
        }
        // A seller looks at the lot just listed.
        if (!player.listedBy.empty()) {
            const AccountId seller = player.listedBy.front();
            player.listedBy.pop_front();
            return showroom(player, seller);
        }
        const AccountId account = accountOf(player);
        // Out of twenty-two requests; each letter fetched adds its acknowledgement, and each listing a look
        // at the seller's showroom.
        const int draw = std::uniform_int_distribution(1, 22)(player.random);
        // The limits add up, so each branch's share is the distance from the limit before it. Out
        // of 22 draws, 5 ask for the version, 5 fetch letters, 3 upload, 1 sends a letter, 2 each
        // ask for events, lots and trophies, 1 lists a lot and 1 bids.
        if (draw <= 5)
            return {Form("getDataVersion")
                        .add("userid", account)
                        .add("localtime", std::time(nullptr))
                        .add("tss", 0)
                        .add("tsd", 0)
                        .add("client_version", 2)
                        .encoded(),
                    [](std::string_view reply) {
                        return Json::parse(reply)["request"].text() == "getDataVersion";
                    }};
        if (draw <= 10)
            return fetchLetters(player);
        if (draw <= 13)
            return upload(player, account);
        if (draw <= 14)
            return sendLetter(player, account);
        if (draw <= 16)
            return {Form("getActualEvents").add("userid", account).encoded(),
                    [](std::string_view reply) { return Json::parse(reply).isArray(); }};
        if (draw <= 18)
            return {Form("getAllLots").add("type", 0).add("page", 0).encoded(),
                    [](std::string_view reply) { return !Json::parse(reply).isNull(); }};
        if (draw <= 20)
            return {Form("getTrophies").add("userid", account).add("lang", "en").encoded(),
                    [](std::string_view reply) { return Json::parse(reply)["update"].integer() == 1; }};
        // A draw of 22 with no lot to bid on becomes a listing, which in time provides one.
        if (draw <= 21 || player.biddable.empty())
            return listLot(player, account);
        return bid(player);
    }

    Exchange listLot(Player& player, AccountId seller) const {
        // The stamp moves on by one with each listing of the client, and the remainder brings it
        // back to the start of the catalogue. The count is raised only below, where it also serves
        // as the local id.
        const Stamp& stamp = stamps_[(seller + player.listings) % stamps_.size()];
        return {Form("addStampLot")
                    .add("seller", seller)
                    .add("unique_stamp_id", plainUid(stamp.id))
                    .add("buy_it_now", 0)
                    .add("max_bid", kStartingBid)
                    .add("duration", kLotDurations.front())
                    .add("local_id", ++player.listings)
                    .add("ver", 1)
                    .encoded(),
                [&player, seller](std::string_view reply) {
                    // The seller is queued for a look at the showroom only if the lot was
                    // accepted; otherwise that look would fail too, and one failure would be
                    // counted twice.
                    if (!repliedWith(reply, "ok"))
                        return false;
                    player.listedBy.push_back(seller);
                    return true;
                }};
    }

    /// The seller's lots; the last listed, still without bids, is there to bid on.
    Exchange showroom(Player& player, AccountId seller) const {
        return {Form("getMyLots").add("playerID", seller).encoded(),
                [&player, seller](std::string_view reply) {
                    const auto lots = Json::parse(reply).numbered();
                    // The seller has just listed a lot, so an empty list is a failure.
                    if (lots.empty())
                        return false;
                    const Json& last = lots.back();
                    // A lot that already has a winner is passed over, and so is one whose winner
                    // is missing from the reply. The look itself still counts as a success.
                    if (last["winner"].integer() == 0)
                        player.biddable.push_back({seller, last["lot_id"].integer().value_or(0),
                                                   last["max_bid"].integer().value_or(0)});
                    return true;
                }};
    }

    /// A first bid, by another of the client's players, who alone bid on the client's lots.
    Exchange bid(Player& player) const {
        // The lot leaves the queue when the bid is made, whatever the reply, so each queued lot
        // gets at most one bid.
        const auto [seller, lot, price] = player.biddable.front();
        player.biddable.pop_front();
        // Draws until the bidder is not the seller. This ends because a client has 1,250 accounts
        // to draw from.
        AccountId bidder = seller;
        while (bidder == seller)
            bidder = accountOf(player);
        // The same amount goes into the form and into the signed text, together with the lot, so
        // the two must not be computed apart.
        const Coins amount = nextBid(price, false);
        return {Form("setBid")
                    .add("userid", bidder)
                    .add("lot_id", lot)
                    .add("max_bid", amount)
                    .add("hash", signer_.sign(concat(amount, config_.text("tag.bid"), lot), bidder))
                    .encoded(),
                [](std::string_view reply) { return Json::parse(reply)["status"].text() == "ok"; }};
    }

    /// One of the client's own accounts.
    AccountId accountOf(Player& player) const {
        // The accounts are dealt out in turn, and the division rounds up for clients that come
        // early in the deal. Here each has 1,250: client 2 plays 5, 13, 21 and so on up to 9997,
        // and no account belongs to two clients.
        const int share = (kAccounts - player.client + kClients - 1) / kClients;
        return kFirstAccount + player.client +
               kClients * std::uniform_int_distribution(0, share - 1)(player.random);
    }

    /// A letter waiting is fetched before any account is picked at random, so every letter is fetched.
    Exchange fetchLetters(Player& player) const {
        AccountId account = 0;
        if (!player.mailWaiting.empty()) {
            account = player.mailWaiting.front();
            player.mailWaiting.pop_front();
        } else
            account = accountOf(player);
        return {signedForm(account, "getMessages").encoded(), [&player, account](std::string_view reply) {
                    const Json json = Json::parse(reply);
                    const auto letters = json["messages"].items();
                    // The count that the reply states must agree with the letters it holds.
                    if (!json["messages"].isArray() || json["newmessages"].integer() != std::ssize(letters))
                        return false;
                    // The highest id is sought, so the order of the letters does not matter. An
                    // empty mailbox leaves 0: the fetch succeeds, but there is nothing to
                    // acknowledge.
                    std::int64_t maxid = 0;
                    for (const Json& letter : letters)
                        maxid = std::max(maxid, letter["id"].integer().value_or(0));
                    if (maxid > 0)
                        player.fetched.emplace_back(account, maxid);
                    return true;
                }};
    }

    Exchange sendLetter(Player& player, AccountId sender) const {
        AccountId recipient = sender;
        while (recipient == sender)
            recipient = accountOf(player);
        // Ids are counted for each sender, from 1, and a number is used up even if the request
        // fails. The server must answer with this very id.
        const std::int64_t id = ++player.letterIds[sender];
        const std::string text = concat("Greetings from Player #", sender, ", letter ", id, ".");
        const Json letter = Json::object({{"id", id},
                                          {"type", 2},
                                          {"user", concat("Player #", recipient)},
                                          {"text", text},
                                          {"userid", 0},
                                          {"date", std::time(nullptr)},
                                          {"status", 0},
                                          {"origin", "en"},
                                          {"attach_1", ""},
                                          {"attach_2", ""},
                                          {"attach_3", ""}});
        const Json data = Json::object({{"messages", Json::array({letter})}, {"newmessages", 1}});
        return {signedForm(sender, "sendMessages").add("data", data.dump()).encoded(),
                [&player, recipient, id](std::string_view reply) {
                    if (!repliedWith(reply, toText(id)))
                        return false;
                    // Only an accepted letter makes its recipient fetch. The next draw that
                    // fetches letters takes the longest waiting recipient first.
                    player.mailWaiting.push_back(recipient);
                    return true;
                }};
    }

    /// The whole state, as the game uploads it after a change, with a version above the last.
    Exchange upload(Player& player, AccountId account) const {
        // A reference, so the new version is kept for the account's next upload. The first upload
        // sends 2, the next 3.
        auto& version = player.versions[account];
        version = std::max<std::int64_t>(version, 1) + 1;
        std::vector<Json> rows;
        // Gives the accounts different stretches of the catalogue, each with room for 300 stamps.
        // With 1,000 stamps, account 705 starts at 705 % 700 = 5 and ends at 304. The catalogue
        // must hold more than 300 stamps.
        const std::size_t first = static_cast<std::size_t>(account) % (stamps_.size() - kCollectionRows);
        for (int index = 0; index < kCollectionRows; ++index) {
            const Stamp& stamp = stamps_[first + index];
            CopyRow row{index + 1,     stamp.id,  plainUid(stamp.id), stamp.series, Placement::Collection,
                        1 + index % 3, stamp.type};
            // Computed last, from a row whose other fields are already filled in, and with the
            // account it belongs to.
            row.hash = rowHash(row, signer_, account);
            rows.push_back(toJson(row));
        }
        // The balance rises with the version, so two uploads of one account never carry the same
        // state, though the stamps stay the same.
        Json::Members payload{{"version", version},
                              {"balance", 200 + version},
                              {"lang", "en"},
                              {"stamps", Json::array(rows)},
                              {"stampcount", rows.size()},
                              {"cc", Json::array()},
                              {"cccount", 0}};
        for (const char* album : {"individual", "alti_album", "postmarks_album"})
            payload.emplace_back(album, "");
        for (const char* number : {"last_bonus", "last_redeemed_score", "last_ugadayka", "last_millionaire",
                                   "last_15", "last_safe", "last_fortuna"})
            payload.emplace_back(number, 0);
        return {signedForm(account, "setAllUserData").add("data", Json::object(payload).dump()).encoded(),
                [](std::string_view reply) { return repliedWith(reply, "ok"); }};
    }

    // The signed text is the account followed by the action's own tag, looked up as
    // "tag.getMessages" and the like, so a hash made for one action does not fit another whose tag
    // differs.
    Form signedForm(AccountId account, std::string_view action) const {
        const std::string tag = config_.text(concat("tag.", action));
        return Form(action).add("userid", account).add("hash", signer_.sign(concat(account, tag), account));
    }

    const Signer& signer_;
    const Config& config_;
    const std::vector<Stamp>& stamps_;
};

} // namespace

// Builds a server in a temporary folder, fills it with accounts and puts two loads on it, one
// after the other. The objects are declared in the order of their dependence, so each is destroyed
// before those it refers to.
Figures serverFigures() {
    const TemporaryFolder folder;
    const Config config = Config::load();
    const Signer signer(config, HashForm::Keyed);

    server::Router router = server::allRoutes();
    // The table and the action are added before the router is moved into the server. The bare
    // endpoint thus goes through the same listener and router as the game's actions.
    router.tables("CREATE TABLE IF NOT EXISTS bench_rows (id INTEGER PRIMARY KEY, at INTEGER NOT NULL)");
    router.action(endpoint::kProduct, kCommitOnly, [](server::Call& call) {
        call.db.run("INSERT INTO bench_rows (at) VALUES (?)", call.now);
        return server::Reply("ok");
    });
    server::Server server({.dataFolder = folder.path(),
                           .config = config,
                           .now = [] { return static_cast<UnixTime>(std::time(nullptr)); }},
                          std::move(router));

    const std::string gateway = concat("/", endpoint::kProduct);
    // The accounts are made by calling the server directly, without HTTP, since making them is not
    // measured.
    for (int number = 0; number < kAccounts; ++number) {
        const std::string device = concat("bench-device-", number);
        const auto reply = server.handle({.method = "POST",
                                          .target = gateway,
                                          .body = Form("authDeviceID")
                                                      .add("deviceID", device)
                                                      .add("hash", signer.sign(device, device))
                                                      .add("client_version", 2)
                                                      .encoded()});
        // The ids must run from 3 to 10002 in the order of making, because the mix computes them.
        // If one differs, a rate of 0 misses its budget and no load is run.
        if (Json::parse(reply.body)["usid"].integer() != Mix::kFirstAccount + number)
            return {{"server: the accounts could not be made", 0, "/s", 2500, true}};
    }

    // Done here, before the client threads exist, as libcurl's global set-up should be. The
    // matching cleanup comes after both loads have joined their threads.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Port 0 lets the system choose a free port, which baseUrl then tells. The handler refers to
    // the server, which is declared earlier and so outlives the listener.
    const server::Listener listener("127.0.0.1", 0,
                                    [&](const server::Request& request) { return server.handle(request); });
    const std::string url = listener.baseUrl() + std::string(endpoint::kProduct);
    const Catalogue catalogue(resourceFolder() / "data.db");
    const Mix game(signer, config, catalogue);
    // The loads run one after the other and do not compete. The commits come second, on the
    // database that the mix has already filled.
    const Load mix = drive(url, [&](int client) { return game.scriptFor(client); });
    const Load commits = drive(url, [](int) -> Script {
        return [] {
            return Exchange{Form(kCommitOnly).encoded(),
                            [](std::string_view reply) { return repliedWith(reply, "ok"); }};
        };
    });
    curl_global_cleanup();

    // The ratio depends less on the machine than the rate does: 3,000 a second against 5,000 bare
    // commits gives 0.6. The budget for failures is 0, so a single failed request in either load
    // is a miss.
    return {{"server with 10,000 accounts, a realistic mix", mix.perSecond, "/s", 2500, true},
            {"server with 10,000 accounts, 99th percentile", mix.p99, "ms", 20},
            {"server, the mix's rate / that of one committed row", mix.perSecond / commits.perSecond, "x",
             0.5, true},
            {"server, requests that failed (mix and commits)",
             static_cast<double>(mix.failed + commits.failed), "", 0}};
}

} // namespace quimbrell::bench
