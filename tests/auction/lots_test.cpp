/*
 * Checks a lot's arithmetic without a server or a screen: the next bid, its cost to the bidder,
 * and the wording of the time left.
 */
#include "auction/lots.h"

#include <gtest/gtest.h>

namespace quimbrell::auction {
namespace {

TEST(Lots, ABidRisesByTheStepOfItsPrice) {
    // The pairs sit on both sides of each limit: 300 rises by 10 to 310, 301 already by 50 to 351.
    // Without a winner the offer is the price itself.
    const std::pair<Coins, Coins> raises[] = {{300, 310},       {301, 351},         {500, 550},
                                              {501, 571},       {1000, 1070},       {1001, 1101},
                                              {5000, 5100},     {5001, 5501},       {50'000, 50'500},
                                              {50'001, 51'001}, {100'000, 101'000}, {100'001, 105'001}};
    for (const auto& [price, raised] : raises) {
        EXPECT_EQ((Lot{.max_bid = price, .winner = 7}.offer()), raised);
        EXPECT_EQ(Lot{.max_bid = price}.offer(), price);
    }
}

TEST(Lots, ARaiseCostsTheDifferenceAndNeverPays) {
    // The offer is 210, so a bidder with 200 in the lot pays 10; with 900 in it, the difference of
    // -690 becomes 0.
    EXPECT_EQ((Lot{.max_bid = 200, .current_bid = 200, .winner = 7}.charge()), 10);
    EXPECT_EQ((Lot{.max_bid = 200, .current_bid = 900, .winner = 7}.charge()), 0);
}

TEST(Lots, TimeLeftIsToldInItsTwoLargestUnits) {
    const Texts texts({{"days", "", "d"},
                       {"hours", "", "h"},
                       {"mins", "", "m"},
                       {"secs", "", "s"},
                       {"auction_ended", "", "over"}},
                      Language::English);
    // Zero seconds still count as running; a negative time is over.
    const std::pair<int, const char*> cases[] = {{86'401, "1 d 0 h"}, {86'400, "24 h 0 m"}, {900, "0 h 15 m"},
                                                 {899, "14 m 59 s"},  {0, "0 m 0 s"},       {-1, "over"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(showCorrectTime(texts, seconds), text);
}

} // namespace
} // namespace quimbrell::auction
