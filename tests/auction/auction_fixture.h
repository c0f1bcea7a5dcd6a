// A seller and two bidders on one server, and the walks through the auction's screens that the tests share.
#pragma once

#include "tests/support/game_test.h"

namespace quimbrell::auction {

class AuctionTest : public GameTest {
protected:
    static constexpr Coins kStartingCoins = 200;
    static constexpr int kStamp = 3;
    static constexpr Millis kSlide = 250ms;
    enum class Kind { BuyNow, Auction };

    static std::size_t sent(const Player& player, std::string_view action) {
        return player.network.requests(action).size();
    }

    void openStampPage() {
        seller.open("auction_sell_series", {{"id", seller.game().catalogue.stamp(kStamp)->series}});
    }

    /// "<" is the backspace key and "C" the one that starts again.
    void typePrice(std::string_view keys) {
        seller.tapPicture("input-nick");
        world.wait(kSlide);
        for (const char key : keys)
            seller.tap(seller.withPicture("dial-buttons")
                           .at(std::string_view("123456789<0C").find(key))
                           .bounds.center());
        seller.tap(Point(kCenterX, 200));
        world.wait(kSlide);
    }

    void tick(std::size_t box) { seller.tap(seller.withPicture("checkbox").at(box).bounds.center()); }

    /// Leaves the seller at the window that asks for confirmation.
    void prepareListing(Kind kind, Coins price) {
        openStampPage();
        tick(0);
        typePrice(toText(price));
        if (kind == Kind::Auction)
            seller.tapPicture("checkbox");
        seller.tapKey("sell");
    }

    void list(Kind kind, Coins price) {
        seller.giveStamp(copy);
        prepareListing(kind, price);
        seller.tapKey("add_item");
    }

    void openLots(Player& player) {
        player.open("auction_stamp_info",
                    {{"id", kStamp}, {"foil", 0}, {"stampel", 0}, {"unique_stamp_id", copy}});
        world.wait(kSlide);
    }

    /// On the lot that is shown at this price.
    void bid(Player& player, Coins shown) {
        openLots(player);
        player.tap(player.withText(toText(shown)).at(0).bounds.center());
        player.tapKey("place");
    }

    static void collect(Player& player, const std::string& scene, std::string_view buttonKey) {
        player.open(scene);
        player.tapKey(buttonKey);
    }

    const std::string copy = plainUid(kStamp);
    Player& seller = world.join({.name = "Seller"});
    Player& ann = world.join({.name = "Ann"});
    Player& bob = world.join({.name = "Bob"});
};

} // namespace quimbrell::auction
