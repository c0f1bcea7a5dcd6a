// The entrance of the auction house: everything on sale, one row for each variant, under tabs by stamp type.

#include "auction/screens/table_screen.h"

namespace quimbrell::auction {
namespace {

// Cells are addressed by their place in this array, so showEntries' indices 0 to 4 must follow any
// change of order.
constexpr Column kColumns[] = {
    {160, "stamp"}, {180, "series"}, {86, "lots_amount"}, {120, "min_bid"}, {130, "buy_it_now"}};
constexpr TableLayout kLayout{kColumns, 150, 195};
constexpr double kTabsY = 110;
constexpr double kRareFilterY = 170;
constexpr double kRareFilterRoom = 65;
constexpr double kReturnOffset = 70;
constexpr Millis kReturnTime = 500ms;

// Looked up with tab - 1, so the order must match the labels given to addSwitch in the
// constructor: tab 1, "golden", reads kRare, and tab 5, "all", reads 0.
constexpr int kTabTypes[] = {kRare, kSpecial, kRegular, kVeryRare, 0};
constexpr int kRareTab = 4;
constexpr int kTourStepAtMyLots = 15;

class ShowroomScreen : public TableScreen {
public:
    // A globalTab out of range is pulled to the nearest tab, 0 to 1 and 9 to 5, which keeps the
    // lookup in kTabTypes within bounds. No list is requested here directly: the switch reports
    // its initial tab, and that report starts the first list. What the list depends on,
    // openingSeries_ above all, is therefore set before the switch is added.
    explicit ShowroomScreen(Shell& shell)
        : TableScreen(shell, "auction", kLayout),
          tab_(std::clamp<int>(params.integer("globalTab", 1), 1, std::size(kTabTypes))),
          returnTo_(params.integer("position")) {
        if (params.has("seriesID")) {
            openingSeries_ = params.integer("seriesID");
            // Coming back here shows every series.
            game.navigation.currentLocation.back().params = {{"globalTab", tab_}};
        }
        const auto [left, middle, myLots] = addFooter({tr("add_item"), opening("auction_sell_series")},
                                                      {tr("refresh"),
                                                       [this] {
                                                           // Reads tab_ at the moment of the tap, so the tab
                                                           // now selected is the one reopened. Position and
                                                           // series are not passed on, so a refresh starts at
                                                           // the top with every series.
                                                           reopen({{"globalTab", tab_}});
                                                       }},
                                                      {tr("my_lots"), opening("auction_player_showroom")});
        addSwitch({"golden", "silver", "regular", "rare", "all"}, kTabsY, tab_,
                  [this](int tab) { listenerSwitcher(tab); });

        // The tour is told at each opening, with nullopt unless the active step is 15. Otherwise
        // it gets the bounds of the "my_lots" button, which must exist by now.
        const bool pointsAtMyLots = game.state.tutorial_active_step == kTourStepAtMyLots;
        shell.tour.show_tutorial_step(pointsAtMyLots ? std::optional(myLots->stageBounds()) : std::nullopt);
    }

private:
    struct Entry {
        LotGroup group;
        int position; ///< within the page that it came with, from 1
    };

    // Rebuilds what lies under the tabs, then asks for the tab's list. The old rare filter goes
    // first, so choosing the rare tab again does not stack two. On tab 4 the rows start at 195 +
    // 65 = 260 to leave room for the second switch, on the others at 195.
    void listenerSwitcher(int tab) {
        tab_ = tab;
        rareFilter_.remove();
        if (tab == kRareTab)
            addRareFilter();
        table.setRowsTop(kLayout.rowsTop + (tab == kRareTab ? kRareFilterRoom : 0));
        // The exchange empties openingSeries_, so the series narrows the first list and a later
        // change of tab lists without it.
        startList({.type = kTabTypes[tab - 1], .seriesID = std::exchange(openingSeries_, std::nullopt)});
    }

