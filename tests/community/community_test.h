// Two players on one server, and the walks through the community's screens that the tests share.
#pragma once

#include "tests/support/game_test.h"

namespace quimbrell::community {

class CommunityTest : public GameTest {
protected:
    explicit CommunityTest(WorldOptions options = {}) : GameTest(std::move(options)) {}

    static constexpr Point kRecipientField{300, 200};
    static constexpr Point kLetterBox{384, 360};
    static constexpr Millis kSlide = 250ms;

    /// Through the copy picker, into the last empty slot.
    void attach(Player& player, const std::string& uid) {
        const Game& game = player.game();
        const Stamp& stamp = *game.catalogue.stampOf(uid);
        player.tapPicture("pochta-attach");
        player.tap(game.translation_main.nameOf(*game.catalogue.series(stamp.series)));
        world.wait(kSlide);
        player.tap(game.translation_main.nameOf(stamp));
    }

    /// Fills in the composer and taps its Send, which asks the server.
    void compose(Player& from, const std::string& to, const std::string& text,
                 const std::vector<std::string>& copies = {}) {
        from.open("post");
        world.wait(kSlide);
        from.tapKey("write");
        from.tap(kRecipientField);
        from.type(to);
        from.tap(kLetterBox);
        from.type(text);
        for (const std::string& uid : copies)
            attach(from, uid);
        from.tapKey("send");
    }

    /// Composes and confirms.
    void write(Player& from, const std::string& to, const std::string& text,
               const std::vector<std::string>& copies = {}) {
        compose(from, to, text, copies);
        from.tapKey("send");
    }

    static std::vector<Letter> lettersOf(Player& player, Letter::Type type) {
        return player.game().letters.ofType(type);
    }

    /// The alpha of the topmost text of this key.
    static double alphaOf(Player& player, std::string_view key) {
        return player.withText(player.tr(key)).back().alpha;
    }

    Player& anna = world.join({.name = "Anna"});
    Player& boris = world.join({.name = "Boris"});
};

} // namespace quimbrell::community
