/*
 * Chooses one advert from the client's list and lays its picture over the screen until the player
 * taps the picture or its corner. load builds a single BannerClient and shares it between the
 * Interstitials object, which the shell keeps as its banners, and the offer wall scene. showBanner
 * chooses and reports, then passes the advert on to draw.
 */
#include "modules/banners/extbanners.h"

#include "modules/banners/offer_wall.h"
#include "shell/controls/panel.h"

namespace quimbrell::banners {
namespace {

constexpr double kAdvertWidth = 0.7 * 1024;
constexpr double kCloseZone = 70;

class Interstitials final : public Adverts {
public:
    Interstitials(Shell& shell, std::shared_ptr<BannerClient> client)
        : shell_(shell), client_(std::move(client)) {}

    std::int64_t immediateShowBanner() const override { return client_->immediateShowBanner(); }

    void showBanner() override {
        const std::vector<Advert> adverts = client_->adverts();
        if (adverts.empty())
            return;
        // The random pick stands unless an advert's id equals immediateShowBanner(). Id 0 is left
        // out, so a 0 there forces nothing.
        Advert chosen = shell_.game.random.pick(adverts);
        for (const Advert& advert : adverts)
            if (advert.id == immediateShowBanner() && advert.id != 0)
                chosen = advert;
        // An advert with no picture, or whose cached file has no size, ends the call before it is
        // reported as shown or the pending id is reset.
        if (chosen.picture.empty() || shell_.stage.pictureSize(client_->cachedFile(chosen.picture)) == Size())
            return;
        client_->setPending(0);
        client_->reportShown(chosen);
        draw(chosen);
    }

private:
    void draw(const Advert& advert) {
        const Rect screen = shell_.stage.area();
        Group& overlay = shell_.overlays.addGroup();
        addBlocker(overlay, 0.5);
        // A tall picture is made smaller, or the corner that closes it would lie off the screen.
        Node& picture = overlay.addImage(client_->cachedFile(advert.picture), {}, screen.center())
                            .fit({kAdvertWidth, screen.height});
        // The advert is captured by value because `chosen`, which it refers to, is gone once
        // showBanner returns.
        picture.onTap([this, &overlay, advert] {
            client_->followLink("redirect_save_ads", client_->appId(), advert.link, advert.old_app_id);
            overlay.remove();
        });
        // With the picture's right edge at 870, the zone runs from 800 to 870, flush with the top.
        const Rect corner(picture.bounds().right() - kCloseZone, picture.bounds().top, kCloseZone,
                          kCloseZone);
        overlay.addImage("images/del", {44, 44}, corner.center());
        overlay.addZone(corner).onTap([&overlay] { overlay.remove(); });
    }

    Shell& shell_;
    std::shared_ptr<BannerClient> client_;
};

} // namespace

void load(Shell& shell) {
    const auto client = std::make_shared<BannerClient>(shell.game, shell.stage.area().size());
    shell.banners = std::make_shared<Interstitials>(shell, client);
    addOfferWallScene(shell, client);
}

} // namespace quimbrell::banners
