// Every entry of an exhibition on plates, four to a page, with the thumbs to vote; or those of a search.

#include "exhibitions/controls/vote_buttons.h"
#include "exhibitions/requests.h"
#include "exhibitions/screens/screens.h"
#include "shell/controls/carousel.h"
#include "shell/controls/input_field.h"
#include "shell/controls/paging.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::exhibitions {
namespace {

constexpr double kListTop = 150;
constexpr int kPerPage = 4;
// The carousel has this many pages until show() counts the real ones. If the reply brings no list,
// the number stays.
constexpr int kPagesBeforeReply = 5;
constexpr Millis kDragSlide = 300ms;
constexpr Millis kArrowSlide = 100ms;
constexpr Millis kArming = 300ms;
constexpr double kHandOver = 5;

// The sizes and offsets down to kBadgeSize are those of a full-size cell, which addPlate() scales
// as a whole. kColumnOffset lies outside the cell, so cellOf() scales it itself.
constexpr Size kPlate{292, 347};
constexpr double kCellHeight = 480;
constexpr double kColumnOffset = 178;
constexpr double kNameAbove = 20;
/// The votes stand in the plate's label, at its foot.
constexpr double kVotesAboveFoot = 34;
constexpr double kThumbsBelow = 40;
constexpr Point kClip{118, -150};
constexpr Point kBadge{-112, -128};
constexpr Size kBadgeSize{70, 85};

struct Place {
    Point at;
    Size box;
};
// Middles and boxes are measured from the plate's middle, with y downwards. The first sample gets
// the large place on the left, the next two the small ones stacked on its right.
constexpr std::array<Place, 3> kPortrait = {
    Place{{-62, -14}, {140, 196}}, {{82, -80}, {96, 112}}, {{82, 50}, {96, 112}}};
constexpr std::array<Place, 3> kLandscape = {
    Place{{0, -78}, {236, 150}}, {{-64, 60}, {112, 80}}, {{64, 60}, {112, 80}}};

constexpr InputLook kSearchLook{.plate = "images/search", .size = {579, 76}, .reserved = 164};
constexpr Point kSearchBar{kCenterX, 105};
constexpr Point kSearchCaption = kSearchBar + Point(205, -2);
// Counted in bytes, not letters: in UTF-8, two letters of two bytes each are enough.
constexpr std::size_t kFewestSearchBytes = 4;

/// What the list remembers from one visit to the next.
struct Memory {
    // Written only with a query that isn't empty, so opening the search bar without one keeps the
    // earlier text.
    std::string lastSearch;
};

// show() keeps the whole list, buildAround() makes plates only near the current page, and votes_
// leads the answer to a vote back to the buttons it belongs to.
class EntriesScreen : public Screen {
public:
    // The title is chosen from currentParams() because the base class, and params with it, is not
    // yet built when its arguments are evaluated. Without an ex_id the screen shows exhibition 1.
    EntriesScreen(Shell& shell, std::shared_ptr<Memory> memory)
        : Screen(shell, {.stack = StackRule::ReplaceTop,
                         .titleKey = shell.scenes.currentParams().has("to_search") ? "" : "voting"}),
          memory_(std::move(memory)), exhibition_(params.bigInteger("ex_id", 1)),
          query_(params.text("find_user")),
          pages_(content.add<Carousel>(Rect(0, kListTop, kScreenWidth, area().height - kListTop),
                                       CarouselPaging{.step = kScreenWidth})),
          arrows_(controls.add<PageArrows>(shell, area().height / 2)) {
        if (params.has("to_search"))
            addSearchBar();
        pages_.setHandOverDistance(kHandOver);
        // A page turned before the reply builds nothing, as entries_ is still empty.
        pages_.onPage([this](int page) { turnedTo(page, kDragSlide); });
        setPageCount(kPagesBeforeReply);
        getExhibitionParticipants(game, exhibition_, query_,
                                  whileHere([this](const std::optional<std::vector<EntryRecord>>& entries) {
                                      if (entries)
                                          show(*entries);
                                  }));
    }

private:
    /// The row of plates has the height of the view, and shrinks to it on short screens.
    double scale() const { return std::min(1.0, rowPitch() / kCellHeight); }
    /// The two rows share the height of the view.
    double rowPitch() const { return (area().height - kListTop) / 2; }

