/*
 * Pictures the ways to spend and earn coins: buying and tearing open packets, selling stamps, the
 * post office and the share market. The scripts first skip the tour and mostly hand the player
 * coins, then follow a purchase from the list through the confirmation to its result. Limits and
 * shortages are brought about by setting the balance or the day's sales, by buying repeatedly, or
 * by prepared server replies. Screens are opened anew after such changes where the picture depends
 * on them.
 */
#include "tools/gallery/scripts.h"

namespace quimbrell::gallery {
namespace {

constexpr Millis kSettle = 500ms;
// The time allowed after a tear for the packet's contents to be laid out.
constexpr Millis kReveal = 4000ms;
// Measured from the middle of the stage; being negative, it puts the strip above it.
constexpr double kStripOffset = -209;

void shot(Studio& studio, const std::string& name) {
    studio.world.wait(kSettle);
    studio.shot(name);
}

/// Tears the packet's strip from the left edge to `to`, and keeps the finger there.
void tear(Player& player, double to, bool lift) {
    const double y = player.stage().area().center().y + kStripOffset;
    player.touch(Touch::Phase::Began, {100, y});
    // The finger moves in steps of 50, as a drag would: tearing to 400 sends six moves, from 150
    // to 400. A target that is a multiple of 50 is reached exactly.
    for (double x = 150; x <= to; x += 50)
        player.touch(Touch::Phase::Moved, {x, y});
    // Without the lift the touch stays down, which holds the strip half torn for a picture.
    if (lift)
        player.touch(Touch::Phase::Ended, {to, y});
}

void shop(Studio& studio) {
    Player& hero = studio.hero;
    hero.skipTour();
    hero.giveCoins(40'000);
    hero.open("shop");
    shot(studio, "shop");
    hero.tap(hero.withText(hero.tr("general")).at(0).bounds.center());
    shot(studio, "confirm");
    hero.tapKey("yes");
    shot(studio, "sealed");
    tear(hero, 400, false);
    shot(studio, "tearing");
    // Starts over from the left edge and this time goes the full way and lets go.
    tear(hero, 650, true);
    studio.world.wait(1200ms);
    studio.shot("torn");
    studio.world.wait(kReveal);
    studio.shot("five");
    hero.tapKey("continue");

    hero.open("shop");
    hero.tap(hero.withText(hero.tr("big")).at(0).bounds.center());
    hero.tapKey("yes");
    shot(studio, "megapack-sealed");
    tear(hero, 650, true);
    studio.world.wait(kReveal);
    studio.shot("megapack");
    hero.tapKey("continue");

    const Section& section = hero.game().catalogue.sections().at(1);
    hero.open("shop");
    // The section is found by its name in the player's language, as the shop shows it.
    hero.tap(hero.game().translation_main.nameOf(section));
    hero.tapKey("yes");
    shot(studio, "section-sealed");
    tear(hero, 650, true);
    studio.world.wait(kReveal);
    hero.tapKey("continue");

    // Brings the balance to exactly 150 whatever was spent: 3,200 coins would change by -3,050.
    // That is too little for the big packet.
    hero.giveCoins(-hero.coins() + 150);
    hero.open("shop");
    hero.tap(hero.withText(hero.tr("big")).at(0).bounds.center());
    shot(studio, "short-of-coins");
}

void sell(Studio& studio) {
    Player& hero = studio.hero;
    hero.skipTour();
    const Catalogue& catalogue = hero.game().catalogue;
    const int series = catalogue.stamp(1)->series;
    // One to three plain copies of each stamp, and below, a foil copy of the first.
    for (const Stamp* stamp : catalogue.stampsOfSeries(series))
        hero.giveStamp(plainUid(stamp->id), stamp->id % 3 + 1);
    hero.giveStamp(StampUid{.stamp = catalogue.stampsOfSeries(series).front()->id, .foil = kFoil}.text());
    // Clearing the day's sales lets the first attempt reach the confirmation. It is cancelled, so
    // nothing is sold, and the same button is tapped again once the day stands at 9,990.
    hero.act([](Game& game) { game.wallet.set_today_shopsell(0); });
    hero.open("sell", {{"id", series}});
    shot(studio, "sell");
    hero.tapKey("select_all");
    // The button's label is two lines in one text, so both parts and the line break are needed to
    // find it.
    hero.tap(concat(hero.tr("sell"), "\n", hero.tr("to_system")));
    shot(studio, "confirm");
    hero.tapKey("cancel");
    hero.act([](Game& game) { game.wallet.set_today_shopsell(9'990); });
    hero.tap(concat(hero.tr("sell"), "\n", hero.tr("to_system")));
    shot(studio, "over-limit");
    hero.open("sell", {{"id", series}, {"stampid", catalogue.stampsOfSeries(series).front()->id}});
    shot(studio, "one-stamp");
}

void postOffice(Studio& studio) {
    Player& hero = studio.hero;
    hero.skipTour();
    hero.giveCoins(40'000);
    hero.open("postamt");
    shot(studio, "postamt");
    // Buys the copy of a row of the post office, afresh each time, until its limit is reached.
    const auto buyAgain = [&](std::size_t row, int times) {
        // The scene is opened again for each purchase. The window after the last one stays up, and
        // the caller pictures it.
        for (int more = 0; more < times; ++more) {
            hero.open("postamt");
            studio.world.wait(kSettle);
            hero.tap(hero.withPicture("basket").at(row).bounds.center());
            hero.tapKey("buy");
        }
    };
    hero.tapKey("details");
    shot(studio, "details");
    hero.tapKey("close");
    hero.tap(hero.withPicture("basket").at(0).bounds.center());
    shot(studio, "confirm-postmark");
    hero.tapKey("buy");
    shot(studio, "you-got-postmark");
    // Three more after the first purchase, so the picture shows the answer to the fourth attempt;
    // for the rare stamp it is the third.
    buyAgain(0, 3);
    shot(studio, "postmark-limit");
    hero.open("postamt");
    studio.world.wait(kSettle);
    hero.tap(hero.withPicture("basket").at(1).bounds.center());
    shot(studio, "confirm-rare");
    hero.tapKey("buy");
    shot(studio, "you-got-rare");
    buyAgain(1, 2);
    shot(studio, "rare-limit");

    // These replies are set before the scene is opened again: sales closed, one rare stamp with
    // none left and another with three.
    hero.network.fates["getPostmarkShopTest"] =
        Fate::reply(R"({"stempel_id":1,"stempel_price":500,"sales_open":0,"stempel_start":1781481600,)"
                    R"("stempel_end":1782086400})");
    hero.network.fates["getRareShop"] =
        Fate::reply(R"({"stamps":2,"stamp1_id":1,"stamp1_qty":0,"stamp1_price":4000,)"
                    R"("stamp2_id":2,"stamp2_qty":3,"stamp2_price":5200})");
    hero.open("postamt");
    shot(studio, "closed-and-sold-out");
    hero.open("postamt_old");
    shot(studio, "older");
}

void shareMarket(Studio& studio) {
    Player& hero = studio.hero;
    hero.skipTour();
    hero.giveCoins(5'000);
    hero.open("stock_market");
    shot(studio, "stock-market");
    hero.tap(hero.withText(hero.tr("BUY")).at(0).bounds.center());
    shot(studio, "confirm");
    hero.tapKey("buy");
    shot(studio, "bought");
    // Opened afresh, so that the list is pictured with the shares just bought.
    hero.open("stock_market");
    shot(studio, "holding");
}

} // namespace

std::vector<Script> shopsScripts() {
    return {{"shop", shop}, {"sell", sell}, {"postamt", postOffice}, {"stock-market", shareMarket}};
}

} // namespace quimbrell::gallery
