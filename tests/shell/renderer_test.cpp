/*
 * Draws stamps from their identifiers on a tall stage and checks the outcome through scene nodes,
 * network requests, cached files and screen shots. Most tests share one helper, which clears the
 * overlays and puts a single stamp in the middle, so that picture lookups and pixel comparisons
 * cannot meet an earlier stamp. The last test feeds server replies to the invite windows instead.
 */
#include "rules/number_corner.h"
#include "shell/stamps/stamp_view.h"
#include "shell/windows/reply_windows.h"
#include "tests/support/game_test.h"

#include <QImage>

namespace quimbrell {
namespace {

using testing::IsEmpty;

class RendererTest : public GameTest {
protected:
    /// Alone on the stage, with its centre at the stage's.
    StampView* draw(const std::string& uid, StampLook look = {}) {
        // Stays null when the identifier is refused. The next draw clears the overlays, so a
        // returned view must not be used after it.
        StampView* view = nullptr;
        player.act([&](Game& game) {
            player.shell().overlays.clear();
            view = showPostMark(game, player.shell().overlays, uid, look);
            if (view)
                view->setPosition(player.stage().area().center());
        });
        return view;
    }
    // Needs at least one landscape stamp in the catalogue, as the first match is taken unchecked.
    int landscapeStamp() { return player.game().catalogue.stampsWhere(&Stamp::landscape).front()->id; }

