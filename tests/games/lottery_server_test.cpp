/*
 * Sends the lottery's forms to the server and follows a contest from the first ticket through the
 * draw to the rewards. Three signed-up players act through small helpers that fill in their
 * account and device, and the tests move the shared clock `now` to end a contest or its results.
 * After such a move they call init before they read results, and its contest state tells how far
 * things have come: "0" is open, "2" is drawn, and "3" reminds a player of an untaken reward.
 */
#include "server/games/contests.h"
#include "tests/server/server_fixture.h"

namespace quimbrell::server {
namespace {

using testing::Contains;

class LotteryServerTest : public ServerFixture {
protected:
    LotteryServerTest() {
        for (int player = 1; player <= 3; ++player)
            players.push_back(signUp());
    }

    // Positions count from 0 and devices from 1, so player 0 uses device-1. The name has to match
    // the device of the account, as a mismatch is answered with 403.
    static std::string deviceOf(std::size_t player) { return concat("device-", player + 1); }

    Form formFor(std::string_view action, std::size_t player) const {
        return Form(action).add("device_id", deviceOf(player)).add("userid", players[player]);
    }

    Json lottery(const Form& form) { return ask(form, endpoint::kLottery); }

    Json buy(std::size_t player) { return lottery(formFor("buyTicket", player)); }

    Json init(std::size_t player) { return lottery(formFor("initContest", player)); }

    Json results(std::size_t player, std::int64_t contest) {
        return lottery(formFor("getContestResults", player).add("contest_id", contest));
    }

    /// Each entry: ticket, whether its reward can be taken, the reward.
    std::vector<std::array<std::int64_t, 3>> ticketsOf(const Json& reply) {
        // An entry is an array read by position. The values are dereferenced unchecked, so each of
        // the three must be an integer.
        std::vector<std::array<std::int64_t, 3>> tickets;
        for (const Json& entry : reply["my_tickets"].items()) {
            const auto fields = entry.items();
            tickets.push_back({*fields[0].integer(), *fields[1].integer(), *fields[2].integer()});
        }
        return tickets;
    }

