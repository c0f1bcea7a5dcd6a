// The lots that the player has bid on, where a bid is raised, a won copy taken and a beaten bid taken back.

#include "auction/screens/table_screen.h"

namespace quimbrell::auction {
namespace {

// The widths add up to 676, the table's own width. The last column holds the buttons and has no
// heading.
constexpr Column kColumns[] = {
    {160, "stamp"}, {140, "auction_ending"}, {100, "current_bid"}, {110, "bid_status"}, {166}};
constexpr TableLayout kLayout{kColumns, 160, 136, "no_own_bids"};
constexpr ButtonLook kRowButton{kSmallButton.picture, kSmallButton.size, serifBold(17)};
// Two buttons share a cell, one 31 above the middle and one 31 below, so their centres lie 62
// apart in a row of 160.
constexpr double kStacking = 31;

class MyBidsScreen : public CollectingScreen {
public:
    MyBidsScreen(Shell& shell, SharedBroker broker)
        : CollectingScreen(shell, std::move(broker), "my_bids", kLayout) {
        addFooter({tr("auction_title"), opening("auction_showroom")}, {tr("refresh"), opening(name)},
                  {tr("my_lots"), opening("auction_player_showroom")});
        // Runs anew whenever the scene opens, which is why refresh simply opens this scene again.
        getMyBids(game, whileHere([this](const Lots& lots) {
                      table.show(lots, std::bind_front(&MyBidsScreen::fillRow, this));
                  }));
    }

private:
    void fillRow(TableRow& row, const Lot& lot) {
        row.addPicture(lot.unique_stamp_id);
        row.addText(1, showCorrectTime(game.translation_main, lot.time_diff));
        row.addFigure(2, lot.max_bid);

        // The lot is copied into the task, since the tap comes long after the row was filled.
        const Task raise =
            clicking([this, lot] { showBidWindow(shell, modal, *broker, lot, opening(name)); });
        // An empty task keeps a button in its place with nothing to do, so rows look alike
        // whatever the state.
        const auto addButtons = [&row](const Task& onRaise, std::string_view takeKey, const Task& onTake) {
            row.addButton(4, kRowButton, "raise", onRaise, -kStacking);
            row.addButton(4, kRowButton, takeKey, onTake, kStacking);
        };
        // For player 7, a winner of 7 means Leading while time_diff is above 0 and Won after it; a
        // winner of 9 means Outbid and then Lost.
        switch (lot.stateFor(game.state.userid)) {
        case BidState::Leading:
            row.addText(3, tr("bid_highest"));
            addButtons(raise, "take_item", {});
            break;
        // The lot still runs, so the player may raise or take the coins back. With 100 paid
        // already, an offer of 120 costs only 20 more.
        case BidState::Outbid:
            row.addText(3, tr("bid_outbid"), kRedInk);
            addButtons(raise, "take_bid", collecting(lot, Claim::Refund));
            break;
        case BidState::Won:
            row.addText(3, tr("auction_won"), kGreenInk);
            row.addButton(4, kRowButton, "take_item", collecting(lot, Claim::WonCopy));
            break;
        case BidState::Lost:
            row.addText(3, tr("auction_lost"));
            addButtons({}, "take_bid", collecting(lot, Claim::Refund));
            break;
        }
    }
};

} // namespace

// Other screens open this one by the same name, so both must change together.
void addMyBidsScene(Shell& shell, SharedBroker broker) {
    shell.addScene<MyBidsScreen>("auction_player_bids", broker);
}

} // namespace quimbrell::auction
