// The entrance to the collection: a cover for each section, and the three albums of their own kind.
#include "collection/album_screen.h"
#include "collection/screens.h"
#include "collection/series/catalogue_order.h"
#include "collection/series/cover_grid.h"

namespace quimbrell::collection {
namespace {

constexpr Point kLabel{6, -127};
constexpr TextStyle kLabelStyle = serifBold(25).wrapped(210).cutTo(210, 62);
constexpr Point kArt{6, 30};
constexpr Size kArtSize = Size(389, 418) * 0.55;
constexpr Millis kArrowSlide = 500ms;

// The covers share one CoverGrid, which gives out places in the order of the calls: first the
// sections, then the three fixed albums. The grid reports its page through onPage, and showPage
// then sets the arrows and the marker to match.
class ShelfScreen : public AlbumScreen {
public:
    explicit ShelfScreen(Shell& shell)
        : AlbumScreen(shell, {.titleKey = "choose_album", .ties = Ties::Outer}, Foot::Buttons),
          shelf_(content.add<CoverGrid>(pageRoom().grown(10))) {
        for (const Section* section : shelfSections(game.catalogue))
            addSectionCover(*section);
        addCover("images/album-rare", tr("rare_stamps"),
                 opening("player_rare_album", {{"id", kRareSeries}, {"page", 0}}));
        addCover("images/album-ind", tr("individual_stamps"), opening("individualki_album"));
        addCover("images/album-stamps", tr("postmark_stamps"), opening("postmarks_album"));

        addFooter({tr("sell")}, {tr("send_on"), opening("post")}, {tr("protect")});

        // A dimmed arrow lets a tap through, which is still heard.
        for (const auto& arrow : arrows.children())
            content.addZone(arrow->bounds()).onTap(clicking({}));
        shelf_.onPage([this](int page) { showPage(page); });
        // The first page is set up by hand, and after the covers are in, because pageCount grows
        // with them.
        showPage(0);
    }

private:
    // Returns the cover so that a caller can lay more over it, as addSectionCover does with the
    // section's art.
    Group& addCover(const char* picture, const std::string& label, Task action) {
        Group& cover = shelf_.addPlace();
        cover.addImage(picture, CoverGrid::kCover);
        cover.addText(label, kLabelStyle, kLabel);
        cover.onTap(clicking(std::move(action)));
        return cover;
    }

    void addSectionCover(const Section& section) {
        const Task action = section.id == kMatchedSection
                                ? opening("constructor_album")
                                : opening("player_series", {{"id", section.id}, {"page", 0}});
        // The art is found by the section's id, such as images/cover7 for 7, and multiplied onto
        // the cover, so that white in it leaves the cover as it is.
        addCover("images/album", game.translation_main.nameOf(section), action)
            .addImage(concat("images/cover", section.id), kArtSize, kArt)
            .setMultiply();
    }

    // The arrows' tasks hold fixed targets, so they are made anew for each page. Pages count from
    // 0 here: on page 0 the left target is -1 and gets an empty task, as does 2 on the last of two
    // pages.
    void showPage(int page) {
        const auto slidingTo = [this](int target) -> Task {
            if (target < 0 || target >= shelf_.pageCount())
                return {};
            return clicking([this, target] { shelf_.goTo(target, kArrowSlide); });
        };
        arrows.setTurns({slidingTo(page - 1), slidingTo(page + 1)});
        marker.setPage(page + 1);
    }

    CoverGrid& shelf_;
};

} // namespace

void addShelfScene(Shell& shell) {
    shell.addScene<ShelfScreen>("sections_album");
}

} // namespace quimbrell::collection
