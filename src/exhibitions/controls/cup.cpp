#include "exhibitions/controls/cup.h"

namespace quimbrell::exhibitions {
namespace {

constexpr Color kEngraving = kBlack.withAlpha(120.0 / 255);

/// Where the number sits on each cup, above its foot, on a cup at full size.
double engravingHeight(int kind) {
    constexpr std::array<double, 5> kHeights = {180, 190, 130, 205, 175};
    return kind >= 1 && kind <= 5 ? kHeights[kind - 1] : kCup.height / 2 * kFullCup;
}

} // namespace

Group& addCup(Group& layer, int kind, int place, Point foot, double scale, double numberSize) {
    Group& cup = layer.addGroup(foot);
    cup.setScale(scale);
    const int picture = kind >= 1 && kind <= 5 ? kind : 5;
    cup.addImage(concat("images/zalslavy-cup", picture), kCup, {0, -kCup.height / 2});
    if (place > 0)
        cup.addText(toText(place), serifBold(numberSize / scale).colored(kEngraving).within(kCup.width * 0.6),
                    {0, -engravingHeight(kind) / kFullCup});
    return cup;
}

} // namespace quimbrell::exhibitions
