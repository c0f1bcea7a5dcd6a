// The server over real HTTP on loopback, with ten thousand accounts, against an endpoint that only commits.

#include "rules/form.h"
#include "rules/json.h"
#include "rules/signer.h"
#include "rules/temporary_folder.h"
#include "server/listener.h"
#include "server/router.h"
#include "tools/bench/figures.h"

#include <curl/curl.h>

#include <atomic>
#include <random>
#include <thread>

namespace quimbrell::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 10'000;
constexpr int kClients = 8;
constexpr auto kRun = std::chrono::seconds(4);
constexpr std::string_view kCommitOnly = "benchCommitOne";

struct Load {
    double perSecond;
    double p99;
};

std::size_t ignoreBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

/// Each client sends what `body` makes for it, one POST to a fresh connection at a time, as the game does.
Load drive(const std::string& url, const std::function<std::string(std::mt19937_64&)>& body) {
    std::vector<std::vector<double>> latencies(kClients);
    std::atomic<bool> failed = false;
    const auto end = Clock::now() + kRun;
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client)
        clients.emplace_back([&, client] {
            std::mt19937_64 random(client);
            CURL* curl = curl_easy_init();
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
            curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, ignoreBody);
            while (Clock::now() < end) {
                const std::string form = body(random);
                curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
                const auto start = Clock::now();
                long status = 0;
                if (curl_easy_perform(curl) != CURLE_OK ||
                    (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status), status != 200))
                    failed = true;
                latencies[client].push_back(millisSince(start));
            }
            curl_easy_cleanup(curl);
        });
    clients.clear();

    std::vector<double> all;
    for (const auto& each : latencies)
        all.insert(all.end(), each.begin(), each.end());
    if (failed)
        return {0, 1e9};
    const double count = static_cast<double>(all.size());
    return {count / std::chrono::duration<double>(kRun).count(), percentile(all, 0.99)};
}

/// The requests that a game sends as it is played: mostly its minute's version check and letter exchange.
class Mix {
public:
    Mix(const Signer& signer, const Config& config) : signer_(signer), config_(config) {}

    std::string operator()(std::mt19937_64& random) const {
        const AccountId account =
            std::uniform_int_distribution<AccountId>(kFirstAccount, kLastAccount)(random);
        // Out of twenty requests.
        const int draw = std::uniform_int_distribution(1, 20)(random);
        if (draw <= 8)
            return Form("getDataVersion")
                .add("userid", account)
                .add("localtime", std::time(nullptr))
                .add("tss", 0)
                .add("tsd", 0)
                .add("client_version", 2)
                .encoded();
        if (draw <= 14)
            return signedForm(account, "getMessages").encoded();
        if (draw <= 17)
            return Form("getActualEvents").add("userid", account).encoded();
        if (draw <= 19)
            return Form("getAllLots").add("type", 0).add("page", 0).encoded();
        return Form("getTrophies").add("userid", account).add("lang", "en").encoded();
    }

    static constexpr AccountId kFirstAccount = 3;
    static constexpr AccountId kLastAccount = kFirstAccount + kAccounts - 1;

private:
    Form signedForm(AccountId account, std::string_view action) const {
        const std::string tag = config_.text(concat("tag.", action));
        return Form(action).add("userid", account).add("hash", signer_.sign(concat(account, tag), account));
    }

    const Signer& signer_;
    const Config& config_;
};

} // namespace

Figures serverFigures() {
    const TemporaryFolder folder;
    const Config config = Config::load();
    const Signer signer(config, HashForm::Keyed);

    server::Router router = server::allRoutes();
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
    for (int number = 0; number < kAccounts; ++number) {
        const std::string device = concat("bench-device-", number);
        const auto reply = server.handle({.method = "POST",
                                          .target = gateway,
                                          .body = Form("authDeviceID")
                                                      .add("deviceID", device)
                                                      .add("hash", signer.sign(device, device))
                                                      .add("client_version", 2)
                                                      .encoded()});
        if (Json::parse(reply.body)["usid"].integer() != Mix::kFirstAccount + number)
            return {{"server: the accounts could not be made", 0, "/s", 2500, true}};
    }

    curl_global_init(CURL_GLOBAL_DEFAULT);
    const server::Listener listener("127.0.0.1", 0,
                                    [&](const server::Request& request) { return server.handle(request); });
    const std::string url = listener.baseUrl() + std::string(endpoint::kProduct);
    const Load mix = drive(url, Mix(signer, config));
    const Load commits = drive(url, [](std::mt19937_64&) { return Form(kCommitOnly).encoded(); });
    curl_global_cleanup();

    return {{"server with 10,000 accounts, a realistic mix", mix.perSecond, "/s", 2500, true},
            {"server with 10,000 accounts, 99th percentile", mix.p99, "ms", 20},
            {"server, the mix's rate / that of one committed row", mix.perSecond / commits.perSecond, "x",
             0.5, true}};
}

} // namespace quimbrell::bench
