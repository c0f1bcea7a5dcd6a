// The series of one section, where a complete one is recognised and its bonus collected.
#include "collection/album_screen.h"
#include "collection/screens.h"
#include "collection/series/catalogue_order.h"
#include "collection/series/cover_grid.h"
#include "collection/series/series_plate.h"
#include "core/series_bonus.h"

namespace quimbrell::collection {
namespace {

/// Large pictures are asked for plate after plate.
constexpr Millis kPicturePause = 400ms;

// createBG sets up the frame and the ways to neighbouring sections; createAlbums lays out a plate
// for each series. Making a plate also reviews its series, so opening this screen can unlock an
// achievement or begin a bonus period. When a bonus is taken or falls due, the screen is opened
// again and the plates are reviewed afresh.
class SeriesListScreen : public AlbumScreen {
public:
    explicit SeriesListScreen(Shell& shell)
        : AlbumScreen(shell, {.stack = StackRule::ReplaceTop, .ties = Ties::Outer}, Foot::Buttons),
          id_(params.integer("id", 1)), page_(params.integer("page")) {
        createBG();
        createAlbums();
    }

private:
    Task openingSection(int id, int page) const { return opening(name, {{"id", id}, {"page", page}}); }

    void createBG() {
        addFooter({tr("auction_title"), opening("auction_showroom")}, {tr("send_on"), opening("post")},
                  {tr("protect")});
        if (page_ == 1)
            marker.setTurns({.previous = clicking(openingSection(id_, 0))});

        const Section* const section = game.catalogue.section(id_);
        // An unknown section gets the plain title and no arrows to neighbours.
        if (!section)
            return addTitle(background, tr("album"));
        addTitle(background, concat(tr("album"), " \"", game.translation_main.nameOf(*section), "\""));

        const auto turn = [this](std::optional<int> id) {
            return id ? clicking(openingSection(*id, 0)) : Task();
        };
        const Neighbours neighbours = neighboursOf(section->sort, shelfSections(game.catalogue));
        arrows.setTurns({turn(neighbours.previous), turn(neighbours.next)});
    }

    void createAlbums() {
        CoverGrid& grid = content.add<CoverGrid>(pageRoom().grown(10));
        // exchange hands over the old value, so the plates wait 0, 400, 800 ms and so on.
        Millis delay = 0ms;
        for (const Series* series : seriesOfSection(game.catalogue, id_))
            addPlate(grid.addPlace(), *series, std::exchange(delay, delay + kPicturePause));

        if (grid.pageCount() > 1)
            marker.setPage(1);
        // The grid counts its pages from 0, the marker from 1.
        grid.onPage([this](int page) { marker.setPage(page + 1); });
    }

    void addPlate(Group& place, const Series& series, Millis pictureDelay) {
        // Used twice: by the plate when its countdown ends, and after collecting.
        const Task refresh = openingSection(id_, page_);
        const SeriesProgress progress = reviewSeries(game, series);
        SeriesPlate& plate = place.add<SeriesPlate>(shell, series, progress, refresh);
        after(pictureDelay, [&plate] { plate.addPictures(); });

        // The bonus is given before the scene is opened again, so that the new review comes after
        // the payment.
        const Task collect = [this, id = series.id, refresh] {
            giveBonuses(game, id);
            refresh();
        };
        // One tap handler serves the whole plate; the button that SeriesPlate draws has no action
        // of its own.
        place.onTap(clicking(progress.state == SeriesProgress::State::BonusWaiting
                                 ? collect
                                 : opening("player_series_album", {{"id", series.id}, {"page", 0}})));
    }

    const int id_;
    const int page_;
};

} // namespace

void addSeriesListScene(Shell& shell) {
    shell.addScene<SeriesListScreen>("player_series");
}

} // namespace quimbrell::collection
