// The rare stamps, four to a page on two shelves, along which a finger can slide them.
#include "collection/album_screen.h"
#include "collection/screens.h"
#include "collection/series/holding.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::collection {
namespace {

constexpr std::size_t kPerPage = 4;
constexpr double kStampScale = 0.45;
constexpr double kColumnOffset = 150;

// In the copy's own units.
constexpr double kCounterInset = 40;
constexpr double kCounterSize = 88;
constexpr TextStyle kCounterStyle = serifBold(46).colored(kLightGold);

constexpr double kShelfLeft = 70;
constexpr double kShelfRight = 700;
constexpr double kTapSlack = 10;
constexpr Millis kSettleTime = 300ms;

// Builds its page once, in the constructor; turning a page opens the scene anew with other
// parameters. Each copy stands in stamps_ and handles its own touches: startDrag lifts it into
// modal and follows the finger, settle slides it back and returns it to stamps_.
class RareAlbumScreen : public AlbumScreen {
public:
    explicit RareAlbumScreen(Shell& shell)
        : AlbumScreen(shell, {.stack = StackRule::UnlessOnTop}, Foot::Buttons), id_(params.integer("id", 3)),
          page_(pageIn(params, "page", 0)), stamps_(content.addGroup()) {
        const Series* const series = game.catalogue.series(id_);
        addTitle(background, series ? series->name : "");
        addTradeFooter(id_, kRareSeries);
        createPage();
    }

private:
    void createPage() {
        const double middle = area().height / 2;
        // At an aspect of 1.333 the last term vanishes, and the shelves lie about 51 above and 308
        // below the middle; on taller screens the upper one climbs further.
        const double baselines[] = {middle - 50 * aspect() / 1.3 - 90 * (aspect() - 1.333),
                                    middle + 300 * aspect() / 1.3};
        for (const double baseline : baselines)
            addShelf(content, baseline);

        const std::vector<const Stamp*> stamps = game.catalogue.stampsOfSeries(id_);
        std::size_t place = 0;
        for (const Stamp* stamp : itemsOnPage(stamps, page_, kPerPage)) {
            // Places 0 and 1 go on the upper shelf, 2 and 3 on the lower; place / 2 stays inside
            // baselines while kPerPage is no more than 4.
            addStamp({stamp->id, game.collection.rowsOfStamp(stamp->id)},
                     {kCenterX + (place % 2 == 0 ? -kColumnOffset : kColumnOffset), baselines[place / 2]});
            ++place;
        }

        // The parameter counts pages from 0.
        const auto turn = [this](bool possible, int page) {
            return possible ? clicking(opening(name, {{"id", id_}, {"page", page - 1}})) : Task();
        };
        // page_ itself counts from 1: from page 2, going back passes 1 to turn, which sends 0.
        const PageTurns turns{turn(page_ > 1, page_ - 1),
                              turn(page_ < pageCount(stamps.size(), kPerPage), page_ + 1)};
        arrows.setTurns(turns);
        marker.setTurns(turns);
        marker.setPage(page_);
    }

    void addStamp(const Holding& held, Point foot) {
        const Ranking ranking = rareAlbumRanking(game.state.allSettingsArray.foil_priority != 0);
        StampView& copy = addCopy(game, stamps_, held.toDraw(ranking), {});
        copy.setScale(kStampScale).place(Anchor::Bottom, foot);
        if (held.copies() > 1)
            addCounters(copy, held);

        // The same ranking picks the picture and the copy opened, so a tap shows what was seen; an
        // empty place has nothing to open.
        const Task tapped = held.rows.empty() ? Task() : showingStamp(held.select_best_stamp(ranking));
        copy.onTouch([this, &copy, tapped](const Touch& touch) { return startDrag(copy, touch, tapped); });
    }

    /// They are part of the copy, and so move with it.
    static void addCounters(StampView& copy, const Holding& held) {
        const Rect inner = copy.localBounds().grown(-kCounterInset);
        std::int64_t others = held.copies();
        // Foil copies get a counter of their own from two up: 3 foil and 2 others show 3 and 2,
        // but 1 foil and 4 others show a single 5.
        if (const std::int64_t foils = held.copiesOfFinish(kFoil); foils > 1) {
            addCounter(copy, true, foils, inner.point(Anchor::TopRight), kCounterSize, kCounterStyle);
            others -= foils;
        }
        addCounter(copy, false, others, inner.point(Anchor::BottomRight), kCounterSize, kCounterStyle);
    }

    bool startDrag(Node& copy, const Touch& touch, const Task& tapped) {
        if (touch.began()) {
            copy.captureTouch();
            copy.moveTo(modal);
            // Taken after the move to modal, as the positions during the drag are set in that
            // parent.
            dragStart_ = copy.position();
        }
        // dragStart_ is only set by a touch that began here, so another one is taken but moves
        // nothing.
        if (!stage().touches().beganOn(copy))
            return true;

        const Point travel = touch.travel();
        copy.setPosition(dragStart_ + travel);
        if (touch.over())
            settle(copy);
        // Both axes count: 9 by 9 is still a tap, 10 on either is a drag.
        if (touch.ended() && tapped && std::max(std::abs(travel.x), std::abs(travel.y)) < kTapSlack)
            tapped();
        return true;
    }

    /// Back onto its own shelf, as near as can be to where it was dropped.
    void settle(Node& copy) {
        const double half = copy.bounds().width / 2;
        // A copy 200 wide stays between 170 and 600; one wider than 630 would turn the limits
        // round, which clamp does not allow.
        const double x = std::clamp(copy.position().x, kShelfLeft + half, kShelfRight - half);
        // Untouchable until it has landed, so that no second drag starts from halfway.
        copy.setTouchable(false).transition(kSettleTime,
                                            {.x = x, .y = dragStart_.y, .easing = easing::outQuad},
                                            [this, &copy] { copy.setTouchable(true).moveTo(stamps_); });
    }

    const int id_;
    const int page_;
    Group& stamps_;
    Point dragStart_;
};

} // namespace

void addRareAlbumScene(Shell& shell) {
    shell.addScene<RareAlbumScreen>("player_rare_album");
}

} // namespace quimbrell::collection
