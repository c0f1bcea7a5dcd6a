/*
 * Draws the shelves, the curtain and the podium captions from fixed sizes, each placed relative to
 * the point the caller gives.
 */
#include "exhibitions/controls/hall_decor.h"

namespace quimbrell::exhibitions {
namespace {

constexpr Size kShelf{680, 70};
constexpr double kShelfStand = 10;
constexpr Size kShelfShadow{680, 60};
constexpr double kShadowBelow = 20;
constexpr Size kFlag{38, 38};
constexpr double kNameWidth = 170;

} // namespace

void addShelf(Group& layer, Point stand) {
    // The offset is 70 / 2 - 10 = 25, so the picture's top edge lies 10 above the stand point.
    const Point middle = stand + Point(0, kShelf.height / 2 - kShelfStand);
    layer.addImage("images/zalslavy-polka-shadow", kShelfShadow, middle + Point(0, kShadowBelow));
    layer.addImage("images/zalslavy-polka", kShelf, middle);
}

void addCurtain(Group& layer) {
    layer.addImage("images/zalslavy-shtora", {768, 340}, {0, 0}, Anchor::TopLeft);
}

void addPodiumName(Shell& shell, Group& layer, const LeaderRow& row, Point bottom, const std::string& line) {
    const Point name = bottom - Point(0, 30);
    Text& login = layer.addText(shell.game.purify_name(row.login), serifBold(20).cutTo(kNameWidth), name);
    // The login is added first because its drawn width places the flag: for 100 it is 50 + 19 + 4
    // = 73 to the left.
    addFlag(layer, row.lang, kFlag, name - Point(login.bounds().width / 2 + kFlag.width / 2 + 4, 0));
    layer.addText(line, serif(18).cutTo(kNameWidth + kFlag.width), bottom - Point(0, 6));
}

} // namespace quimbrell::exhibitions
