/*
 * Plays one whole exhibition with four players on a shared server: they enter, vote, let the week
 * pass, and collect the prize and their stamps. The steps build on each other, so the votes cast
 * early decide the prize and the order checked at the end.
 */
#include "tests/exhibitions/exhibitions_fixture.h"

namespace quimbrell::exhibitions {
namespace {

class JourneyTest : public ExhibitionsTest {};

TEST_F(JourneyTest, FourEnterVoteAndCollectWhenTheWeekIsOver) {
    const std::array<Player*, 4> players = {&ann, &bob, &cyd, &dee};
    for (Player* player : players) {
        stock(*player);
        enter(*player);
        EXPECT_EQ(player->scene(), "plovex_album");
        EXPECT_EQ(player->copies(copyOf(1)), 0);
        EXPECT_EQ(player->copies(copyOf(1), Placement::Exhibition), 1);
    }
    world.wait(kVersionCheck);

    // Counted votes: three for Ann, two for Bob, one for Cyd.
    for (Player* voter : {&bob, &cyd, &dee})
        voteFor(*voter, "Ann");
    voteFor(ann, "Bob");
    voteFor(cyd, "Bob");
    EXPECT_TRUE(cyd.seesKey("vote_ok"));
    voteFor(ann, "Cyd");
    // One's own entry takes no vote, and a second vote for an entry does not count.
    voteFor(ann, "Ann");
    EXPECT_FALSE(ann.withPicture("thumbs-up").empty());
    // The vote before left the list of entries open, so the thumb can be tapped directly. Ann has
    // already voted for Bob, so this thumb down changes nothing.
    ann.tap(thumbOf(ann, "Bob", false));

    ann.open("plovex");
    EXPECT_TRUE(ann.sees("1400"));
    // The first share is half: 700 of 1400, the sum that Ann collects below.
    EXPECT_TRUE(ann.sees("700"));

    world.jump(std::chrono::seconds(kWeek));
    world.wait(kVersionCheck);
    // Read after the jump, so that the difference is the prize alone.
    const Coins before = ann.coins();
    for (Player* player : players) {
        player->open("plovex");
        world.wait(500ms);
        EXPECT_EQ(player->scene(), "plovex_result");
        if (player == &ann) {
            player->tapKey("get_prize");
            EXPECT_EQ(player->coins(), before + 700);
            player->tapKey("continue");
        }
        player->tap(player->tr("return_stamps") + "!");
        player->tapKey("continue");
        EXPECT_EQ(player->copies(copyOf(1)), 1);
        EXPECT_EQ(player->copies(copyOf(6), Placement::Exhibition), 0);
    }

    // Nothing is left to collect, so the exhibition screen stays.
    world.wait(kVersionCheck);
    ann.open("plovex");
    world.wait(500ms);
    EXPECT_EQ(ann.scene(), "plovex");

    ann.open("hall_of_fame");
    EXPECT_TRUE(ann.seesPicture("zalslavy-cup4"));
    EXPECT_TRUE(ann.seesKey("exhibition_type_1"));

    ann.open("foil_rating");
    ann.stage().wheel({kCenterX, 600}, 1400);
    world.wait(1s);
    // The login can stand on the screen more than once; the last one found is compared, and a
    // smaller top lies higher.
    const auto lowest = [&](const std::string& login) { return ann.withText(login).back().bounds.top; };
    EXPECT_LT(lowest("Ann"), lowest("Bob"));
    EXPECT_LT(lowest("Bob"), lowest("Cyd"));
}

} // namespace
} // namespace quimbrell::exhibitions