    void addRareFilter() {
        // The switch reports its initial segment too, for which the tab's own list stands.
        rareFilter_ = addSwitch({"all", "rare", "foil", "stampel"}, kRareFilterY, 1,
                                [this, initial = true](int segment) mutable {
                                    // The flag lives in the closure, so each newly added filter
                                    // swallows exactly one report. Tapping "all" later does start
                                    // a list, with type 1 and rareFilter set, which is a different
                                    // query from the tab's own.
                                    if (!std::exchange(initial, false))
                                        startList({.type = segment, .rareFilter = true});
                                });
    }

    // Drops the rows of the previous query before the new request, so rows of two tabs never mix.
    // Until a page arrives entries_ is nullopt, which the table can tell from the empty vector
    // that a page without lots leaves.
    void startList(const GroupQuery& query) {
        entries_.reset();
        showEntries();
        getAuctionItems(query);
    }

    // Fetches one page. The callback keeps its own copy of the query, from which showAuctionList
    // works out the next page.
    void getAuctionItems(const GroupQuery& query) {
        getAllLots(game, query,
                   unlessSuperseded([this, query](const Groups& page) { showAuctionList(query, page); }));
    }

    // Appends a page to the list and prepares the next. A missing page leaves rows and scroll
    // position as they are and offers no more.
    void showAuctionList(GroupQuery query, const Groups& page) {
        if (!page)
            return;
        if (!entries_)
            entries_.emplace();
        for (int position = 0; const LotGroup& group : *page)
            entries_->push_back({group, ++position});
        showEntries();

        ++query.page;
        // An empty page marks the end of the list, so nothing further is offered after it.
        if (!page->empty())
            table.offerMore([this, query] { getAuctionItems(query); });
        // Taken once, so later pages do not pull the player back. Position 4, for example, scrolls
        // to 4 * 150 + 70 = 670, and 0 means that there is no row to return to.
        if (const int position = std::exchange(returnTo_, 0); position > 0)
            table.scrollTo(position * kLayout.rowHeight + kReturnOffset, kReturnTime);
    }

    void showEntries() {
        table.show(entries_, [this](TableRow& row, const Entry& entry) {
            const LotGroup& group = entry.group;
            row.addPicture(group.unique_stamp_id);
            row.addText(1, seriesNameOf(group.variant.stamp));
            row.addFigure(2, group.amount_of_lots);
            row.addFigure(3, group.min_bid, group.min_bid == 0 ? kFadedInk : kInk);
            row.addFigure(4, group.buy_it_now, group.buy_it_now == 0 ? kFadedInk : kInk);
            // Captures a copy of the entry, because entries_ may be reallocated by the next page
            // or reset by another tab while the row can still be tapped.
            row.group.onTap(clicking([this, entry] { openGroup(entry); }));
        });
    }

    /// Empty for a stamp that the catalogue lacks.
    std::string seriesNameOf(int id) const {
        const Stamp* const stamp = game.catalogue.stamp(id);
        const Series* const series = stamp ? game.catalogue.series(stamp->series) : nullptr;
        return series ? game.translation_main.nameOf(*series) : "";
    }

    // A stamp that the catalogue lacks leads to the update offer instead of its lots. Position and
    // tab travel along so that the next screen can write them into this screen's history entry.
    void openGroup(const Entry& entry) {
        if (!game.catalogue.stamp(entry.group.variant.stamp))
            return updateGame(shell, modal);
        open("auction_stamp_info", stampInfoParams(entry.group.variant, entry.group.unique_stamp_id)
                                       .set("position", entry.position)
                                       .set("globalTab", tab_));
    }

    int tab_;
    int returnTo_;
    std::optional<int> openingSeries_;
    std::optional<std::vector<Entry>> entries_;
    NodeRef<Switcher> rareFilter_;
};

} // namespace

void addShowroomScene(Shell& shell) {
    shell.addScene<ShowroomScreen>("auction_showroom");
}

} // namespace quimbrell::auction
