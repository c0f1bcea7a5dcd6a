/*
 * Gives album pages their arrows, page marker, trade footer and small decorations. The constructor
 * fixes the marker's height, and pageRoom measures the free area from it, so moving the marker
 * also resizes the page. Turning a page means opening the same screen again with another
 * album_page, not changing it in place.
 */
#include "collection/album_screen.h"

namespace quimbrell::collection {
namespace {

constexpr double kTitleClearance = 10;
constexpr double kMarkerClearance = 24;
constexpr double kBareMarkerAboveBottom = 50;
constexpr Millis kArmingDelay = 300ms;

constexpr Size kShelf{644, 68};
constexpr double kShelfAboveBaseline = 12;

// Counts from 1 among the showroom's tabs, where the fifth is "all"; it must follow any change of
// their order.
constexpr int kAllLotsTab = 5;

} // namespace

// With a footer, the marker's distance below the middle grows with the aspect: at 1.3 it is 363.
// On a bare screen it stands 50 above the lower edge.
AlbumScreen::AlbumScreen(Shell& shell, const ScreenFrame& frame, Foot foot)
    : Screen(shell, frame), arrows(controls.add<PageArrows>(shell, area().height / 2)),
      marker(controls.add<PageMarker>(shell,
                                      foot == Foot::Bare ? area().height - kBareMarkerAboveBottom
                                                         : area().height / 2 + 363 * aspect() / 1.3,
                                      std::nullopt)) {}

Rect AlbumScreen::pageRoom() const {
    return Rect::between({0, kPageTitleBottom + kTitleClearance},
                         {kScreenWidth, marker.position().y - kMarkerClearance});
}

// At either end the arrow gets an empty task. On page 1 of 3, for example, the left arrow has none
// and the right one opens page 2.
void AlbumScreen::reactivateButtons(int page, int max_pages, bool withClick, Params with) {
    const auto switchPage = [&](bool possible, int target) -> Task {
        if (!possible)
            return {};
        const Task turn = opening(name, with.set("album_page", target));
        return withClick ? clicking(turn) : turn;
    };
    arrows.setTurns({switchPage(page > 1, page - 1), switchPage(page < max_pages, page + 1)}, kArmingDelay);
    marker.setPage(page);
}

// The two ids may differ: series selects what is sold, seriesAtAuction what the showroom lists
// first.
void AlbumScreen::addTradeFooter(int series, int seriesAtAuction) {
    const Params lots{{"seriesID", seriesAtAuction}, {"globalTab", kAllLotsTab}};
    addFooter({tr("sell"), opening("sell", {{"id", series}})}, {tr("send_on"), opening("post")},
              {tr("auction_buy"), opening("auction_showroom", lots)})
        .back()
        ->silent();
}

Node::Task AlbumScreen::showingStamp(const std::string& uid) const {
    return opening("stamp_info", {{"stampID", uid}, {"page", 1}});
}

void addShelf(Group& layer, double baseline) {
    layer.addImage("images/stampline", kShelf, {kCenterX, baseline - kShelfAboveBaseline}).setMultiply();
}

void addCounter(Group& layer, bool foil, std::int64_t count, Point at, double size, TextStyle style) {
    layer.addImage(foil ? "images/stamps-copy-foil" : "images/stamps-copy", {size, size}, at);
    const std::string figure = count < 1000 ? std::to_string(count) : "999+";
    // Longer figures are set smaller, so that they stay on the seal.
    const double room = 0.76 * size;
    // The size shrinks with the number of characters. On a seal of 50 the room is 38, so "999+" is
    // set at 1.75 * 38 / 4, about 16.6, unless the style is smaller already.
    layer.addText(figure, style.sized(std::min(style.size, 1.75 * room / std::ssize(figure))),
                  at - Point(0, 1));
}

} // namespace quimbrell::collection
