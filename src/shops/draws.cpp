/*
 * Decides by chance which copies a packet holds and builds the single copies of the post office.
 * For packets a random number becomes a type and a drop class, and `pickStamp` turns these into a
 * stamp, widening its search until something matches. The post office functions check the values
 * they are given first and return nothing if these do not fit, before any random number is drawn.
 */
#include "shops/draws.h"

#include <array>
#include <cstdlib>

namespace quimbrell::shops {
namespace {

constexpr int kFoilOdds = 180;
constexpr int kPostmarkFoilOdds = 1000;
constexpr int kRareFoilOdds = 100;
constexpr int kHighestField = 999;
constexpr int kLowestType = kRegular;
constexpr int kHighestType = kVeryRare;
constexpr int kScarcestClass = 3;

/// The series whose stamps never carry the week's postmark.
constexpr std::array kUnpostmarkedSeries = {54, 90, 94, 96, 99, 120};
constexpr std::array kCornerCells = {1, 7, 3, 9};

// The rare series is left out in every case; section 0 lets all sections through.
bool drops(const Stamp& stamp, int section) {
    return stamp.series != kRareSeries && (section == 0 || stamp.section == section);
}

/// Candidates ordered from the wanted value outwards, the lower side first on a tie.
std::vector<int> outwards(int wanted, int lowest, int highest) {
    std::vector<int> order;
    // Wanted 2 within 1 to 3 gives 2, 1, 3. Distance 0 yields the same value twice, which is why
    // values already in the list are skipped.
    for (int distance = 0; distance <= highest - lowest; ++distance)
        for (const int value : {wanted - distance, wanted + distance})
            if (value >= lowest && value <= highest && std::ranges::count(order, value) == 0)
                order.push_back(value);
    return order;
}

/// The drop class of a five-stamp packet's position: 82.5 %, 16.5 % and 1 %.
int packetClass(Random& random) {
    // 176 to 1000 are 825 numbers for class 1, 11 to 175 are 165 for class 2, and 1 to 10 are 10
    // for class 3.
    const int r = random.between(1, 1000);
    return r > 175 ? 1 : r > 10 ? 2 : 3;
}

/// The same for a megapack: 94.4 %, 5.1 % and 0.5 %.
int megapackClass(Random& random) {
    const int r = random.between(1, 1000);
    return r > 56 ? 1 : r > 5 ? 2 : 3;
}

int goldCount(Random& random) {
    // 71 to 100 give one gold stamp (30 %), 1 to 7 give two (7 %), the rest none (63 %).
    const int r = random.between(1, 100);
    return r > 70 ? 1 : r <= 7 ? 2 : 0;
}

int silverCount(Random& random) {
    // One silver stamp in 40 % of cases, two in 15 %, three in 5 % (41 to 45) and none in the
    // remaining 40 %.
    const int r = random.between(1, 100);
    if (r > 60)
        return 1;
    if (r <= 15)
        return 2;
    return r >= 41 && r <= 45 ? 3 : 0;
}

/// Positions 1 to 3 of a megapack; the first is a little less lucky than the two after it.
int foilPositionType(Random& random, int position) {
    const int t = random.between(1, 100);
    // Position 1 is gold for 1 and silver for 2 to 16; positions 2 and 3 are gold for 1 to 3 and
    // silver for 4 to 18.
    const int gold = position == 1 ? 1 : 3;
    return t <= gold ? kRare : t <= gold + 15 ? kSpecial : kRegular;
}

int megapackType(Random& random, int position) {
    if (position <= 3)
        return foilPositionType(random, position);
    return position <= 6 ? kRare : position <= 15 ? kSpecial : kRegular;
}

StampUid packetCopy(const Stamp* stamp, bool foil) {
    // A missing stamp becomes id 0, so the packet keeps its length.
    return {.stamp = stamp ? stamp->id : 0, .foil = foil ? kFoil : kPlain};
}

bool fitsField(std::int64_t value) {
    return value >= 0 && value <= kHighestField;
}

} // namespace

const Stamp* pickStamp(Random& random, const Catalogue& catalogue, int type, int chance, int section) {
    // The drop class gives way first, then the type, and only when the section has nothing at all
    // does the search start over in all sections.
    for (const int section_ : {section, 0}) {
        for (const int type_ : outwards(type, kLowestType, kHighestType))
            for (const int chance_ : outwards(chance, 1, kScarcestClass)) {
                const auto matches = catalogue.stampsWhere([&](const Stamp& stamp) {
                    return stamp.type == type_ && stamp.chance == chance_ && drops(stamp, section_);
                });
                if (!matches.empty())
                    return random.pick(matches);
            }
        // With section 0 the second round would repeat the first.
        if (section == 0)
            break;
    }
    return nullptr;
}

std::vector<StampUid> drawPacket(Random& random, const Catalogue& catalogue, int section) {
    int gold = goldCount(random);
    int silver = silverCount(random);
    std::vector<StampUid> copies;
    for (int position = 1; position <= kFivePacketSize; ++position) {
        const int chance = packetClass(random);
        // Gold is used up first, then silver: one gold and two silver give gold, silver, silver,
        // regular, regular. At most 2 + 3 are drawn, so they always fit the five positions.
        const int type = gold > 0 ? (--gold, kRare) : silver > 0 ? (--silver, kSpecial) : kRegular;
        const Stamp* const stamp = pickStamp(random, catalogue, type, chance, section);
        copies.push_back(packetCopy(stamp, random.between(1, kFoilOdds) == 1));
    }
    return copies;
}

std::vector<StampUid> drawMegapack(Random& random, const Catalogue& catalogue) {
    std::vector<StampUid> copies;
    for (int position = 1; position <= kMegapackSize; ++position) {
        const int chance = megapackClass(random);
        const int type = megapackType(random, position);
        // In a megapack foil depends on the position alone; no odds are rolled for it.
        copies.push_back(packetCopy(pickStamp(random, catalogue, type, chance, 0), position <= 3));
    }
    return copies;
}

std::optional<StampUid> postmarkCopy(Random& random, const Catalogue& catalogue, PostOfficeForm form,
                                     std::int64_t stampType, std::int64_t stempel) {
    // 0 is refused although it would fit the field, so a postmark runs from 1 to 999. This also
    // keeps the later cast to int from changing the value.
    if (stempel <= 0 || !fitsField(stempel))
        return std::nullopt;
    const auto allowed = catalogue.stampsWhere([&](const Stamp& stamp) {
        const bool typeFits = stampType < kVeryRare ? stamp.type == stampType
                                                    : stamp.type == kRegular || stamp.type == kSpecial;
        const bool seriesFits =
            form == PostOfficeForm::Older || std::ranges::count(kUnpostmarkedSeries, stamp.series) == 0;
        return typeFits && seriesFits;
    });
    if (allowed.empty())
        return std::nullopt;
    StampUid copy{.stamp = random.pick(allowed)->id, .stampel = static_cast<int>(stempel)};
    copy.st_rot = random.between(1, 9);
    copy.st_place = kCornerCells[random.between(0, 3)];
    copy.foil = random.between(1, kPostmarkFoilOdds) == 1 ? kFoil : kPlain;
    return copy;
}

std::optional<StampUid> rareCopy(Random& random, const Catalogue& catalogue, PostOfficeForm form,
                                 std::int64_t stamp, std::int64_t serial) {
    // The older form ignores the serial altogether, so even one above 999 does not make it refuse;
    // the copy then has serial 0.
    const bool numbered = form == PostOfficeForm::Current && serial > 0;
    // The range is tested before the cast, so the catalogue is never asked for a truncated id.
    if (stamp <= 0 || stamp > 99'999 || !catalogue.stamp(static_cast<int>(stamp)) ||
        (numbered && !fitsField(serial)))
        return std::nullopt;
    StampUid copy{.stamp = static_cast<int>(stamp), .serial = numbered ? static_cast<int>(serial) : 0};
    copy.foil = random.between(1, kRareFoilOdds) == 1 ? kFoil : kPlain;
    return copy;
}

} // namespace quimbrell::shops
