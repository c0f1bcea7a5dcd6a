/*
 * Lets the player choose a series and then a copy from it, using two panes side by side in the
 * clipped frame of the list window. The series pane is filled once, on construction; the pane of
 * copies is built anew for each series tapped. Going forward or back only slides the group that
 * holds both. The same offer filter decides which series are listed and which copies appear.
 */
#include "shell/windows/copy_picker.h"

#include "shell/stamps/stamp_view.h"

namespace quimbrell {
namespace {

constexpr double kSeriesRow = 72;
constexpr double kCopyRow = 120;
// The list is 440 wide, so 160 units separate the panes. Shifting both by -600 brings the copies
// to 0 and takes the series out of the frame.
constexpr double kCopyPaneX = 600;
constexpr Millis kSlide = 200ms;
constexpr Size kChevron{15, 28};
constexpr double kFactsLeft = 130;
constexpr double kFactsWidth = 300;

} // namespace

CopyPicker::CopyPicker(Shell& shell, PickerOffer offer, Listener picked, Task cancelled)
    : ListWindow(shell, shell.game.translation_main["add_lot_series"] + ":", std::move(cancelled)),
      offer_(std::move(offer)), picked_(std::move(picked)) {
    listSeries();
}

void CopyPicker::listSeries() {
    // A set, because several rows of the collection may belong to one series.
    std::set<int> held;
    for (const CopyRow& row : game.collection.rowsAt(Placement::Collection))
        if (offer_.listsEverySeries || offers(row))
            held.insert(row.series);
    std::vector<const Series*> listed;
    // Walking the catalogue drops any held series it does not know. The pointers kept here need
    // the catalogue's series to stay where they are.
    for (const Series& series : game.catalogue.allSeries())
        if (held.contains(series.id))
            listed.push_back(&series);
    // Series with equal names keep their catalogue order.
    std::ranges::stable_sort(listed, {}, &Series::name);
    if (listed.empty())
        list().content().addText(tr("no_stamps_to_pick"), serif(24).wrapped(400),
                                 {kListSize.width / 2, 2 * kSeriesRow});

    // The builder holds its own copy of the vector, since rows may be built after this function
    // has returned.
    list().setRows({listed.size(), kSeriesRow}, [this, listed](Group& row, std::size_t index) {
        addTextRow(row, game.translation_main.nameOf(*listed[index]));
        row.addImage("images/arrow", kChevron, {kListSize.width - 20, kSeriesRow / 2});
        row.onTap([this, series = listed[index]->id] { listCopies(series); });
    });
}

void CopyPicker::listCopies(int series) {
    std::vector<CopyRow> rows = game.collection.rowsOfSeries(series);
    // Needed again here, because a series is listed as soon as one of its rows is offered, or with
    // none at all under listsEverySeries.
    std::erase_if(rows, [this](const CopyRow& row) { return !offers(row); });

    // Going back only slides the panes, so the pane of the previous series is still there and must
    // go before another takes its place.
    copyPane_.remove();
    ListView& pane = panes().add<ListView>(Rect(kCopyPaneX, 0, kListSize.width, kListSize.height));
    copyPane_ = pane;
    addBackRow(pane.content());
    if (rows.empty())
        pane.content().addText(tr("no_stamps_series"), serif(24).wrapped(400),
                               {kListSize.width / 2, 2 * kSeriesRow});
    // The last figure leaves room above the copies for the back row, which is 72 high.
    pane.setRows({rows.size(), kCopyRow, kSeriesRow},
                 [this, rows](Group& row, std::size_t index) { addCopyRow(row, rows[index]); });
    slideTo(-kCopyPaneX, "add_lot_stamp");
}

void CopyPicker::addBackRow(Group& content) {
    Group& row = content.addGroup();
    row.setBounds({0, 0, kListSize.width, kSeriesRow});
    row.addImage("images/arrow", kChevron, {22, kSeriesRow / 2}).setScale(-1, 1);
    addTextRow(row, tr("back"), 30);
    row.onTap(clicking([this] { slideTo(0, "add_lot_series"); }));
}

void CopyPicker::addCopyRow(Group& row, const CopyRow& copies) {
    const StampView& copy =
        addCopy(game, row, copies.stamp_unique_id, {62, kCopyRow / 2}, {100, 100}, kSmallPicture);
    // Copies of this series are labelled very rare whatever type the stamp itself carries.
    const int rarity = copies.series == kRareSeries ? kVeryRare : copy.stamptype;
    const TextStyle fact = serif(20).cutTo(kFactsWidth);
    row.addText(copy.stampname, serifBold(23).cutTo(kFactsWidth), {kFactsLeft, 29}, Anchor::Left);
    row.addText(rarityText(game.translation_main, rarity), fact.colored(rarityInk(rarity)), {kFactsLeft, 61},
                Anchor::Left);
    row.addText(concat(tr("quantity"), ": ", copies.count), fact, {kFactsLeft, 89}, Anchor::Left);
    addRule(row, {kListSize.width / 2, kCopyRow - 1}, kListSize.width).setAlpha(kDimmed);
    row.onTap(clicking([this, copies] {
        remove();
        picked_(copies);
    }));
}

void CopyPicker::slideTo(double x, std::string_view titleKey) {
    setTitle(tr(titleKey) + ":");
    // A tap during a slide would otherwise leave two transitions pulling the panes to different
    // places.
    panes().cancelTransitions();
    panes().transition(kSlide, {.x = x, .easing = easing::outQuad});
}

} // namespace quimbrell