    void addSearchBar() {
        auto& input = background.add<InputField>(kSearchLook, kSearchBar, tr("search_users"));
        search_ = &input;
        if (!query_.empty())
            memory_->lastSearch = query_;
        // The field holds this search, or else the last one; the hint never lies over a text.
        if (!memory_->lastSearch.empty())
            input.setText(memory_->lastSearch);
        background.addText(tr("search"), serifBold(30).colored(kLightGold).within(140), kSearchCaption);
        background.addZone(Rect::around(kSearchCaption, {150, 70})).onTap([this] { startSearch(); });
        // Enter ends the editing too. Whatever the touch that ends it, that touch still goes on to what it
        // lands on.
        input.field().onEditingEnded([this] { startSearch(); });
    }

    /// A tap on the caption while the field is being edited ends the editing too: one search for both.
    void startSearch() {
        // search_ is set whenever this runs, since only the handlers made in addSearchBar() call
        // it.
        const std::string text = search_->text();
        if (text.size() < kFewestSearchBytes || searching_)
            return;
        // Set only after the length check, so a text that is too short can be completed and tried
        // again. Nothing clears the flag, so one screen starts one search at most.
        searching_ = true;
        game.sounds.play(Sound::click);
        // to_search brings the bar back on the reopened screen, and ex_id keeps the search within
        // the same exhibition.
        reopen({{"to_search", 1}, {"find_user", text}, {"ex_id", exhibition_}});
    }

    // The list must be stored before buildAround(), which takes both the bounds and the contents
    // of the plates from entries_.
    void show(const std::vector<EntryRecord>& entries) {
        entries_ = entries;
        // Rounds up, so a last page may be partly filled: 9 entries give (9 + 3) / 4 = 3 pages, 8
        // give 2, and none give 0.
        setPageCount(static_cast<int>((entries.size() + kPerPage - 1) / kPerPage));
        buildAround(0);
    }

    void setPageCount(int count) {
        // Comes before setArrows(), which reads it to decide whether there is a next page.
        pageCount_ = count;
        pages_.setPageCount(count);
        setArrows();
    }

    // An empty task stands for a direction with no page. The tasks depend on the current page and
    // the count, so this runs again after a change of either.
    void setArrows() {
        const int page = pages_.page();
        arrows_.setTurns({page > 0 ? Node::Task([this] { turn(-1); }) : Node::Task(),
                          page + 1 < pageCount_ ? Node::Task([this] { turn(+1); }) : Node::Task()},
                         kArming);
    }

    void turn(int by) { pages_.goTo(pages_.page() + by, kArrowSlide); }

    void turnedTo(int page, Millis) {
        buildAround(page);
        setArrows();
    }

    /// Plates are built as their pages come near, so thousands of entries cost what a few do.
    void buildAround(int page) {
        // Page 2 covers pages 1 to 3, entries 4 to 15. The bound is tested before the insert, so
        // an index past the end is never marked as built; otherwise pages visited before the reply
        // would stay without plates. The insert itself keeps a revisited page from getting its
        // plates twice.
        for (int near = std::max(page - 1, 0); near <= page + 1; ++near)
            for (int slot = 0; slot < kPerPage; ++slot)
                if (const std::size_t index = static_cast<std::size_t>(near * kPerPage + slot);
                    index < entries_.size() && built_.insert(index).second)
                    addPlate(index);
    }

    /// The first goes top right, the second bottom right, then top left and bottom left.
    Point cellOf(std::size_t index) const {
        // Entry 6 is slot 2 of page 1: one screen width to the right, in the left column, its
        // middle half a row pitch down.
        const auto page = static_cast<double>(index / kPerPage);
        const std::size_t slot = index % kPerPage;
        const double column = slot < 2 ? kColumnOffset : -kColumnOffset;
        const double row = slot % 2 == 0 ? 0.5 : 1.5;
        return {page * kScreenWidth + kCenterX + column * scale(), row * rowPitch()};
    }

