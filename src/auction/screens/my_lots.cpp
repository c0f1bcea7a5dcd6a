// The lots that the player has put up, where a price is collected and an unsold copy is taken back.

#include "auction/screens/table_screen.h"

namespace quimbrell::auction {
namespace {

// The widths add up to 676, the table's own width. The third column also holds the withdraw
// button, the fourth the price or the button that collects.
constexpr Column kColumns[] = {{160, "stamp"}, {140, "bids_amount"}, {188, "auction_ending"}, {188, "price"}};
constexpr TableLayout kLayout{kColumns, 150, 136, "no_own_lots"};
constexpr ButtonLook kWithdrawButton{kSmallButton.picture, {150, 30}, serifBold(16)};
constexpr double kWithdrawAlpha = 0.7;
constexpr ButtonLook kTakeMoneyButton{kWideGreenButton.picture, {170, 40}, serifBold(18)};
constexpr ButtonLook kTakeBackButton{kWideRedButton.picture, {170, 40}, serifBold(18)};
constexpr double kStacking = 20;

class MyLotsScreen : public CollectingScreen {
public:
    MyLotsScreen(Shell& shell, SharedBroker broker)
        : CollectingScreen(shell, std::move(broker), "my_lots", kLayout) {
        // Only the first button is needed afterwards, as the place that the tutorial step points
        // at.
        const auto [addItem, middle, right] =
            addFooter({tr("add_item"), opening("auction_sell_series")}, {tr("refresh"), opening(name)},
                      {tr("my_bids"), opening("auction_player_bids")});
        getMyLots(game, whileHere([this](const Lots& lots) {
                      table.show(lots, std::bind_front(&MyLotsScreen::fillRow, this));
                  }));
        shell.tour.show_tutorial_step(addItem->stageBounds());
    }

private:
    // Whether the lot still runs is asked first, because a winner on a running auction is only the
    // highest bidder so far. After the end, a winner means coins to collect and no winner means a
    // copy to take back.
    void fillRow(TableRow& row, const Lot& lot) {
        row.addPicture(lot.unique_stamp_id);
        row.addFigure(1, lot.bids_amount);
        if (lot.isRunning()) {
            fillRunning(row, lot);
        } else if (lot.hasWinner()) {
            row.addText(2, tr("sold"), kGreenInk);
            row.addButton(3, kTakeMoneyButton, "take_money", collecting(lot, Claim::Proceeds));
        } else {
            row.addText(2, tr("not_sold"), kRedInk);
            row.addButton(3, kTakeBackButton, "take_item", collecting(lot, Claim::UnsoldCopy));
        }
    }

    void fillRunning(TableRow& row, const Lot& lot) {
        // Only a buy-now lot that nobody has bought can be withdrawn here; an auction cannot, even
        // without bids. The time then moves 20 up to make room for the button 20 below the middle.
        const bool withdrawable = lot.isBuyNow() && !lot.hasWinner();
        row.addText(2, showCorrectTime(game.translation_main, lot.time_diff), kInk,
                    withdrawable ? -kStacking : 0);
        if (withdrawable)
            row.addButton(2, kWithdrawButton, "remove_lot", clicking([this, lot] { showOverlay(lot); }),
                          kStacking)
                .setAlpha(kWithdrawAlpha);
        // Green marks a fixed price or a bid already made, red a starting price that nobody has
        // met. An auction at 100 without a winner shows a red 100.
        row.addFigure(3, lot.price(), lot.isBuyNow() || lot.hasWinner() ? kGreenInk : kRedInk);
    }

    // The copy is checked before the question is built, as stampNameOf would give an empty line
    // for one that the catalogue lacks. Nothing is withdrawn until the player agrees, and the lot
    // is copied to last until then.
    void showOverlay(const Lot& lot) {
        if (!checkCopyIsKnown(lot))
            return;
        const std::vector lines{tr("remove_stamp_from_auction"), stampNameOf(game, lot.unique_stamp_id)};
        modal.add<ConfirmWindow>(shell, lines, "remove",
                                 [this, lot](ConfirmWindow&) { collect(lot, Claim::Withdrawal); });
    }
};

} // namespace

// The sell page's notice and the bids screen's footer open this scene by name, so the name must
// stay the same in all of them.
void addMyLotsScene(Shell& shell, SharedBroker broker) {
    shell.addScene<MyLotsScreen>("auction_player_showroom", broker);
}

} // namespace quimbrell::auction
