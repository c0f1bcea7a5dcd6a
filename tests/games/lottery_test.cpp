/*
 * Plays the lottery screen with three players who share one world, so that the tickets of one show
 * up in the fund and the draw of the others. The tests tap slots and buttons, then compare the
 * coins, the pictures on the screen and the requests that were sent. Some set a fate for
 * buyTicket, which holds back or replaces the server's reply, to look at the screen while a
 * purchase is pending or after it is refused.
 */
#include "games/lottery.h"
#include "server/games/contests.h"
#include "tests/support/game_test.h"

namespace quimbrell::games {
namespace {

class LotteryTest : public GameTest {
protected:
    /// On the first slot that is free, or on another.
    void buy(Player& player, std::size_t slot = 0) {
        // The index counts only the slots that still show the add picture. Once a ticket fills a
        // slot, the later ones move up, so repeated calls with 0 fill all three.
        player.tap(player.withPicture("lotereya-add-ticket").at(slot).bounds.center());
        player.tapKey("YES");
    }

    Player& ann = world.join({.name = "Ann"});
    Player& bob = world.join({.name = "Bob"});
    Player& cleo = world.join({.name = "Cleo"});
};

TEST_F(LotteryTest, ThreePlayersBuyTicketsAndTheWinnerCollects) {
    const Coins start = ann.coins();
    const std::pair<Player*, int> buyers[] = {{&ann, 3}, {&bob, 2}, {&cleo, 1}};
    for (const auto& [player, tickets] : buyers) {
        player->open("lottery");
        EXPECT_TRUE(player->seesKey("lottery_title"));
        for (int ticket = 0; ticket < tickets; ++ticket)
            buy(*player);
        EXPECT_EQ(player->coins(), start - 50 * tickets);
        EXPECT_EQ(player->withPicture("lotereya-ticket").size(), static_cast<std::size_t>(tickets));
        EXPECT_EQ(player->withPicture("lotereya-add-ticket").size(), static_cast<std::size_t>(3 - tickets));
    }
    // Opening the screen again loads the final state: six tickets at 50 coins make 300.
    cleo.open("lottery");
    EXPECT_TRUE(cleo.sees(concat(cleo.tr("TICKET"))));
    EXPECT_TRUE(cleo.sees("300")) << "the fund is what the tickets paid";
    EXPECT_TRUE(cleo.sees("3")) << "players";

    world.jump(std::chrono::seconds(server::kContestLength));
    Coins collected = 0;
    for (const auto& [player, tickets] : buyers) {
        player->open("lottery");
        ASSERT_TRUE(player->seesKey("lottery_results"));
        const Coins before = player->coins();
        // Each tap has to take one reward and remove its button, or the loop would not end.
        // Players without a reward skip it.
        while (player->seesPicture("lotereya-green-button")) {
            player->tapPicture("lotereya-green-button");
            EXPECT_TRUE(player->seesKey("coins_received"));
        }
        collected += player->coins() - before;
        // Opening the screen anew shows that the rewards stay taken and were not merely hidden.
        player->open("lottery");
        EXPECT_FALSE(player->seesPicture("lotereya-green-button")) << "each reward is paid once";
    }
    EXPECT_GT(collected, 0);
    EXPECT_LE(collected, 300);
}

TEST_F(LotteryTest, TheGaugeLevelsAreLabelledInsideItsFrameOnBothSidesOfTheTube) {
    ann.open("lottery");
    const Rect frame = ann.withPicture("lotereya-term-bg").at(0).bounds;
    const Rect tube = ann.withPicture("lotereya-term-empty").at(0).bounds;
    // The frame's gilt edge is some 4 units wide.
    const Rect inside = frame.grown(-4);
    // Growing by a negative amount shrinks the frame, so a label that touches the edge fails.
    for (const char* level : {"500", "1500", "6500"}) {
        const std::vector<VisibleObject> labels = ann.withText(level);
        ASSERT_EQ(labels.size(), 2u) << level;
        for (const VisibleObject& label : labels) {
            EXPECT_GE(label.bounds.left, inside.left) << level;
            EXPECT_LE(label.bounds.right(), inside.right()) << level;
            EXPECT_TRUE(label.bounds.right() <= tube.left || label.bounds.left >= tube.right()) << level;
        }
    }
}

TEST_F(LotteryTest, YesSendsNothingWhenTheCoinsAreHeldByTicketsInFlight) {
    // The balance covers one ticket but not two: the first holds 50 of the 80 coins, and the 30
    // left are too few for a second.
    ann.act([](Game& game) { game.wallet.set_balance(80); });
    ann.open("lottery");
    ann.network.fates["buyTicket"] = Fate::holdReply();
    buy(ann, 0);
    buy(ann, 1);
    // The second YES must stop in the game itself, so only one request goes out.
    EXPECT_EQ(ann.network.requests("buyTicket").size(), 1u);
    ann.network.fates.clear();
    ann.network.release();
    EXPECT_EQ(ann.coins(), 30);
    EXPECT_EQ(ann.withPicture("lotereya-ticket").size(), 1u);
}

TEST_F(LotteryTest, ARefusedTicketTakesNoCoinsAndLeavesItsSlotDead) {
    ann.open("lottery");
    ann.network.fates["buyTicket"] = Fate::reply(R"({"response":"refused"})");
    buy(ann);
    // The player still has the starting 200 coins, so the price is not kept after a refusal.
    EXPECT_EQ(ann.coins(), 200);
    ann.network.fates.clear();
    // The refused slot keeps its add picture and therefore its index 0, but tapping it opens no
    // window. The slot beside it still works.
    ann.tap(ann.withPicture("lotereya-add-ticket").at(0).bounds.center());
    EXPECT_FALSE(ann.seesKey("buy_lottery_ticket"));
    ann.tap(ann.withPicture("lotereya-add-ticket").at(1).bounds.center());
    EXPECT_TRUE(ann.seesKey("buy_lottery_ticket"));
    ann.tapKey("NO");
    EXPECT_FALSE(ann.seesKey("buy_lottery_ticket"));
    EXPECT_EQ(ann.network.requests("buyTicket").size(), 1u);
}

TEST_F(LotteryTest, ASlotTappedWhileTheWindowShowsBecomesItsTarget) {
    ann.open("lottery");
    const auto slot = [&](std::size_t index) {
        return ann.withPicture("lotereya-add-ticket").at(index).bounds.center();
    };
    ann.network.fates["buyTicket"] = Fate::holdReply();
    ann.tap(slot(0));
    ASSERT_TRUE(ann.seesKey("buy_lottery_ticket"));
    // The window was opened from slot 0, and this tap moves the purchase to slot 2 without closing
    // it.
    ann.tap(slot(2));
    ann.tapKey("YES");
    EXPECT_EQ(ann.network.requests("buyTicket").size(), 1u);
    ann.tap(slot(2));
    EXPECT_FALSE(ann.seesKey("buy_lottery_ticket")) << "the slot tapped last waits for its ticket";
    // Slot 0 was left before YES, so it is not waiting for anything and can open the window again.
    ann.tap(slot(0));
    EXPECT_TRUE(ann.seesKey("buy_lottery_ticket"));
    ann.tapKey("NO");
    ann.network.fates.clear();
    ann.network.release();
    // One ticket was paid for, which takes 50 from the starting 200.
    EXPECT_EQ(ann.coins(), 150);
    EXPECT_EQ(ann.withPicture("lotereya-ticket").size(), 1u);
}

TEST_F(LotteryTest, TheStartAndEndOfAContestReachTheFeed) {
    ann.open("lottery");
    world.jump(std::chrono::seconds(server::kContestLength));
    // Bob opens the lottery after each jump, once when the contest has ended and once when its
    // results have run out.
    bob.open("lottery");
    world.jump(std::chrono::seconds(server::kResultsShown));
    bob.open("lottery");
    world.wait(4min);
    std::vector<std::string> texts;
    // Cleo never opens the lottery here, so both texts must reach her feed while the world waits.
    for (const MenuEvent& event : cleo.game().events.due())
        texts.push_back(event.text);
    EXPECT_THAT(texts, testing::Contains(cleo.tr("event_lottery_started")));
    EXPECT_THAT(texts, testing::Contains(cleo.tr("event_lottery_ended")));
}

} // namespace
} // namespace quimbrell::games
