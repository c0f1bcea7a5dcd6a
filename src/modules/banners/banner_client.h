// The adverts' side of the banner server: its requests, its own small database, and which advert waits.
#pragma once

#include "core/game.h"

namespace quimbrell::banners {

struct Advert {
    std::int64_t id = 0;
    /// A plain file name; empty when the advert is not offered on this platform.
    std::string picture;
    std::string link;
    std::string old_app_id;
};

/// Whatever goes wrong here, the game goes on without adverts.
class BannerClient {
public:
    /// Sends the first three requests of the run.
    BannerClient(Game& game, Size contentArea);

    std::vector<Advert> adverts() const;
    std::int64_t immediateShowBanner() const { return immediateShowBanner_; }
    void setPending(std::int64_t id);

    /// By app id: whether its bonus has been given.
    std::map<std::int64_t, bool> installedApps() const;

    void updateNewBanners();
    void getUserInfo();
    void reportShown(const Advert& advert);
    /// `action` is "redirect_save_ads" for an advert and "redirect_save" for an offer.
    void followLink(std::string_view action, const std::string& app, const std::string& link,
                    const std::string& toApp);
    std::string appId() const { return getSettingBanner("app_id").value_or(""); }

    /// Where a picture is, or will be, cached.
    std::filesystem::path cachedFile(const std::string& picture) const {
        return game_.folders.caches() / picture;
    }
    /// True when it is cached. Otherwise its download starts, and `arrived` runs if that succeeds.
    bool checkAndUploadAdImage(std::string_view folder, const std::string& picture, Guarded<> arrived = {});

private:
    struct AdList {
        std::string app_id;
        std::vector<Advert> ads;
    };

    std::optional<AdList> readAdList(const std::string& text) const;
    void cacheAds(const Reply& reply);

    void openDatabase();
    std::optional<std::string> getSettingBanner(std::string_view name) const;
    void setSettingBanner(std::string_view name, const std::string& value);

    Game& game_;
    Size contentArea_;
    std::unique_ptr<Database> db_;
    std::int64_t immediateShowBanner_ = 0;
};

} // namespace quimbrell::banners