    Player& player = world.join({.screen = {1080, 1920}});
};

TEST_F(RendererTest, APostmarkLiesInItsCellAtItsTilt) {
    const std::string postmark = "images/postmarks/" + player.game().catalogue.postmark(1)->image;
    // Cells 1 to 9 run row by row through a grid of three by three, measured from the stamp's
    // centre. Cell 8 is the middle of the bottom row, hence 0 across and 86.5 down. The angle
    // depends on the cell as well as the tilt digit: a 5 gives 20 degrees in cell 7 but none in
    // cell 8. Cell 0 ignores the tilt.
    const std::tuple<int, int, Point, double> cases[] = {{1, 9, {-192.5, -86.5}, -12},
                                                         {3, 0, {192.5, -86.5}, 10},
                                                         {7, 5, {-192.5, 86.5}, 20},
                                                         {8, 5, {0, 86.5}, 0},
                                                         {0, 5, {}, 0}};
    for (const auto& [cell, tilt, offset, degrees] : cases) {
        draw(StampUid{landscapeStamp(), kPlain, 1, cell, tilt}.text());
        const Node& mark = *player.withPicture(postmark).at(0).node;
        EXPECT_EQ(mark.position(), offset) << cell;
        EXPECT_EQ(mark.rotation(), degrees) << cell;
    }
}

TEST_F(RendererTest, MarkersNumbersAndBadIdentifiers) {
    EXPECT_EQ(draw("000070000000000000A")->stampid, 7);
    EXPECT_TRUE(player.seesPicture("vistavka-stamp-add"));
    // This suffix keeps the picture from being drawn, and it must not be fetched either.
    draw("000070000000000000Z");
    EXPECT_FALSE(player.seesPicture("stamp7_small"));
    EXPECT_THAT(player.network.requests("stamp7.jpg"), IsEmpty());

    // The three digits from position 12, counting from zero, are the serial number. Here they read
    // 007, and the stamp shows them without the leading zeros.
    draw("000070000000007100Q", {.small = true, .bare = true});
    EXPECT_TRUE(player.sees("№7"));
    EXPECT_TRUE(player.seesPicture("stamp7_small"));
    EXPECT_FALSE(player.seesPicture("frame-645x434"));

    // In turn: empty, too short, a stamp that the catalogue does not have, and a letter among the
    // digits.
    for (const char* bad : {"", "00007", "999990000000000000", "0000x0000000000000"})
        EXPECT_EQ(draw(bad), nullptr) << bad;
}

TEST_F(RendererTest, ANumberKeepsToTheCornerThatTheArtworkLeavesClear) {
    const Catalogue& catalogue = player.game().catalogue;
    for (const bool landscape : {true, false}) {
        const Stamp& stamp = *catalogue
                                  .stampsWhere([&](const Stamp& stamp) {
                                      return stamp.landscape() == landscape && stamp.type != kVeryRare;
                                  })
                                  .front();
        for (const StampLook look : {kSmallPicture, StampLook{.small = true, .bare = true}})
            for (const int serial : {7, 888}) {
                draw(StampUid{.stamp = stamp.id, .serial = serial}.text(), look);
                const Rect picture = player.withPicture(concat("stamp", stamp.id, "_small")).at(0).bounds;
                const Node& number = *player.withText(concat("№", serial)).at(0).node;
                Rect plate;
                // The plate has no name to look it up by, so it is found as the shape beside the
                // number that covers the number's centre.
                for (const auto& sibling : number.parent()->children())
                    if (dynamic_cast<const Shape*>(sibling.get()) &&
                        sibling->stageBounds().contains(number.stageBounds().center()))
                        plate = sibling->stageBounds();
                // The clear corner is the bottom left one of the picture, whichever way the stamp
                // lies.
                const Rect corner(picture.left, picture.bottom() - kNumberCornerHeight, kNumberCornerWidth,
                                  kNumberCornerHeight);
                EXPECT_TRUE(plate.left >= corner.left && plate.top >= corner.top &&
                            plate.right() <= corner.right() && plate.bottom() <= corner.bottom())
                    << landscape << look.bare << serial;
            }
    }
}

TEST_F(RendererTest, ALargePictureIsFetchedOnceAndKeptOnlyWhenWhole) {
    // Takes the true bytes from the test server, so that half of them make a picture file that
    // starts correctly and then breaks off.
    const std::string whole = world.server().handle({"GET", "/static/quimbrell/stamps/stamp17.jpg"}).body;
    for (const std::string& broken : {whole.substr(0, whole.size() / 2), std::string("<html>")}) {
        player.network.fates["stamp17.jpg"] = Fate::reply(broken);
        draw(plainUid(17));
        EXPECT_FALSE(std::filesystem::exists(player.game().folders.caches() / "stamp17.jpg"));
    }
    player.network.log.clear();
    // With the reply held, the second draw comes while the first request is still open and must
    // join it, not send another.
    player.network.fates["stamp17.jpg"] = Fate::holdReply();
    draw(plainUid(17));
    draw(plainUid(17));
    player.network.release();
    ASSERT_EQ(player.network.log.size(), 1u);
    EXPECT_THAT(player.network.log[0].headers, IsEmpty());

    // The switch stops downloads, not pictures: stamp 17 now comes from the cache, while stamp 16
    // is not requested.
    player.game().state.downloadDisabled = true;
    draw(plainUid(17));
    EXPECT_TRUE(player.seesPicture("stamp17"));
    draw(plainUid(16));
    EXPECT_THAT(player.network.requests("stamp16.jpg"), IsEmpty());
}

TEST_F(RendererTest, EachFinishLooksDifferentAndOnlyTheMythicalOneMoves) {
    std::vector<QImage> pictures;
    for (const int finish : {kPlain, kFoil, kMythical}) {
        draw(StampUid{17, finish}.text(), kSmallPicture);
        // A square of 200 pixels around (540, 960), the middle of the stage, where the stamp is
        // drawn.
        const QRect middle(440, 860, 200, 200);
        const QImage first = player.stage().shot().copy(middle);
        world.wait(3700ms);
        // Checks both ways: the mythical finish must have changed by now and the other two must
        // not.
        EXPECT_EQ(player.stage().shot().copy(middle) != first, finish == kMythical);
        EXPECT_THAT(pictures, testing::Not(testing::Contains(first)));
        pictures.push_back(first);
    }
}

TEST_F(RendererTest, AnInviteRewardIsAddedAndUploaded) {
    // Neither of the first two replies may open a reward window. The third names stamp 42 and must
    // lead to one copy and one upload.
    player.act([&](Game&) { inviteApproved2(player.shell(), {true, R"({"status":2})"}); });
    player.act([&](Game&) { personalStampListener(player.shell(), {true, R"({"isok":"OK"})"}); });
    EXPECT_FALSE(player.seesKey("continue"));
    player.act([&](Game&) { inviteApproved(player.shell(), {true, R"({"status":"1","stamp":42})"}); });
    EXPECT_TRUE(player.seesKey("you_got"));
    EXPECT_EQ(player.copies("000420000000000000"), 1);
    EXPECT_EQ(player.network.requests("setAllUserData").size(), 1u);
}

} // namespace
} // namespace quimbrell
