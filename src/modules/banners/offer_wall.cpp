/*
 * Draws the window of offers and fills its list once the server has answered. The screen opens the
 * window as it is constructed, and showWindow starts checkAnnouncement, whose callback sets the
 * rows. Each row is then built by addOffer, which leaves the picture to addPicture. The refresh
 * button asks for the user's data again and runs showWindow once more, so a new request goes out.
 */
#include "modules/banners/offer_wall.h"

#include "modules/banners/offers.h"
#include "shell/controls/list_view.h"
#include "shell/frame/screen.h"
#include "shell/windows/window.h"

namespace quimbrell::banners {
namespace {

constexpr WindowLook kWall{"modules/banners/images/window", {737, 737}};
constexpr double kTitleY = -314;
constexpr Point kCross{312, -314};
constexpr Size kBlock{650, 128};
constexpr double kRowPitch = 143;
constexpr Rect kRows{-kBlock.width / 2, -219 - kBlock.height / 2, kBlock.width, 3.4 * kRowPitch};
constexpr Point kOfferPicture{72, 64};
constexpr double kOfferTextX = 145;
constexpr ButtonLook kRefresh{"modules/banners/images/refresh", {491, 117}, sans(25)};
constexpr double kRefreshY = 272;

class OfferWallScreen : public Screen {
public:
    OfferWallScreen(Shell& shell, std::shared_ptr<BannerClient> client)
        : Screen(shell, {}), client_(std::move(client)) {
        showWindow();
    }

private:
    void showWindow() {
        Window& window = modal.add<Window>(shell, kWall, kNoticeShade);
        window.addImage("modules/banners/images/grid", {680, 680});
        const Rect title = window.addLine("БЕСПЛАТНЫЕ МОНЕТЫ", kTitleY, sans(30)).bounds().grown(34);
        for (const Anchor side : {Anchor::Left, Anchor::Right})
            window.addImage("modules/banners/images/coin", {48, 48}, title.point(side));
        const auto refresh = [this] {
            client_->getUserInfo();
            showWindow();
        };
        window.addButton("ОБНОВИТЬ. ВОЗМОЖНО,\nПОЯВИЛИСЬ НОВЫЕ ИГРЫ", {0, kRefreshY}, refresh, kRefresh);
        window.addImage("modules/banners/images/close", {32, 32}, kCross);
        // The zone that takes the tap is far larger than the 32 by 32 cross drawn at its centre.
        window.addZone(Rect::around(kCross, {200, 100})).onTap([&window] { window.remove(); });

        ListView& rows = window.add<ListView>(kRows);
        // The reply comes after this function has returned and the callback uses `rows` by
        // reference, hence the whileHere wrapper.
        checkAnnouncement(game, *client_, rows.whileHere([this, &rows](const OfferList& list) {
            updateBar();
            // The row builder keeps its own copy of the list, because the one passed in is a local
            // of saveAnnouncement and ends with that call.
            rows.setRows({list.offers.size(), kRowPitch}, [this, list](Group& row, std::size_t index) {
                addOffer(row, list.offers[index], list.your_app_id);
            });
        }));
    }

    void addOffer(Group& row, const Offer& offer, const std::string& ownApp) {
        row.addImage("modules/banners/images/block", kBlock, {}, Anchor::TopLeft);
        row.addText(offer.title, sans(30).embossed().cutTo(375), {kOfferTextX, 34}, Anchor::Left);
        row.addText(offer.text, sans(20).colored(kFadedInk).aligned(Align::Left).wrapped(375).cutTo(375, 56),
                    {kOfferTextX, 56}, Anchor::TopLeft);
        row.addText(concat("+", offer.bonus), sans(45).cutTo(110), {kBlock.width - 16, kBlock.height / 2},
                    Anchor::Right);
        addPicture(row.addGroup(kOfferPicture), offer.image);
        // A locked offer is covered by one more image and gets no tap handler, so its link cannot
        // be followed from here.
        if (offer.locked)
            row.addImage("modules/banners/images/block-locked", kBlock, {}, Anchor::TopLeft);
        else
            row.onTap([this, offer, ownApp] {
                client_->followLink("redirect_save", ownApp, offer.link, toText(offer.app_id));
            });
    }

    void addPicture(Group& place, const std::string& image) {
        const auto draw = [&place, file = client_->cachedFile(image)] {
            place.addImage(file, {114, 114});
            place.addImage("modules/banners/images/install", {44, 44}, {38, 36});
        };
        // A true result means the picture can be drawn at once; otherwise drawing is left to the
        // guarded copy of `draw` handed over with the request. An empty name draws nothing, not
        // even the install badge.
        if (!image.empty() &&
            client_->checkAndUploadAdImage(endpoint::kOfferPictures, image, place.whileHere(draw)))
            draw();
    }

    std::shared_ptr<BannerClient> client_;
};

} // namespace

void addOfferWallScene(Shell& shell, std::shared_ptr<BannerClient> client) {
    shell.addScene<OfferWallScreen>("offer_wall", std::move(client));
}

} // namespace quimbrell::banners
