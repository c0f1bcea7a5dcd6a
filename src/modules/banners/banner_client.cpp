/*
 * Fetches the adverts and the list of installed apps from the banner server and keeps both as text
 * in a small settings table. The constructor opens the database, fills in missing settings and
 * sends the requests. Usable replies are stored through setSettingBanner() and read back by
 * adverts() and installedApps(). cacheAds() also starts the downloads of missing pictures and
 * picks the advert that waits to be shown.
 */
#include "modules/banners/banner_client.h"

#include "core/links.h"

namespace quimbrell::banners {
namespace {

constexpr Size kTabletArea{768, 1024};

/// Unlike the interface, adverts are in English for the bare codes "uk" and "be".
std::string langInt(const DeviceInfo& device) {
    const bool bareCode = device.language == "uk" || device.language == "be";
    return !bareCode && chooseLanguage(device.language) == Language::Russian ? "ru" : "en";
}

/// The installed apps, each with whether its bonus has been paid. A reply of another form is no list of apps,
/// and must not replace the one that is kept.
std::optional<Json> readInstalledApps(const Reply& reply) {
    const Json json = reply.json();
    if (json.isNull())
        return std::nullopt;
    std::vector<Json> apps;
    for (const Json& entry : json.entries()) {
        const auto app = entry["app"].integer();
        const auto bonusGiven = entry["bonus_given"].integer();
        // One bad entry rejects the whole reply, so getUserInfo() keeps the stored list rather
        // than a partial one.
        if (!app || !bonusGiven)
            return std::nullopt;
        apps.push_back(Json::object({{"app", *app}, {"bonus_given", *bonusGiven}}));
    }
    return Json::array(apps);
}

} // namespace

BannerClient::BannerClient(Game& game, Size contentArea) : game_(game), contentArea_(contentArea) {
    openDatabase();
    // Defaults are written just where a name has no value yet, so an advert left waiting by an
    // earlier run is kept.
    for (const auto& [name, initial] : {std::pair{"first_run", "1"}, {"app_id", ""}, {"show_banner", "0"}})
        if (!getSettingBanner(name))
            setSettingBanner(name, initial);
    // 0 means that no advert waits, and a value that is not a number counts as 0.
    immediateShowBanner_ = parseInteger(getSettingBanner("show_banner").value_or("")).value_or(0);
    updateNewBanners();
    getUserInfo();
}

void BannerClient::updateNewBanners() {
    const std::string& appName = game_.device.info().appName;
    game_.gateway.post(
        endpoint::kBanners,
        Form().add("app_name", appName).add("action", "sendUserInfo").add("adv_id", game_.device_id));
    game_.gateway.post(endpoint::kBanners, Form("getAds").add("app_name", appName),
                       [this](const Reply& reply) { cacheAds(reply); });
}

void BannerClient::getUserInfo() {
    game_.gateway.post(endpoint::kBanners,
                       Form("getUserInfo").add("action", "getUserInfo").add("adv_id", game_.device_id),
                       [this](const Reply& reply) {
                           if (const auto apps = readInstalledApps(reply))
                               setSettingBanner("banners_installed_apps", apps->dump());
                       });
}

void BannerClient::reportShown(const Advert& advert) {
    game_.gateway.post(endpoint::kBanners,
                       Form("save_show_ad").add("app", appId()).add("to_app", advert.old_app_id));
}

void BannerClient::followLink(std::string_view action, const std::string& app, const std::string& link,
                              const std::string& toApp) {
    game_.gateway.post(
        endpoint::kBanners,
        Form(action).add("app", app).add("adv_id", game_.device_id).add("path", link).add("to_app", toApp));
    // The link is opened without waiting for a reply to the report above.
    openLink(game_, link);
}

std::optional<BannerClient::AdList> BannerClient::readAdList(const std::string& text) const {
    const Json json = Json::parse(text);
    const auto count = json["cnt"].integer();
    const auto app = json["app_id"].text();
    if (!count || !app)
        return std::nullopt;

    const DeviceInfo& device = game_.device.info();
    const std::string platform = device.isAndroid() ? "android" : "ios";
    // Gives "android_link" on Android, and elsewhere "ios_link" on a 768 by 1024 area or
    // "ios_link_wide" on one of another size.
    const std::string linkKey =
        platform + (device.isAndroid() || contentArea_ == kTabletArea ? "_link" : "_link_wide");
    AdList list{*app};
    for (const Json& item : json["ads"].items()) {
        // cnt caps the list: with a cnt of 3 and five items the first three are kept, and with 0
        // none.
        if (std::ssize(list.ads) >= *count)
            break;
        const std::string picture = item[concat(platform, "_image_", langInt(device))].text().value_or("");
        // The name becomes a path under the caches folder in cachedFile(), so it has to be a plain
        // file name. An advert that is not offered stays in the list with an empty picture and
        // still counts towards cnt.
        const bool offered = item[platform].integer() == 1 && isPlainFileName(picture);
        list.ads.push_back({item["id"].integer().value_or(0), offered ? picture : "",
                            item[linkKey].text().value_or(""), item["old_app_id"].text().value_or("")});
    }
    return list;
}

void BannerClient::cacheAds(const Reply& reply) {
    const auto list = readAdList(reply.body);
    if (!list)
        return;
    // The reply is stored as it came; adverts() reads it again through readAdList() on each call.
    setSettingBanner("ads", reply.body);
    std::int64_t newest = 0;
    // The check starts a download for each missing picture and returns false, so newest ends as
    // the highest id whose picture was not cached. With 4 cached and 7 and 9 missing, both are
    // fetched and newest is 9.
    for (const Advert& advert : list->ads)
        if (!advert.picture.empty() && !checkAndUploadAdImage(endpoint::kAdPictures, advert.picture))
            newest = std::max(newest, advert.id);
    // On the first run pictures are missing because none has been fetched yet, so no advert is set
    // waiting. The flag has to be read before it is cleared below.
    if (newest > 0 && getSettingBanner("first_run") != "1")
        setPending(newest);
    setSettingBanner("first_run", "0");
    setSettingBanner("app_id", list->app_id);
}

std::vector<Advert> BannerClient::adverts() const {
    return readAdList(getSettingBanner("ads").value_or("")).value_or(AdList()).ads;
}

// The member serves the current run, and the setting carries the id over to the next.
void BannerClient::setPending(std::int64_t id) {
    immediateShowBanner_ = id;
    setSettingBanner("show_banner", std::to_string(id));
}

std::map<std::int64_t, bool> BannerClient::installedApps() const {
    std::map<std::int64_t, bool> apps;
    for (const Json& entry : Json::parse(getSettingBanner("banners_installed_apps").value_or("")).entries())
        if (const auto app = entry["app"].integer())
            apps[*app] = entry["bonus_given"].integer() != 0;
    return apps;
}

// `arrived` does not run when the picture is already cached, so a caller has to act on the true
// result itself.
bool BannerClient::checkAndUploadAdImage(std::string_view folder, const std::string& picture,
                                         Guarded<> arrived) {
    std::error_code error;
    // With the error code form, a lookup that fails counts as not cached instead of throwing.
    if (std::filesystem::is_regular_file(cachedFile(picture), error))
        return true;
    game_.downloads.fetch({.url = game_.gateway.address(concat(folder, picture))}, cachedFile(picture),
                          [arrived](bool saved) {
                              if (saved)
                                  arrived();
                          });
    return false;
}

void BannerClient::openDatabase() try {
    db_ = std::make_unique<Database>(game_.folders.documents() / "banners.db", Database::Access::ReadWrite);
    db_->script(
        "CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, value TEXT)");
} catch (const DatabaseError&) {
    // Also reached when the table cannot be created. Without db_, reads give nothing and writes do
    // nothing.
    db_.reset();
}

// A missing name, a missing database and a failed query all look the same to the caller.
std::optional<std::string> BannerClient::getSettingBanner(std::string_view name) const try {
    return db_ ? db_->one<std::string>("SELECT value FROM settings WHERE name = ?", name) : std::nullopt;
} catch (const DatabaseError&) {
    return std::nullopt;
}

void BannerClient::setSettingBanner(std::string_view name, const std::string& value) try {
    // The table does not force names to be unique. Updating first, and inserting only when no row
    // was changed, is what keeps one row per name.
    if (db_ && db_->run("UPDATE settings SET value = ? WHERE name = ?", value, name) == 0)
        db_->run("INSERT INTO settings (name, value) VALUES (?, ?)", name, value);
} catch (const DatabaseError&) {
    // Letting this through would undo the player's own action, over an advert.
}

} // namespace quimbrell::banners
