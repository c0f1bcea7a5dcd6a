// The pages of one series: each stamp pinned in its place, as the player's best copy or as an empty frame.
#include "collection/album_screen.h"
#include "collection/screens.h"
#include "collection/series/catalogue_order.h"
#include "collection/series/holding.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::collection {
namespace {

// Either grid has 6 places, and 8 or 9 with the extra row. firstY is counted from the top of the
// screen, not of the sheet.
struct Grid {
    std::size_t columns;
    std::size_t rows; ///< one more on a tall screen
    double firstY;
    Point pitch;
    Size box;
};

constexpr Grid kLandscapeGrid{2, 3, 266, {310, 220}, {300, 0}};
constexpr Grid kPortraitGrid{3, 2, 320, {210, 323}, {0, 300}};
constexpr double kTallScreen = 1152;
constexpr double kMostExtraPitch = 22;

constexpr Size kPin{32, 60};
constexpr double kPinInset = 12;
constexpr Point kCounterInset{26, 36};
constexpr double kCounterSize = 42;
constexpr TextStyle kCounterStyle = serifBold(22).colored(kWhite);

// One page of the series. createPage fits a grid to the orientation of the stamps and the height
// of the screen, addSlot fills each place, and addPaging links the page to those around it. For an
// unknown series only the footer and an empty title are set up.
class SeriesAlbumScreen : public AlbumScreen {
public:
    explicit SeriesAlbumScreen(Shell& shell)
        : AlbumScreen(shell, {.stack = StackRule::ReplaceTop, .ties = Ties::Outer}, Foot::Buttons),
          id_(params.integer("id", 2)), page_(pageIn(params, "page")) {
        addTradeFooter(id_, id_);
        const Series* const series = game.catalogue.series(id_);
        addTitle(background, series ? game.translation_main.nameOf(*series) : "");
        if (series)
            createPage(*series);
    }

private:
    void createPage(const Series& series) {
        std::vector<const Stamp*> stamps = game.catalogue.stampsOfSeries(id_);
        // The first stamp in catalogue order decides for the whole sheet; testing for empty first
        // keeps front() from an empty list.
        const Grid& grid = stamps.empty() || stamps.front()->landscape() ? kLandscapeGrid : kPortraitGrid;
        const std::size_t rows = grid.rows + (area().height > kTallScreen ? 1 : 0);
        // Higher types come first, and within a type the catalogue's order is kept.
        std::ranges::stable_sort(stamps, std::greater(), &Stamp::type);

        // The rows spread out where there is room, and the whole sheet shrinks where the extra row lacks it.
        const Rect room = pageRoom();
        const double firstY = grid.firstY - room.top;
        // Half a pitch is kept below the middle of the last row. With 2 portrait rows and 470 left
        // from firstY down, 470 / 1.5 gives 313, within the limits of 300 and 322.
        const double pitchY =
            std::clamp((room.height - firstY) / (rows - 0.5), grid.pitch.y, grid.pitch.y + kMostExtraPitch);
        Group& sheet = content.addGroup({kCenterX, room.top});
        // Measured with the smallest pitch, so it drops below 1 only once the clamp above has
        // reached its lower end.
        sheet.setScale(std::min(1.0, room.height / (firstY + (rows - 0.5) * grid.pitch.y)));

        std::size_t slot = 0;
        for (const Stamp* stamp : itemsOnPage(stamps, page_, rows * grid.columns)) {
            // Columns lie evenly about 0: -210, 0 and 210 with three, -155 and 155 with two. slot
            // / grid.columns is a whole division and gives the row.
            const Point at{(slot % grid.columns - (grid.columns - 1) / 2.0) * grid.pitch.x,
                           firstY + slot / grid.columns * pitchY};
            addSlot(sheet, {stamp->id, game.collection.rowsOfStamp(stamp->id)}, at, grid.box);
            ++slot;
        }
        addPaging(series, pageCount(stamps.size(), rows * grid.columns));
    }

    void addSlot(Group& sheet, const Holding& held, Point at, Size box) {
        StampView& copy = addCopy(game, sheet, held.toDraw(seriesAlbumRanking()), at, box);
        // Without a copy this is the plain identifier, not the marked one that is drawn.
        copy.onTap(opening("stamp_info", {{"stampID", held.select_best_stamp(seriesAlbumRanking())}}));

        const Rect frame = copy.bounds();
        sheet.addImage("images/bulavko", kPin, {frame.left + kPinInset, frame.top + kPinInset});
        sheet.addImage("images/bulavko", kPin, {frame.right() - kPinInset, frame.top + kPinInset})
            .setScale(-1, 1);

        const double y = frame.top + kCounterInset.y;
        // Foil copies are counted here too: 5 copies with 2 foil show 5 and 2. A lone foil copy
        // shows only the foil counter.
        if (held.copies() > 1)
            addCounter(sheet, false, held.copies(), {frame.left + kCounterInset.x, y}, kCounterSize,
                       kCounterStyle);
        if (const std::int64_t foils = held.copiesOfFinish(kFoil); foils > 0)
            addCounter(sheet, true, foils, {frame.right() - kCounterInset.x, y}, kCounterSize, kCounterStyle);
    }

    /// Past either end of the series, paging goes on into its neighbours in the section.
    void addPaging(const Series& series, int pages) {
        const auto turn = [this](std::optional<int> id, int page) {
            return id ? clicking(opening(name, {{"id", *id}, {"page", page}})) : Task();
        };
        const Neighbours neighbours =
            neighboursOf(series.sort, seriesOfSection(game.catalogue, series.section));
        // A neighbour is entered at page 1 from either side; where there is none, turn gets an
        // empty optional and returns an empty task.
        const PageTurns turns{page_ > 1 ? turn(id_, page_ - 1) : turn(neighbours.previous, 1),
                              page_ < pages ? turn(id_, page_ + 1) : turn(neighbours.next, 1)};
        arrows.setTurns(turns);
        marker.setTurns(turns);
        if (pages > 0)
            marker.setPage(page_);
    }

    const int id_;
    const int page_;
};

} // namespace

void addSeriesAlbumScene(Shell& shell) {
    shell.addScene<SeriesAlbumScreen>("player_series_album");
}

} // namespace quimbrell::collection
