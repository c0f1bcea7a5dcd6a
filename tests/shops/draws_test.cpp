/*
 * Checks the random draws of the shops, packets, megapacks, postmarked and rare copies, against
 * the game's catalogue, and the rule on when a sale pays in full. Odds are measured over thousands
 * of draws from one fixed generator, so a run repeats exactly and the tolerances only have to
 * absorb a fixed error. Tests of order and content look at every copy drawn.
 */
#include "shops/draws.h"
#include "shops/sale_limit.h"
#include "tests/support/game_test.h"

namespace quimbrell::shops {
namespace {

using testing::DoubleNear;
using testing::Optional;

class DrawsTest : public GameTest {
protected:
    const Catalogue& catalogue = world.join().game().catalogue;
    Random random{7};

    // The copy's stamp must exist in the catalogue, as the pointer is followed unchecked.
    const Stamp& stampOf(const StampUid& copy) const { return *catalogue.stamp(copy.stamp); }
};

TEST_F(DrawsTest, ManyPacketsMatchTheStatedOdds) {
    // This gives 100,000 copies. For a share of 0.63 the standard deviation over 20,000 packets is
    // about 0.0034, so the tolerance of 0.015 is more than four times as wide. Fewer packets would
    // call for wider tolerances.
    constexpr int kPackets = 20'000;
    std::map<int, int> goldInPacket;
    std::map<int, int> classes;
    int foil = 0;
    for (int packet = 0; packet < kPackets; ++packet) {
        const std::vector<StampUid> copies = drawPacket(random, catalogue, 0);
        ASSERT_EQ(copies.size(), 5u);
        int gold = 0;
        for (const StampUid& copy : copies) {
            const Stamp& stamp = stampOf(copy);
            EXPECT_NE(stamp.series, kRareSeries);
            gold += stamp.type == kRare;
            ++classes[stamp.chance];
            foil += copy.foil == kFoil;
            // Five digits of stamp and one of foil come first. The rest must be zeros, since a
            // copy from a packet has neither a postmark nor a serial number.
            EXPECT_EQ(copy.text().substr(6), "000000000000");
        }
        ++goldInPacket[gold];
    }
    const auto share = [](int count, int of) { return static_cast<double>(count) / of; };
    EXPECT_THAT(share(goldInPacket[0], kPackets), DoubleNear(0.63, 0.015));
    EXPECT_THAT(share(goldInPacket[1], kPackets), DoubleNear(0.30, 0.015));
    EXPECT_THAT(share(goldInPacket[2], kPackets), DoubleNear(0.07, 0.01));
    EXPECT_THAT(share(classes[1], 5 * kPackets), DoubleNear(0.825, 0.01));
    EXPECT_THAT(share(classes[2], 5 * kPackets), DoubleNear(0.165, 0.01));
    EXPECT_THAT(share(classes[3], 5 * kPackets), DoubleNear(0.01, 0.003));
    // One copy in 180 is foil, which makes about 556 of the 100,000.
    EXPECT_THAT(share(foil, 5 * kPackets), DoubleNear(1.0 / 180, 0.0015));
}

TEST_F(DrawsTest, GoldComesFirstThenSilverThenRegular) {
    for (int packet = 0; packet < 2'000; ++packet) {
        std::vector<int> types;
        for (const StampUid& copy : drawPacket(random, catalogue, 0))
            types.push_back(stampOf(copy).type);
        // Type numbers rise with rarity, so gold, silver, regular is a descending order. Equal
        // neighbours are allowed.
        EXPECT_TRUE(std::ranges::is_sorted(types, std::greater<>())) << testing::PrintToString(types);
    }
}

TEST_F(DrawsTest, ASectionPacketHoldsOnlyItsSectionAndAlwaysFiveCopies) {
    for (const Section& section : catalogue.sections()) {
        // Packets leave the rare stamps out, so this section could not fill one.
        if (section.id == kRareSection)
            continue;
        for (int packet = 0; packet < 200; ++packet) {
            const std::vector<StampUid> copies = drawPacket(random, catalogue, section.id);
            ASSERT_EQ(copies.size(), 5u);
            for (const StampUid& copy : copies) {
                // Stops the test before the helper below follows a null pointer.
                ASSERT_NE(catalogue.stamp(copy.stamp), nullptr);
                EXPECT_EQ(stampOf(copy).section, section.id);
                EXPECT_NE(stampOf(copy).series, kRareSeries);
            }
        }
    }
}

TEST_F(DrawsTest, AnEmptyPickFallsBackToTheNearestDropClassThenType) {
    // Lists the stamps of a type in drop class 3, without the rare series, which the picks leave
    // out too.
    const auto scarce = [&](int type) {
        return catalogue.stampsWhere([&](const Stamp& stamp) {
            return stamp.type == type && stamp.chance == 3 && stamp.series != kRareSeries;
        });
    };
    for (int section = 1; section <= 15; ++section) {
        // A section may have no stamp of this type and class, yet the pick has to come back with
        // one.
        const Stamp* const stamp = pickStamp(random, catalogue, kVeryRare, 3, section);
        ASSERT_NE(stamp, nullptr) << section;
        EXPECT_NE(stamp->series, kRareSeries);
    }
    // A drop class that a type lacks borrows from its neighbour before another type is asked.
    if (scarce(kSpecial).empty()) {
        const Stamp* const stamp = pickStamp(random, catalogue, kSpecial, 3, 0);
        EXPECT_EQ(stamp->type, kSpecial);
        EXPECT_EQ(stamp->chance, 2);
    }
}

TEST_F(DrawsTest, AMegapackHoldsThreeFoilsThenGoldSilverAndRegular) {
    int goldFirst = 0;
    int goldSecond = 0;
    constexpr int kPacks = 5'000;
    for (int pack = 0; pack < kPacks; ++pack) {
        const std::vector<StampUid> copies = drawMegapack(random, catalogue);
        ASSERT_EQ(copies.size(), 30u);
        // Positions count from one: three foils, then gold at 4 to 6, silver at 7 to 15 and
        // regular at 16 to 30. The types of the foils are random, so only their gold share is
        // measured below.
        for (int position = 1; position <= 30; ++position) {
            const StampUid& copy = copies[position - 1];
            const int type = stampOf(copy).type;
            EXPECT_EQ(copy.foil, position <= 3 ? kFoil : kPlain);
            if (position >= 4) {
                EXPECT_EQ(type, position <= 6 ? kRare : position <= 15 ? kSpecial : kRegular) << position;
            }
        }
        goldFirst += stampOf(copies[0]).type == kRare;
        goldSecond += stampOf(copies[1]).type == kRare;
    }
    EXPECT_THAT(goldFirst / double(kPacks), DoubleNear(0.01, 0.005));
    // The second foil is gold three times as often as the first, about 150 times in 5,000 packs
    // against 50.
    EXPECT_THAT(goldSecond / double(kPacks), DoubleNear(0.03, 0.008));
}

TEST_F(DrawsTest, PostmarkedCopiesFollowTheAllowedTypesAndLeaveSomeSeriesOut) {
    const std::set<int> unpostmarked = {54, 90, 94, 96, 99, 120};
    bool olderReachesThem = false;
    for (int draw = 0; draw < 3'000; ++draw) {
        // Type 4 yields regular or silver stamps and type 3, used further down, yields gold ones.
        // The last argument is the postmark, written in three digits as 005.
        const auto copy = postmarkCopy(random, catalogue, PostOfficeForm::Current, 4, 5);
        ASSERT_TRUE(copy);
        const Stamp& stamp = stampOf(*copy);
        EXPECT_TRUE(stamp.type == kRegular || stamp.type == kSpecial);
        EXPECT_FALSE(unpostmarked.contains(stamp.series));
        EXPECT_EQ(copy->text().substr(6, 3), "005");
        // These are the corner cells of the three by three grid, so a postmark never lands on the
        // middle of an edge or of the stamp.
        EXPECT_TRUE(std::set<int>({1, 3, 7, 9}).contains(copy->st_place));
        EXPECT_TRUE(copy->st_rot >= 1 && copy->st_rot <= 9);
        const auto rare = postmarkCopy(random, catalogue, PostOfficeForm::Current, 3, 5);
        EXPECT_EQ(stampOf(*rare).type, kRare);
        const auto older = postmarkCopy(random, catalogue, PostOfficeForm::Older, 4, 5);
        // One draw may well miss these few series, so the result is gathered over the whole loop.
        olderReachesThem |= unpostmarked.contains(stampOf(*older).series);
    }
    EXPECT_TRUE(olderReachesThem);
    for (const std::int64_t type : {0, -1})
        EXPECT_FALSE(postmarkCopy(random, catalogue, PostOfficeForm::Current, type, 5));
    // A postmark that the identifier cannot hold makes no copy at all.
    for (const std::int64_t stempel : {0, 1000, -3})
        EXPECT_FALSE(postmarkCopy(random, catalogue, PostOfficeForm::Current, 4, stempel));
}

TEST_F(DrawsTest, RareCopiesCarryTheirSerialNumbersInThreeDigits) {
    const int stamp = catalogue.stampsOfSeries(kRareSeries).front()->id;
    // Returns the three serial digits of the identifier, or nothing when no copy is made.
    const auto numbered = [&](std::int64_t serial, PostOfficeForm form = PostOfficeForm::Current) {
        const auto copy = rareCopy(random, catalogue, form, stamp, serial);
        return copy ? std::optional(copy->text().substr(12, 3)) : std::nullopt;
    };
    EXPECT_THAT(numbered(7), Optional(std::string("007")));
    EXPECT_THAT(numbered(42), Optional(std::string("042")));
    EXPECT_THAT(numbered(123), Optional(std::string("123")));
    EXPECT_THAT(numbered(0), Optional(std::string("000")));
    // A negative serial counts as none and gives 000, and the older form ignores the serial
    // altogether. A serial of 1000 does not fit three digits and is refused, not cut short.
    EXPECT_THAT(numbered(-4), Optional(std::string("000")));
    EXPECT_THAT(numbered(456, PostOfficeForm::Older), Optional(std::string("000")));
    EXPECT_FALSE(numbered(1000));
    EXPECT_FALSE(rareCopy(random, catalogue, PostOfficeForm::Current, 99'999, 1));
    EXPECT_EQ(rareCopy(random, catalogue, PostOfficeForm::Current, 7, 0)->text().substr(0, 5), "00007");
}

TEST(SaleLimit, TheDaysAllowanceAndTheOneBigCopy) {
    struct Case {
        std::vector<Coins> ticked;
        Coins today;
        bool inFull;
    };
    // The day's total may reach 10,000 but not pass it: 9,950 with 20 and 30 is accepted, with 20
    // and 40 it is not. A single copy of 100,000 is still paid in full while the day stands below
    // 10,000, even at 9,999. Two such copies are not, and a single copy of 1,000 gets no such
    // exception.
    const Case cases[] = {
        {{20, 30}, 9'950, true},    {{20, 40}, 9'950, false},       {{100'000}, 9'999, true},
        {{100'000}, 10'000, false}, {{100'000, 100'000}, 0, false}, {{1'000}, 9'500, false},
        {{10'000}, 0, true},
    };
    for (const Case& sale : cases)
        EXPECT_EQ(paysInFull(sale.ticked, sale.today), sale.inFull)
            << testing::PrintToString(sale.ticked) << " after " << sale.today;
}

} // namespace
} // namespace quimbrell::shops
