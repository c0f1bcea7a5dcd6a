// Four players on one server, and the walks through the exhibitions' screens that the tests share.
#pragma once

#include "tests/support/game_test.h"

namespace quimbrell::exhibitions {

class ExhibitionsTest : public GameTest {
protected:
    static constexpr int kWeeklySlots = 6;
    static constexpr Millis kVersionCheck = 61s;
    static constexpr Millis kSlide = 400ms;

    static std::string copyOf(int nth) { return plainUid(nth); }

    /// Six copies of the first stamps, uploaded to the server.
    void stock(Player& player, int copies = kWeeklySlots) {
        for (int nth = 1; nth <= copies; ++nth)
            player.giveStamp(copyOf(nth));
        world.wait(kVersionCheck);
    }

    /// Builds the entry on the screen, one slot after the other, and sends it.
    void enter(Player& player) {
        // The menu's painting is the way in.
        player.open("menu");
        player.tapPicture("menu-painting");
        player.tapKey("participate");
        for (int nth = 1; nth <= kWeeklySlots; ++nth) {
            player.tapPicture("vistavka-stamp-add");
            const Stamp& stamp = *player.game().catalogue.stamp(nth);
            const Texts& texts = player.game().translation_main;
            player.tap(texts.nameOf(*player.game().catalogue.series(stamp.series)));
            world.wait(kSlide);
            player.tap(texts.nameOf(stamp));
        }
        player.tapKey("confirm");
    }

    /// The thumb under the plate of that player's entry, on the list of entries.
    static Point thumbOf(Player& voter, const std::string& owner, bool up = true) {
        const Point name = voter.withText(owner).at(0).bounds.center();
        std::optional<Point> nearest;
        for (const VisibleObject& thumb : voter.withPicture(up ? "thumbs-up" : "thumbs-down")) {
            const Point at = thumb.bounds.center();
            if (std::abs(at.x - name.x) < 200 && at.y > name.y && (!nearest || at.y < nearest->y))
                nearest = at;
        }
        if (!nearest)
            throw DriveError("no thumb under the entry of " + owner);
        return *nearest;
    }

    void voteFor(Player& voter, const std::string& owner, bool up = true) {
        voter.open("plovex");
        voter.tapKey("choose_winner");
        voter.tap(thumbOf(voter, owner, up));
    }

    Player& ann = world.join({.name = "Ann"});
    Player& bob = world.join({.name = "Bob"});
    Player& cyd = world.join({.name = "Cyd"});
    Player& dee = world.join({.name = "Dee"});
};

} // namespace quimbrell::exhibitions
