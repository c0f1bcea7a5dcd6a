// Putting a copy up for sale: first the series is chosen, and then the copy and its terms.

#include "auction/screens/listing_form.h"
#include "auction/screens/screens.h"
#include "shell/frame/screen.h"

namespace quimbrell::auction {
namespace {

constexpr double kListTop = 145;
constexpr double kBottomMargin = 30;
// The points below are measured within one row, where 40 is half the height.
constexpr Size kRow{676, 80};
constexpr Point kSeriesName{24, 40};
constexpr Point kCountEnd{614, 40};
constexpr Point kArrow{644, 40};

/// The page as it is opened again after a listing.
Params afterListing(Params params) {
    return params.set("showtut", 1);
}

/// The two pages are entries of their own, but a page that only reloads stays one.
StackRule stackRule(const Shell& shell) {
    const auto& stack = shell.game.navigation.currentLocation;
    // Both sides get the showtut mark before they are compared, so it makes no difference. A page
    // with id 5 and its reload with id 5 and showtut 1 count as the same and replace each other,
    // while id 6 gets an entry of its own.
    const bool samePage =
        !stack.empty() && afterListing(stack.back().params) == afterListing(shell.scenes.currentParams());
    return samePage ? StackRule::ReplaceTop : StackRule::Always;
}

class SellSeriesScreen : public Screen {
public:
    SellSeriesScreen(Shell& shell, const SharedBroker& broker) : Screen(shell, {.stack = stackRule(shell)}) {
        // One scene serves both steps: an id of 0 shows the list of series, and any other id the
        // copies of that series.
        if (const int series = params.integer("id"); series != 0)
            addStampPage(series, *broker);
        else
            addSeriesPage();
        if (params.has("showtut"))
            shell.tour.show_tutorial_step();
    }

private:
    std::string title(std::string_view stepKey) const {
        return concat(tr("add_lot_title"), ": ", tr(stepKey));
    }

    void addSeriesPage() {
        addTitle(content, title("add_lot_series"));
        // Adds up the copies by series and keeps the series in order of their ids. Two rows of
        // series 3 with counts 2 and 1 become one entry of 3.
        std::map<int, std::int64_t> totals;
        for (const CopyRow& row : game.collection.rowsAt(Placement::Collection))
            totals[row.series] += row.count;
        if (totals.empty())
            content.addText(tr("nothing_to_list"), italic(25).colored(kFadedInk).within(600),
                            area().center());

        const Rect frame(kCenterX - kRow.width / 2, kListTop, kRow.width,
                         area().height - kListTop - kBottomMargin);
        // The totals are copied into a vector because rows are asked for by index, which a map
        // cannot answer. The function owns that vector, so it can still fill rows after this
        // method has returned.
        content.add<ListView>(frame).setRows(
            {totals.size(), kRow.height},
            [this, rows = std::vector(totals.begin(), totals.end())](Group& row, std::size_t index) {
                fillSeriesRow(row, rows[index].first, rows[index].second);
            });
    }

    // A series that the catalogue lacks still gets its row and count, just without a name.
    void fillSeriesRow(Group& row, int id, std::int64_t copies) {
        if (const Series* const series = game.catalogue.series(id))
            row.addText(game.translation_main.nameOf(*series), serifBold(26).cutTo(400), kSeriesName,
                        Anchor::Left);
        row.addText(concat(tr("stamps_avail"), " ", copies), serif(21).cutTo(180), kCountEnd, Anchor::Right);
        row.addImage("images/arrow", {}, kArrow);
        addRule(row, {kRow.width / 2, kRow.height - 1});
        // Opens this same scene with an id, which leads to the second step.
        row.onTap(clicking(opening(name, {{"id", id}})));
    }

    void addStampPage(int series, Broker& broker) {
        std::vector<CopyRow> copies = game.collection.rowsOfSeries(series);
        // A stampid narrows the page to one stamp; without one, the whole series is offered.
        if (const int stamp = params.integer("stampid"); stamp > 0)
            std::erase_if(copies, [stamp](const CopyRow& row) { return row.stamp != stamp; });
        // An identifier begins with its stamp, so this puts the stamps in order too.
        std::ranges::sort(copies, {}, &CopyRow::stamp_unique_id);
        // Only equal neighbours are dropped, so this needs the sort above: identifiers a, b, a
        // become a, a, b and then a, b.
        copies.erase(std::ranges::unique(copies, {}, &CopyRow::stamp_unique_id).begin(), copies.end());

        // The reload carries the showtut mark, so the page that follows a listing shows the
        // tutorial step and takes the place of this one in the stack.
        ListingForm& form =
            content.add<ListingForm>(shell, ListingForm::Setup{std::move(copies), kListTop, modal, broker,
                                                               opening(name, afterListing(params))});
        // Added to the form and not to the content, so the title slides up with the page when the
        // keypad opens.
        addTitle(form, title("add_lot_stamp"));
    }
};

} // namespace

void addSellScene(Shell& shell, SharedBroker broker) {
    shell.addScene<SellSeriesScreen>("auction_sell_series", broker);
}

} // namespace quimbrell::auction
