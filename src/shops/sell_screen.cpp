// Selling copies of one series back to the game, within the day's allowance.

#include "shell/controls/list_view.h"
#include "shell/frame/screen.h"
#include "shell/stamps/copy_list_row.h"
#include "shell/windows/window.h"
#include "shops/sale_limit.h"
#include "shops/screens.h"

namespace quimbrell::shops {
namespace {

constexpr int kDefaultSeries = 3;
constexpr double kListTop = 150;
constexpr double kQuestionY = -20;
constexpr double kLimitTextY = -110;
constexpr double kLimitTextHeight = 260;
constexpr Point kLimitCancel{0, 90};
constexpr Point kSellForNothing{0, 200};

/// One copy to sell, or one variant with its count.
struct SaleRow {
    std::string uid;
    const Stamp* stamp;
    std::int64_t count;
    Coins price;
    bool ticked = false;
};

// Lists the copies when built, keeps the ticks in rows_, and sells one copy for each ticked row. A
// sale ends by reopening the screen, so the rows are never adjusted to the new stock.
class SellScreen : public Screen {
public:
    explicit SellScreen(Shell& shell)
        : Screen(shell, {.stack = StackRule::UnlessOnTop, .titleKey = "stamps_sell"}),
          series_(params.empty() ? kDefaultSeries : params.integer("id")), stamp_(params.integer("stampid")) {
        listRows();
        addList();
        addFooter({concat(tr("sell"), "\n", tr("to_system")), [this] { sellTicked(); }},
                  {tr("select_all"), [this] { selectAll(); }},
                  {concat(tr("sell"), "\n", tr("to_auction")),
                   opening("auction_sell_series", {{"id", series_}, {"stampid", stamp_}})});
        if (params.has("showtut"))
            shell.tour.show_tutorial_step();
    }

private:
    void listRows() {
        std::vector<CopyRow> copies = game.collection.rowsOfSeries(series_);
        // With a stampid only that stamp's copies are listed; 0 or less stands for the whole
        // series.
        if (stamp_ > 0)
            std::erase_if(copies, [this](const CopyRow& row) { return row.stamp != stamp_; });
        // The stable sort keeps variants of one stamp in the order the collection gave them.
        std::ranges::stable_sort(copies, {}, &CopyRow::stamp);
        for (const CopyRow& copy : copies) {
            const Stamp* const stamp = game.catalogue.stamp(copy.stamp);
            const auto variant = StampUid::parse(copy.stamp_unique_id);
            if (!stamp || !variant)
                continue;
            // The price of one copy, whatever the row's count.
            const Coins price = stampPrice(stamp->type, *variant);
            // For a single stamp each copy gets its own row: a count of 3 makes three rows of 1 to
            // tick separately. In the whole series it is one row showing 3, whose sale removes a
            // single copy.
            if (stamp_ > 0)
                for (std::int64_t one = 0; one < copy.count; ++one)
                    rows_.push_back({copy.stamp_unique_id, stamp, 1, price});
            else
                rows_.push_back({copy.stamp_unique_id, stamp, copy.count, price});
        }
    }

    void addList() {
        constexpr Size kRow = CopyListRow::kSize;
        const Rect frame(kCenterX - kRow.width / 2, kListTop, kRow.width, footerTop() - kListTop);
        list_ = &content.add<ListView>(frame);
        list_->setRows({rows_.size(), kRow.height}, [this](Group& row, std::size_t index) {
            // The row's tick handler keeps this reference, so rows_ must not grow or shrink once
            // the list is set.
            SaleRow& sale = rows_[index];
            row.add<CopyListRow>(shell, sale.uid, concat(tr("qty"), ": ", sale.count), sale.ticked,
                                 [&sale](bool ticked) { sale.ticked = ticked; });
        });
        if (rows_.empty())
            content.addText(tr("no_stamps_series"), italic(25).colored(kFadedInk).within(600),
                            frame.center());
    }

    void selectAll() {
        // Flips its own flag without looking at ticks made by hand, so the first press ticks every
        // row and the next clears them all.
        allSelected_ = !allSelected_;
        for (SaleRow& row : rows_)
            row.ticked = allSelected_;
        list_->refresh();
    }

    // The pointers lead into rows_ and hold only while it is unchanged.
    std::vector<const SaleRow*> ticked() const {
        std::vector<const SaleRow*> chosen;
        for (const SaleRow& row : rows_)
            if (row.ticked)
                chosen.push_back(&row);
        return chosen;
    }

    void sellTicked() {
        const std::vector<const SaleRow*> chosen = ticked();
        if (chosen.empty())
            return;
        std::vector<Coins> prices;
        for (const SaleRow* row : chosen)
            prices.push_back(row->price);
        Coins sum = 0;
        for (const Coins price : prices)
            sum += price;
        // With 9,500 sold today, two copies at 300 come to 10,100 and lead to the warning. A
        // single copy at 12,000 goes through, as sellLimit() raises the cap for it while the day
        // has room.
        if (paysInFull(prices, game.wallet.today_shopsell()))
            askToSell(chosen, sum);
        else
            warnOfLimit();
    }

    void askToSell(const std::vector<const SaleRow*>& chosen, Coins sum) {
        const std::string what =
            chosen.size() == 1
                ? concat("'", game.translation_main.nameOf(*chosen.back()->stamp), "'")
                : concat(chosen.size(), " ", game.translation_main.stampsWord(std::ssize(chosen)));
        Window& window = modal.add<Window>(shell);
        window.addLines({tr("confirm_sell"), what, concat(tr("for_word"), " ", sum, " ", tr("coins"), "?")},
                        kQuestionY, serifBold(26));
        window.addFootButtons(
            tr("sell"), [this] { sell(1); }, tr("cancel"));
    }

    void warnOfLimit() {
        Window& window = modal.add<Window>(shell, kTallWindow);
        window.addParagraph(tr("limit_oversell_2"), kLimitTextY, kLimitTextHeight, serifBold(25).within(440));
        window.addButton(tr("cancel"), kLimitCancel);
        // Giving the copies away is the way past the limit: sell(0) removes them and adds nothing
        // to today's total.
        window.addButton(
            concat(tr("sell"), " ", tr("for_word"), " 0 ", tr("coins")), kSellForNothing, [this] { sell(0); },
            kWideRedButton);
    }

    /// Pays `factor` times the price, for the copies that are really there to remove.
    void sell(Coins factor) {
        Coins paid = 0;
        for (const SaleRow* row : ticked()) {
            // Raised once for each ticked row, whether or not a copy is found to remove.
            game.version.incr_version();
            // A copy that is no longer there counts as 0 removed and isn't paid.
            paid += game.collection.removeStamp(row->uid, 1) * row->price * factor;
        }
        game.wallet.set_balance(game.wallet.get_balance() + paid);
        game.wallet.set_today_shopsell(game.wallet.today_shopsell() + paid);
        updateBar();
        game.sounds.play(Sound::coins);
        // The parameters carry the same series and stamp over, and showtut makes the new screen
        // call the tour's next step.
        Params again{{"id", series_}, {"showtut", 1}};
        if (stamp_ > 0)
            again.set("stampid", stamp_);
        reopen(again);
    }

    const int series_;
    const int stamp_;
    std::vector<SaleRow> rows_;
    ListView* list_ = nullptr;
    bool allSelected_ = false;
};

} // namespace

void addSellScene(Shell& shell) {
    shell.addScene<SellScreen>("sell");
}

} // namespace quimbrell::shops
