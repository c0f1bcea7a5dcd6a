/*
 * Pins down stamp prices, the player's score, and the tax and packet price that depend on wealth,
 * using worked amounts.
 */
#include "rules/prices.h"

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

CopyRow row(int type, int foil, int stampel, int count) {
    // Foil and stampel are passed only inside the unique id, so the pricing code has to parse them
    // from there.
    return {.stamp_unique_id = StampUid{.stamp = 1, .foil = foil, .stampel = stampel}.text(),
            .count = count,
            .type = type};
}

TEST(Prices, APostmarkSetsThePriceWhateverTheFinish) {
    EXPECT_EQ(stampPrice(1, {.foil = kFoil}), 1100);
    // The same foil copy drops from 1100 to 50 once it has a postmark.
    EXPECT_EQ(stampPrice(1, {.foil = kFoil, .stampel = 3}), 50);
    EXPECT_EQ(stampPrice(4, {.foil = kMythical}), 100000);
    EXPECT_EQ(stampPrice(7, {.foil = 5}), 50);
}

TEST(Prices, TheScoreCountsFoilButNotMythicalCopiesAsPrecious) {
    EXPECT_EQ(playerScore(1000, std::vector{row(1, kPlain, 0, 3), row(3, kFoil, 0, 1)}, 2), 3580);
    EXPECT_EQ(playerScore(3, std::vector{row(2, kMythical, 0, 1), row(6, kFoil, 0, 1)}, 0), 20);
}

TEST(Prices, WealthIsDuplicatesAndCoinsAboveHalfAMillion) {
    EXPECT_EQ(calcTax(500000, std::vector{row(2, kFoil, 0, 3), row(4, kPlain, 0, 1)}), 0);
    // The parts are 100 coins above 500000, then 3400 and 100 from the two rows.
    EXPECT_EQ(calcTax(500100, std::vector{row(2, kFoil, 1, 3), row(3, kPlain, 1, 2)}), 100 + 3400 + 100);

    // Limits belong to the lower step: 1000000 gives 100, and one coin more gives 200.
    const std::array<Coins, 3> cases[] = {
        {1000000, 100, 100}, {1000001, 200, 100}, {1500001, 300, 150}, {2000001, 400, 200}};
    for (const auto& [wealth, base, price] : cases) {
        EXPECT_EQ(taxRate(wealth), base);
        EXPECT_EQ(packetPrice(wealth), price);
    }
}

} // namespace
} // namespace quimbrell