    void addPlate(std::size_t index) {
        const EntryRecord& entry = entries_[index];
        Group& cell = pages_.content().addGroup(cellOf(index));
        cell.setScale(scale());
        // From the cell's middle the plate's top is at -240 + 40 = -200 and its foot at 147. The
        // name then stands at -220, the votes at 113 and the thumbs at 187.
        const double plateTop = -kCellHeight / 2 + kNameAbove * 2;
        Group& plate = cell.addGroup({0, plateTop + kPlate.height / 2});
        plate.addImage("images/plashka-serii-292x347", kPlate);
        addSamples(plate, entry);
        plate.addImage("images/skrepka", {35, 78}, kClip);
        if (entry.editors_choice)
            plate.addImage(concat("images/editors-choice-", game.translation_main.lang()), kBadgeSize,
                           kBadge);
        // The clip reaches 189 above the plate's middle and the plate only 173.5, so the bounds
        // are given as the plate alone.
        plate.setBounds(Rect::around({}, kPlate));
        plate.onTap(clicking(
            opening("plovex_album", {{"al_id", entry.user}, {"ex_id", exhibition_}, {"album_page", 1}})));

        // The flag's left edge lines up with the plate's. The name starts 6 after the flag and is
        // cut to 252, which ends it 6 short of the right edge.
        addFlag(cell, entry.lang, {28, 28}, {-kPlate.width / 2 + 14, plateTop - kNameAbove});
        cell.addText(game.purify_name(entry.login), serifBold(22).cutTo(kPlate.width - 40),
                     {-kPlate.width / 2 + 34, plateTop - kNameAbove}, Anchor::Left);
        const double plateBottom = plateTop + kPlate.height;
        cell.addText(votesText(game.translation_main, entry.votes), serifBold(22).cutTo(kPlate.width - 60),
                     {0, plateBottom - kVotesAboveFoot});
        // The handler keeps its own copies of the index and the owner, so it holds no reference
        // into entries_.
        auto& buttons = cell.add<VoteButtons>(shell, entry.voted, [this, index, user = entry.user](bool up) {
            submitVote(game,
                       {.up = up,
                        .exhibition = exhibition_,
                        .owner = user,
                        .index = static_cast<std::int64_t>(index + 1)},
                       whileHere([this](const std::optional<VoteOutcome>& outcome) {
                           if (!outcome)
                               return;
                           // The answer names its entry by the same one-based index that was sent.
                           // An index with no buttons here is ignored.
                           if (const auto found = votes_.find(outcome->index); found != votes_.end())
                               found->second->showOutcome(*outcome);
                       }));
        });
        buttons.setPosition({0, plateBottom + kThumbsBelow});
        votes_[static_cast<std::int64_t>(index + 1)] = &buttons;
    }

    void addSamples(Group& plate, const EntryRecord& entry) {
        const Samples samples = samplesOf(entry);
        const auto& places = samples.portrait ? kPortrait : kLandscape;
        // A sample that yields no view leaves its place empty, and the others keep theirs. The
        // places are three, so samplesOf() must not give more uids than that.
        for (std::size_t nth = 0; nth < samples.uids.size(); ++nth)
            if (StampView* copy = showPostMark(game, plate, samples.uids[nth], kSmallPicture)) {
                copy->fit(places[nth].box);
                copy->setPosition(places[nth].at);
            }
    }

    const std::shared_ptr<Memory> memory_;
    const std::int64_t exhibition_;
    const std::string query_;
    Carousel& pages_;
    PageArrows& arrows_;
    // Stays null unless the screen was opened with to_search.
    InputField* search_ = nullptr;
    bool searching_ = false;
    int pageCount_ = 1;
    std::vector<EntryRecord> entries_;
    std::set<std::size_t> built_;
    std::map<std::int64_t, VoteButtons*> votes_;
};

} // namespace

// The memory is made here, outside the screens, so that the last search can outlive the one that
// stored it.
void addEntriesScene(Shell& shell) {
    shell.addScene<EntriesScreen>("plovex_vote", std::make_shared<Memory>());
}

} // namespace quimbrell::exhibitions
