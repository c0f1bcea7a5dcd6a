/*
 * Fetches the offers, marks those already installed, pays the bonuses still due and passes the
 * list on for display. checkAnnouncement first pings the server, and only a "pong" leads to the
 * request for banners. saveAnnouncement reads that reply through readOffers, compares it with the
 * client's installed apps and calls payBonus where needed. The setting stored for each paid app
 * keeps a later fetch from paying again.
 */
#include "modules/banners/offers.h"

namespace quimbrell::banners {
namespace {

std::optional<OfferList> readOffers(const Reply& reply, const DeviceInfo& device) {
    const Json json = reply.json();
    const auto count = json["qnt"].integer();
    const auto own = json["your_app_id"].text();
    if (!count || !own)
        return std::nullopt;
    OfferList list{*own};
    for (const Json& item : json["banners"].numbered()) {
        const auto text = [&](std::string_view key) { return item[key].text().value_or(""); };
        // The count caps the list: with "qnt" 2 and three items the first two are kept, with "qnt"
        // 5 all three. A negative bonus becomes 0, so an offer cannot take coins away, and an
        // image that is not a plain file name is dropped.
        if (std::ssize(list.offers) < *count)
            list.offers.push_back({item["app_id"].integer().value_or(0), text("title"), text("text"),
                                   std::max(item["bonus"].smallInteger().value_or(0), 0),
                                   isPlainFileName(text("image")) ? text("image") : "",
                                   text(device.isAndroid() ? "android_link" : "ios_link"),
                                   text("app_id") == *own});
    }
    return list;
}

void payBonus(Game& game, BannerClient& client, const Offer& offer) {
    // The list of installed apps goes on saying "not given" until it is fetched again, so the payment is
    // noted here.
    const std::string paid = concat("offer_bonus_", offer.app_id);
    if (!game.settings.has(paid)) {
        game.settings.setInteger(paid, 1);
        game.wallet.add(offer.bonus);
        game.version.incr_version();
    }
    // This is sent even when the coins were paid earlier, so a report that got lost is repeated on
    // the next fetch without a second payment.
    game.gateway.post(
        endpoint::kBanners,
        Form().add("app", offer.app_id).add("action", "bonus_received").add("adv_id", game.device_id));
    client.updateNewBanners();
}

void saveAnnouncement(Game& game, BannerClient& client, const Reply& reply,
                      const Guarded<const OfferList&>& show) {
    auto list = readOffers(reply, game.device.info());
    if (!list)
        return;
    // The loop works on its own copy, since payBonus calls updateNewBanners on the client while
    // the loop is still running.
    const auto installed = client.installedApps();
    for (Offer& offer : list->offers) {
        const auto bonusGiven = installed.find(offer.app_id);
        if (bonusGiven == installed.end())
            continue;
        // An installed app is locked whether or not its bonus has been given; only the payment
        // depends on that flag.
        offer.locked = true;
        if (!bonusGiven->second)
            payBonus(game, client, offer);
    }
    show(*list);
}

} // namespace

void checkAnnouncement(Game& game, BannerClient& client, Guarded<const OfferList&> show) {
    // `show` is copied because the ping, the delay and the request all outlast this call. The game
    // and the client are held by reference and must live until the replies are in.
    const auto getBanners = [&game, &client, show] {
        const DeviceInfo& device = game.device.info();
        game.gateway.post(
            endpoint::kBanners,
            Form()
                .add("app_name", device.appName)
                .add("system", device.platform)
                .add("action", "get_banners"),
            [&game, &client, show](const Reply& reply) { saveAnnouncement(game, client, reply, show); });
    };
    game.gateway.send({.url = game.gateway.address(endpoint::kFamilyPing)},
                      [&game, getBanners](const Reply& reply) {
                          if (reply.is("pong"))
                              game.scheduler.after(game.lifetime, 10ms, getBanners);
                      });
}

} // namespace quimbrell::banners