    std::vector<AccountId> players;
};

TEST_F(LotteryServerTest, APlayerHoldsAtMostThreeTicketsOfAnOpenContest) {
    const Json opened = init(0);
    EXPECT_EQ(opened["response"].text(), "ok");
    EXPECT_EQ(opened["contest_state"].text(), "0");
    for (int ticket = 1; ticket <= 3; ++ticket)
        EXPECT_EQ(buy(0)["my_tickets"].items().size(), static_cast<std::size_t>(ticket));
    EXPECT_EQ(buy(0)["response"].text(), "refused");
    EXPECT_EQ(buy(1)["response"].text(), "ok");

    const Json stats =
        lottery(formFor("getContestStats", 1).add("contest_id", *opened["contest_id"].integer()));
    // Three tickets of player 0 and one of player 1 make four. The refused purchase adds nothing
    // to the fund.
    EXPECT_EQ(stats["prize_total"].integer(), 4 * kTicketPrice);
    EXPECT_EQ(stats["users_count"].integer(), 2);
    EXPECT_EQ(stats["contest_status"].text(), "iron");
    EXPECT_EQ(stats["contest_start"].text(), "2026-06-15 14:00:00") << "the contest's times are CET";
    EXPECT_EQ(stats["my_tickets"].items().size(), 1u);
}

TEST_F(LotteryServerTest, AnotherInstallCannotBuyOrCollectForAPlayer) {
    init(0);
    EXPECT_EQ(
        post(Form("buyTicket").add("device_id", deviceOf(1)).add("userid", players[0]), endpoint::kLottery)
            .status,
        403);
    // No ticket has been bought here, so the 403 comes from the unknown device and not from the
    // state of the ticket.
    EXPECT_EQ(
        post(Form("takeReward").add("ticket_id", 1).add("device_id", "elsewhere").add("userid", players[0]),
             endpoint::kLottery)
            .status,
        403);
}

TEST_F(LotteryServerTest, TheDrawPaysFromTheFundAndEachRewardOnce) {
    const std::int64_t contest = *init(0)["contest_id"].integer();
    // Each player buys the full three, which makes nine tickets and a fund of nine ticket prices.
    for (std::size_t player = 0; player < 3; ++player)
        for (int ticket = 0; ticket < 3; ++ticket)
            buy(player);
    now += kContestLength;
    EXPECT_EQ(init(0)["contest_state"].text(), "2");
    EXPECT_EQ(buy(1)["response"].text(), "refused") << "the contest is drawn";

    const Json drawn = results(0, contest);
    EXPECT_EQ(drawn["tickets_total"].integer(), 9);
    Coins paid = 0;
    std::int64_t winning = 0;
    for (std::size_t player = 0; player < 3; ++player)
        for (const auto& [ticket, takeable, reward] : ticketsOf(results(player, contest))) {
            paid += reward;
            // The comparison adds 1 for each ticket with a reward, and the sum must equal the
            // server's own count below.
            winning += reward > 0;
            EXPECT_EQ(takeable, reward > 0 ? 1 : 0);
        }
    EXPECT_EQ(drawn["tickets_count_with_reward"].integer(), winning);
    EXPECT_GE(winning, 3) << "three places";
    EXPECT_LE(paid, 9 * kTicketPrice);
    EXPECT_FALSE(drawn["winner_1_place_login"].text().value_or("").empty());
    // The two hours turn UTC into the contest's local time, since utcText adds no offset of its
    // own.
    EXPECT_EQ(drawn["next_contest_date"].text(),
              utcText(kStart + kContestLength + kResultsShown + 2 * kHour));

    for (std::size_t player = 0; player < 3; ++player)
        for (const auto& [ticket, takeable, reward] : ticketsOf(results(player, contest))) {
            const Form take = formFor("takeReward", player).add("ticket_id", ticket);
            const Json first = lottery(take);
            if (reward == 0) {
                EXPECT_EQ(first["response"].text(), "refused");
                continue;
            }
            EXPECT_EQ(first["taken_reward"].integer(), reward);
            // A taken ticket keeps its reward in the list, and only the flag changes from 1 to 0.
            EXPECT_THAT(ticketsOf(first), Contains(std::array<std::int64_t, 3>{ticket, 0, reward}));
            EXPECT_EQ(lottery(take)["response"].text(), "refused") << "paid once";
            // The next player asks with their own account and device, so the answer is a plain
            // refusal and not a 403.
            EXPECT_EQ(
                lottery(formFor("takeReward", (player + 1) % 3).add("ticket_id", ticket))["response"].text(),
                "refused");
        }
}

TEST_F(LotteryServerTest, NoLesserPrizePassesAPlacesPrize) {
    const std::int64_t contest = *init(0)["contest_id"].integer();
    for (std::size_t tickets = 1; tickets <= 5; ++tickets) {
        // The division fills one player before the next: tickets 1 to 3 go to player 0, and 4 and
        // 5 to player 1. The prizes are checked after each purchase because the order must hold
        // for the smallest funds too.
        buy((tickets - 1) / kMostTickets);
        const Json stats = lottery(formFor("getContestStats", 0).add("contest_id", contest));
        EXPECT_LE(stats["prize_each_5"].integer(), stats["prize_2_3"].integer()) << tickets << " tickets";
        EXPECT_LE(stats["prize_2_3"].integer(), stats["grand_prize"].integer()) << tickets << " tickets";
    }
    now += kContestLength;
    init(0);

    const Json drawn = results(0, contest);
    std::vector<Coins> rewards;
    for (std::size_t player = 0; player < 2; ++player)
        for (const auto& [ticket, takeable, reward] : ticketsOf(results(player, contest)))
            rewards.push_back(reward);
    std::ranges::sort(rewards, std::greater());
    ASSERT_EQ(rewards.size(), 5u);
    EXPECT_EQ(rewards[0], drawn["winner_1_place_reward"].integer());
    // After sorting, positions 0 and 1 hold the two highest rewards. Everything from position 2 on
    // may equal the third place's reward but not exceed it.
    for (std::size_t lesser = 2; lesser < rewards.size(); ++lesser)
        EXPECT_LE(rewards[lesser], drawn["winner_3_place_reward"].integer());
}

TEST_F(LotteryServerTest, AnUntakenRewardOutlastsTheNextContest) {
    const std::int64_t first = *init(0)["contest_id"].integer();
    buy(0);
    now += kContestLength;
    // Player 1 asks here so that player 0 does not see the result until the next contest is open.
    init(1);
    now += kResultsShown;
    const Json later = init(1);
    EXPECT_EQ(later["contest_state"].text(), "0");
    EXPECT_NE(later["contest_id"].integer(), first);

    // The same moment gives two answers: player 1 gets the new contest, while player 0 is sent
    // back to the old one until the reward is taken.
    const Json reminded = init(0);
    EXPECT_EQ(reminded["contest_id"].integer(), first) << "the sole ticket won first place";
    EXPECT_EQ(reminded["contest_state"].text(), "3");
    const auto tickets = ticketsOf(results(0, first));
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(lottery(formFor("takeReward", 0).add("ticket_id", tickets[0][0]))["taken_reward"].integer(),
              tickets[0][2]);
    EXPECT_EQ(init(0)["contest_state"].text(), "0");

    // Player 2 has made no lottery request in this test, so the start and the end are announced to
    // players who take no part.
    EXPECT_THAT(eventsOf(players[2]), Contains("Розыгрыш начался"));
    EXPECT_THAT(eventsOf(players[2]), Contains("Розыгрыш закончился"));
}

} // namespace
} // namespace quimbrell::server
