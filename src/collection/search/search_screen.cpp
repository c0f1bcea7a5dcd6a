// The search through the player's own copies, which answers as the player types.
#include "collection/screens.h"
#include "collection/search/search.h"
#include "shell/controls/input_field.h"
#include "shell/controls/list_view.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::collection {
namespace {

constexpr Color kBeige{235, 218, 188};
constexpr Point kPanelTop{kCenterX, 120};
constexpr Point kInputBar{kCenterX, 180};
constexpr InputLook kInputLook{.plate = "images/search", .size = {579, 76}, .reserved = 164};
constexpr Point kInputLabel = kInputBar + Point(205, -2);
constexpr Rect kList{92, 240, 584, 684};

constexpr double kRowHeight = 120;
constexpr Color kRowPaper{241, 236, 231};
constexpr Color kRowLine{193, 185, 164};
constexpr double kTextLeft = 140;
// The texts end at 140 + 350 = 490, short of the upright line at 504.
constexpr double kTextWidth = 350;

// An edit of the field leads to startSearch, which puts the copies found into the list, and the
// list has its rows drawn by addResult. One Search serves the screen as long as it is open.
class SearchScreen : public Screen {
public:
    // The list and the message are references, so they have to be created in the initialiser list.
    explicit SearchScreen(Shell& shell)
        : Screen(shell, {}), search_(game.collection), list_(content.add<ListView>(kList)),
          notFound_(content.addText(tr("not_found"), serifBold(22).within(kList.width),
                                    kList.point(Anchor::Top) + Point(0, 20))) {
        background.addRect(area(), {.fill = kBlack.withAlpha(0.75)});
        background.addImage("images/stamps_field", {628, 828}, kPanelTop, Anchor::Top);
        background.addText(tr("search_title"), serifBold(24).colored(kBeige).within(560), {kCenterX, 90});
        // Hidden until a search comes back empty, so the screen opens with neither rows nor
        // message.
        notFound_.setVisible(false);

        TextField& field = controls.add<InputField>(kInputLook, kInputBar, tr("search_input")).field();
        controls.addText(tr("search"), serifBold(30).colored(kBeige).within(140), kInputLabel);
        field.onEdited([this, &field] {
            // The length is in bytes: two Cyrillic letters take four in UTF-8 and are enough,
            // while Latin text needs three letters. Shorter text starts no search and leaves the
            // last results standing.
            if (field.text().size() >= Search::kFewestBytes)
                startSearch(field.text());
        });
    }

private:
    void startSearch(const std::string& text) {
        const std::vector<CopyRow> found = search_.find(text);
        notFound_.setVisible(found.empty());
        // Without this, new results could open at the place to which the old ones were scrolled.
        list_.scrollTo(0);
        // The row function holds its own copy of the results, because `found` ends with this
        // method and rows may be drawn after it.
        list_.setRows({found.size(), kRowHeight},
                      [this, found](Group& row, std::size_t index) { addResult(row, found[index]); });
    }

    void addResult(Group& row, const CopyRow& copies) {
        row.addRect(row.localBounds(), {.fill = kRowPaper});
        // The lines part the row into picture, texts and mark. The picture's middle is at 60, half
        // of 120, and the mark's is at 544, halfway between 504 and the list's width of 584.
        for (const double x : {120, 504})
            row.addLine({x, 0}, {x, kRowHeight}, kRowLine, 2);
        // Drawn 1 above the lower edge, so that the line's width of 2 stays within the row.
        row.addLine({0, kRowHeight - 1}, {kList.width, kRowHeight - 1}, kRowLine, 2);

        // The view comes before the texts because it supplies the names of the stamp and its
        // series.
        const StampView& copy = addCopy(game, row, copies.stamp_unique_id, {60, kRowHeight / 2}, {100, 100});
        const TextStyle fact = serifBold(18).cutTo(kTextWidth);
        row.addText(copy.stampname, fact.sized(22), {kTextLeft, 30}, Anchor::Left);
        row.addText(concat(tr("series"), ": ", copy.stampseriesname), fact, {kTextLeft, 63}, Anchor::Left);
        // The count is that of the one row found, which is also the copy that a tap opens.
        row.addText(concat(tr("quantity"), ": ", copies.count), fact, {kTextLeft, 89}, Anchor::Left);
        row.addImage("images/i", {26, 49}, {544, kRowHeight / 2});
        row.onTap(clicking(opening("stamp_info", {{"stampID", copies.stamp_unique_id}, {"page", 1}})));
    }

    Search search_;
    ListView& list_;
    Text& notFound_;
};

} // namespace

void addSearchScene(Shell& shell) {
    shell.addScene<SearchScreen>("search");
}

} // namespace quimbrell::collection
