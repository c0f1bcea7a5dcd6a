/*
 * Plays four scripts over the auction screens, taking shots along the way. Each builds a Market,
 * in which the hero and three other players get coins, then fills it with lots and walks the hero
 * through the windows. The order of steps matters: a lot must be listed before it is bid on, and
 * the clock jumps only once the lots and early bids it should age are in place.
 */
#include "auction/broker.h"
#include "auction/lists.h"
#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {
namespace {

using auction::Broker;

constexpr Millis kSlides = 500ms;
constexpr bool kAuction = true;
constexpr bool kBuyNow = false;

/// Four players in the middle of their trading.
class Market {
public:
    explicit Market(Studio& studio)
        : studio_(studio), hero(studio.hero),
          dealer(studio.join(studio.localised("Аркадий Петрович", "Bartholomew Finch"))),
          rival(studio.join(studio.localised("Ольга", "Olivia"))), visitor(studio.join("Kenji")) {
        for (Player* player : {&hero, &dealer, &rival, &visitor})
            player->giveCoins(20'000);
    }

    /// The nth stamp of a type, counted across the series.
    StampUid stampOf(int type, std::size_t nth) const {
        // Steps of 5 spread the picks over the catalogue and the modulo wraps them: with 12
        // stamps, nth = 3 gives 15 % 12 = 3. The type must have at least one stamp.
        const auto stamps =
            hero.game().catalogue.stampsWhere([type](const Stamp& stamp) { return stamp.type == type; });
        return {.stamp = stamps[nth * 5 % stamps.size()]->id};
    }

    void list(Player& seller, const StampUid& copy, bool isAuction, Coins price,
              std::int64_t duration = kDay) {
        seller.giveStamp(copy.text());
        seller.act([&](Game& game) {
            Broker(game).addStampLot({copy.text(), price, isAuction, duration, 1}, [] {}, {});
        });
    }

    /// On the first lot of the variant.
    void bid(Player& bidder, const StampUid& copy) {
        bidder.act([&](Game& game) {
            // The lots are fetched first and the bid is placed in the callback. at(0) needs a lot
            // of this variant to be listed already, and whileAlive ties the callback, which refers
            // to the game, to the game's lifetime.
            auction::getAllStampLots(game, {copy.stamp, copy.foil, copy.stampel}, auction::KindFilter::All,
                                     whileAlive(game.lifetime, [&game](const auction::Lots& lots) {
                                         Broker(game).setBid(lots.value().at(0), [] {}, {});
                                     }));
        });
    }

    void show(const std::string& picture, const std::string& scene, const Params& params = {}) {
        hero.open(scene, params);
        shot(picture);
    }

    void shot(const std::string& picture) {
        studio_.world.wait(kSlides);
        studio_.shot(picture);
    }

private:
    Studio& studio_;

public:
    Player& hero;
    Player& dealer;
    Player& rival;
    Player& visitor;
};

void showroom(Studio& studio) {
    Market market(studio);
    Player& hero = studio.hero;
    market.show("showroom-empty", "auction_showroom");
    for (int nth = 0; nth < 8; ++nth) {
        market.list(market.dealer, market.stampOf(kRare, nth), kAuction, 150 + 85 * nth);
        if (nth != 2)
            market.list(market.rival, market.stampOf(kRare, nth), kBuyNow, 900 + 1250 * nth);
    }
    StampUid rarity = market.stampOf(kVeryRare, 0);
    rarity.serial = 17;
    market.list(market.dealer, rarity, kBuyNow, 99'999);
    // The same stamp and serial, now as foil. list() has already used the text of the former
    // value, so the change does not touch the first lot.
    rarity.foil = kFoil;
    market.list(market.rival, rarity, kAuction, 45'000);
    market.show("showroom", "auction_showroom");
    market.show("showroom-rare", "auction_showroom", {{"globalTab", 4}});
    market.show("older-list", "auction_stamp_showroom", {{"id", rarity.stamp}});

    // Replaces the lots with one of stamp 99999. Its min_bid of 700 is the text that the tap below
    // looks for.
    hero.network.fates["getAllLots"] =
        Fate::reply(R"({"1":{"stamp":99999,"amount_of_lots":2,"min_bid":700}})");
    market.show("showroom-unknown", "auction_showroom");
    hero.tap("700");
    market.shot("update");
}

void bidding(Studio& studio) {
    Market market(studio);
    Player& hero = studio.hero;
    const StampUid copy = market.stampOf(kRare, 1);
    // Each lot has its own price, because the taps below find a lot by the price shown on it.
    market.list(market.dealer, copy, kAuction, 320, kHour);
    market.list(market.visitor, copy, kAuction, 1500, 3 * kDay);
    market.list(hero, copy, kAuction, 1800, 12 * kHour);
    market.list(market.rival, copy, kBuyNow, 2400);
    market.list(market.dealer, copy, kBuyNow, 99'999);
    market.bid(market.rival, copy);
    // Leaves the one-hour lot ten minutes, so it is nearly over but still open to bids.
    studio.world.jump(50min);
    market.show("lots", "auction_stamp_info", {{"id", copy.stamp}, {"unique_stamp_id", copy.text()}});

    hero.tap("2400");
    market.shot("buy");
    hero.tapKey("cancel");
    hero.tap("1500");
    market.shot("first-bid");
    hero.tapKey("cancel");
    hero.tap("99999");
    hero.tapKey("rebuy");
    market.shot("not-enough-money");
    hero.tapKey("ok");
    hero.tap("320");
    market.shot("raise");
    // Must come between the opening of the hero's window and the tap on "place", so that another
    // bid gets in first.
    market.bid(market.visitor, copy);
    hero.tapKey("place");
    market.shot("outbid");
}

void collecting(Studio& studio) {
    Market market(studio);
    Player& hero = studio.hero;
    market.show("my-bids-empty", "auction_player_bids");
    market.show("my-lots-empty", "auction_player_showroom");
    for (int nth = 0; nth < 4; ++nth) {
        // The jump of two hours below ends the lots of the first two rounds and leaves the
        // three-day ones running.
        const std::int64_t duration = nth < 2 ? kHour : 3 * kDay;
        const StampUid wanted = market.stampOf(kSpecial, nth);
        const StampUid offered = market.stampOf(kRegular, nth);
        market.list(market.dealer, wanted, kAuction, 240 + 900 * nth, duration);
        market.list(hero, offered, nth != 3, 60 + 145 * nth, duration);
        market.bid(hero, wanted);
        // In odd rounds the rival bids after the hero on the wanted lot, in even ones on the
        // hero's own. With the two durations, both cases occur among ended and running lots.
        if (nth % 2 == 1)
            market.bid(market.rival, wanted);
        else
            market.bid(market.rival, offered);
    }
    market.list(hero, market.stampOf(kRare, 3), kAuction, 750, 3 * kDay);
    studio.world.jump(2h);
    market.show("my-bids", "auction_player_bids");
    market.show("my-lots", "auction_player_showroom");
    hero.tapKey("remove_lot");
    market.shot("withdraw");
}

void listing(Studio& studio) {
    Market market(studio);
    Player& hero = studio.hero;
    market.show("series-empty", "auction_sell_series");
    // Every second stamp from 1 to 119, in 1 to 3 copies: stamp 1 gets 2, stamp 3 gets 1, stamp 5
    // gets 3.
    for (int stamp = 1; stamp < 120; stamp += 2)
        hero.giveStamp(plainUid(stamp), 1 + stamp % 3);
    market.show("series", "auction_sell_series");

    const Params page{{"id", hero.game().catalogue.stamp(1)->series}};
    hero.open("auction_sell_series", page);
    hero.tap(hero.withPicture("checkbox").at(1).bounds.center());
    hero.tapPicture("input-nick");
    studio.world.wait(kSlides);
    for (const std::size_t key : {0, 1, 4, 10})
        hero.tap(hero.withPicture("dial-buttons").at(key).bounds.center());
    market.shot("keypad");
    hero.tapPicture("input-nick");
    market.shot("stamps");
    hero.tapPicture("button-small");
    market.shot("duration");
    hero.tap("12 " + hero.tr("hours"));
    hero.tapKey("sell");
    market.shot("confirm-listing");

    // Lists as many lots as may run at once, so that the page opens with the limit reached.
    for (int lot = 0; lot < kMostRunningLots; ++lot)
        market.list(hero, {.stamp = 2}, kBuyNow, 100);
    market.show("limit", "auction_sell_series", page);
}

} // namespace

std::vector<Script> auctionScripts() {
    return {{"showroom", showroom}, {"bidding", bidding}, {"collecting", collecting}, {"listing", listing}};
}

} // namespace quimbrell::gallery
