/*
 * Fills the wheel and tells where it has stopped, keeping no state between calls.
 * drawWheelCopies() picks eight copies and arrangeSectors() mixes them with the coin amounts into
 * twenty sectors. The remaining functions turn the wheel's angle into the lowest sector, the
 * distance of its marker from the centre line and the tilt of the pointer.
 */
#include "games/wheel.h"

#include "games/model.h"
#include "rules/stamp_uid.h"

#include <cmath>
#include <numbers>

namespace quimbrell::games {
namespace {

constexpr std::array<Coins, 8> kGains{10, 50, 100, 150, 200, 300, 500, 1000};
constexpr Coins kSmallLoss = -10;
constexpr Coins kLargeLoss = -500;

struct Draw {
    std::function<bool(const Stamp&)> test;
    bool foil = false;
};

std::string foilUid(int stamp) {
    StampUid uid{.stamp = stamp};
    uid.foil = kFoil;
    return uid.text();
}

template <class Item, std::size_t N>
std::array<Item, N> shuffled(std::array<Item, N> items, Random& random) {
    std::array<Item, N> order;
    std::vector<Item> pool(items.begin(), items.end());
    // Each draw takes one item out of the pool, which starts with as many items as there are
    // places, so it is never empty at a draw.
    for (Item& place : order) {
        const auto drawn = pool.begin() + random.between(0, std::ssize(pool) - 1);
        place = *drawn;
        pool.erase(drawn);
    }
    return order;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

std::array<std::string, 8> drawWheelCopies(const Catalogue& catalogue, Random& random) {
    const auto of = [](int type, std::initializer_list<int> chances) {
        // The chances are copied into a vector because the array behind an initializer_list is
        // gone by the time the test runs.
        return [type, chances = std::vector<int>(chances)](const Stamp& stamp) {
            // Type 0 stands for every type but kVeryRare.
            return (type == 0 ? stamp.type != kVeryRare : stamp.type == type) &&
                   std::ranges::count(chances, stamp.chance) > 0;
        };
    };
    const Draw draws[] = {
        {of(kRegular, {1, 2})}, {of(kRegular, {2, 3})}, {of(kSpecial, {1, 2})}, {of(kSpecial, {1, 2})},
        {of(kRare, {1})},       {of(kRare, {2, 3})},    {of(0, {1, 2}), true},  {of(0, {1, 2}), true},
    };
    std::array<std::string, 8> copies;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        auto found = catalogue.stampsWhere(
            [&](const Stamp& stamp) { return stamp.series != kRareSeries && draws[i].test(stamp); });
        // The fallback drops the limits on series and chance, but a foil draw stays foil. If there
        // is no regular stamp either, the uid is left empty.
        if (found.empty())
            found = catalogue.stampsWhere([](const Stamp& stamp) { return stamp.type == kRegular; });
        if (found.empty())
            continue;
        // The draws are independent, so the same stamp may come up more than once.
        const int stamp = random.pick(found)->id;
        copies[i] = draws[i].foil ? foilUid(stamp) : plainUid(stamp);
    }
    return copies;
}

Sectors arrangeSectors(const std::array<std::string, 8>& copies, Random& random) {
    const auto gains = shuffled(kGains, random);
    const auto order = shuffled(copies, random);
    const Sector again{.kind = Sector::Kind::Again};
    const auto coins = [](Coins amount) { return Sector{.kind = Sector::Kind::Coins, .amount = amount}; };
    const auto copy = [](const std::string& uid) { return Sector{.kind = Sector::Kind::Copy, .uid = uid}; };
    const std::array<Sector, 10> coinList{
        coins(gains[0]),   coins(kSmallLoss), coins(gains[1]), coins(gains[2]), coins(gains[3]),
        coins(kLargeLoss), coins(gains[4]),   coins(gains[5]), coins(gains[6]), coins(gains[7])};
    const std::array<Sector, 10> copyList{copy(order[0]), copy(order[1]), again, copy(order[2]),
                                          copy(order[3]), copy(order[4]), again, copy(order[5]),
                                          copy(order[6]), copy(order[7])};
    Sectors sectors;
    for (std::size_t k = 0; k < 10; ++k) {
        // With k = 5 the large loss goes to index 10, which is sector 11, and a copy to index 11,
        // sector 12.
        sectors[2 * k] = coinList[k];
        sectors[2 * k + 1] = copyList[k];
    }
    return sectors;
}

double markerAngle(int sector) {
    return 18.0 * sector + 9.2;
}

int lowestSector(double wheelAngle) {
    int lowest = 1;
    // With y growing downwards, the greatest sine is the lowest point. At wheel angle 0, sector 4
    // at 81.2 degrees beats sector 5 at 99.2, being nearer to 90.
    for (int sector = 2; sector <= kSectors; ++sector)
        if (std::sin(radians(markerAngle(sector) + wheelAngle)) >=
            std::sin(radians(markerAngle(lowest) + wheelAngle)))
            lowest = sector;
    return lowest;
}

double lowestMarkerOffset(double wheelAngle) {
    return kMarkerRadius * std::cos(radians(markerAngle(lowestSector(wheelAngle)) + wheelAngle));
}

double pointerAngle(double current, double markerOffset) {
    // A marker up to 19 units left of the centre line tilts the pointer by as many degrees. At
    // wheel angle 10, sector 4 is about 4.8 units left, which gives -4.8.
    if (markerOffset >= -19 && markerOffset <= 0)
        return markerOffset;
    // Otherwise the pointer comes back two degrees a frame and stops at 0: -15 becomes -13, and -1
    // becomes 0.
    return current < 0 ? std::min(current + 2, 0.0) : 0;
}

} // namespace quimbrell::games
