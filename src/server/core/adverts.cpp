#include "server/core/adverts.h"

#include "rules/files.h"
#include "server/router.h"
#include "server/static_pictures.h"

namespace quimbrell::server {
namespace {

constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS installed_apps (
        device TEXT NOT NULL,
        app INTEGER NOT NULL,
        bonus_given INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (device, app)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS advert_counts (
        report TEXT NOT NULL,
        to_app INTEGER NOT NULL,
        times INTEGER NOT NULL,
        PRIMARY KEY (report, to_app)) WITHOUT ROWID;
)";

/// This game's id among the apps that the lists name.
constexpr int kOwnApp = 1;
constexpr std::size_t kLongestField = 200;

/// Read afresh each time, so that a list can be edited while the server runs.
std::vector<Json> listIn(const World& world, std::string_view folder) {
    const auto text = readFile(world.options.dataFolder / folder / "list.json");
    std::vector<Json> entries = Json::parse(text.value_or("")).items();
    std::erase_if(entries, [](const Json& entry) { return !entry.isObject(); });
    return entries;
}

Reply getAds(Call& call) {
    const auto adverts = listIn(call, kAdvertFolder);
    return Json::object({{"cnt", adverts.size()}, {"app_id", kOwnApp}, {"ads", Json::array(adverts)}});
}

Reply getBanners(Call& call) {
    const auto offers = listIn(call, kOfferFolder);
    return Json::object(
        {{"qnt", offers.size()}, {"your_app_id", kOwnApp}, {"banners", Json::numberedList(offers)}});
}

/// Every app reports here when it starts, which is how an offered one is known to be installed.
/// The reply is the number of offers still open to the device.
Reply sendUserInfo(Call& call) {
    const std::string name = call.line("app_name", kLongestField);
    const std::string device = call.line("adv_id", kLongestField);
    int open = 0;
    for (const Json& offer : listIn(call, kOfferFolder)) {
        const std::int64_t app = offer["app_id"].integer().value_or(kOwnApp);
        if (app == kOwnApp)
            continue;
        if (offer["app_name"].text() == name)
            call.db.run("INSERT OR IGNORE INTO installed_apps (device, app) VALUES (?, ?)", device, app);
        if (!call.db.number("SELECT 1 FROM installed_apps WHERE device = ? AND app = ?", device, app))
            ++open;
    }
    return toText(open);
}

Reply getUserInfo(Call& call) {
    struct Row {
        std::int64_t app;
        int bonus_given;
    };
    std::vector<Json> apps;
    for (const Row& row : call.db.all<Row>("SELECT app, bonus_given FROM installed_apps WHERE device = ?",
                                           call.line("adv_id", kLongestField)))
        apps.push_back(Json::object({{"app", row.app}, {"bonus_given", row.bonus_given}}));
    return Json::array(apps);
}

Reply bonusReceived(Call& call) {
    call.db.run("UPDATE installed_apps SET bonus_given = 1 WHERE device = ? AND app = ?",
                call.line("adv_id", kLongestField), call.integer("app"));
    return "ok";
}

/// Impressions and taps are only counted; who made them is not kept.
Reply countReport(Call& call) {
    call.db.run("INSERT INTO advert_counts VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET times = times + 1",
                call.line("action", kLongestField), call.integer("to_app"));
    return "ok";
}

/// The server has no use for an advertising id, and keeps none.
Reply requestAdBlock(Call& call) {
    call.line("adId", kLongestField);
    return "ok";
}

} // namespace

void addAdvertActions(Router& router) {
    router.tables(kTables);
    router.action(endpoint::kAdReport, "requestAdBlock", requestAdBlock);
    router.action(endpoint::kBanners, "getAds", getAds);
    router.action(endpoint::kBanners, "get_banners", getBanners);
    router.action(endpoint::kBanners, "sendUserInfo", sendUserInfo);
    router.action(endpoint::kBanners, "getUserInfo", getUserInfo);
    router.action(endpoint::kBanners, "bonus_received", bonusReceived);
    for (const char* report : {"save_show_ad", "redirect_save_ads", "redirect_save"})
        router.action(endpoint::kBanners, report, countReport);
}

} // namespace quimbrell::server
