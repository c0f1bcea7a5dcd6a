// The share market: one share at a time bought from and sold to the family's exchange.

#include "engine/display/scroll_view.h"
#include "shell/frame/screen.h"
#include "shell/windows/window.h"
#include "shops/screens.h"
#include "shops/shares.h"

namespace quimbrell::shops {
namespace {

constexpr double kListTop = 80;
constexpr double kListWidth = 676;
// Taken off the area's height to get the list's height. As the list starts at 80, its frame ends
// 70 short of that height, so this and kListTop have to be changed together.
constexpr double kListRoom = 150;
constexpr double kTitleY = 60;
constexpr double kFirstRowTop = 120;
// The step from one row's top to the next, so rows start at 120, 300, 480 and so on. The band
// behind a row is inset by 6 at its top and bottom, which leaves a gap of 12 between neighbours.
constexpr double kRowHeight = 180;
constexpr double kBandInset = 6;
constexpr Size kSharePicture{126, 101};
constexpr double kPictureSide = 140;
constexpr Point kPicture{80, 62};
constexpr Point kCoin{45, 140};
constexpr Size kCoinSize{47, 39};
constexpr Point kPrice{74, 140};
constexpr double kColumnLine = 170;
constexpr Point kName{190, 34};
constexpr double kNameWidth = 330;
constexpr Point kChangeEnd{650, 34};
constexpr Point kSell{290, 96};
constexpr Point kBuy{510, 96};
// A row's button, a little wider than a table's to hold its icon; inside it, from its centre, the icon and
// the label beside it.
constexpr ButtonLook kTradeButton{kSmallButton.picture, {166, 50}, kSmallButton.label};
constexpr Point kTradeIcon{-56, -1};
constexpr Size kTradeIconBox{24, 24};
constexpr Point kTradeLabel{14, -2};
constexpr double kTradeLabelWidth = 104;
constexpr Point kLeft{400, 150};
// The share pictures are numbered from 1 to this, and addRow starts again at 1 after the last.
constexpr int kSharePictures = 10;

constexpr Color kRise{104, 141, 25};
constexpr Color kFall{154, 92, 75};
constexpr double kDisabledAlpha = 0.5;
constexpr double kWaitingAlpha = 0.5;
constexpr Point kConfirmAt{-110, 101};
constexpr Point kCancelAt{110, 101};

class ShareMarketScreen : public Screen {
public:
    explicit ShareMarketScreen(Shell& shell) : Screen(shell, {.stack = StackRule::Always}) {
        const Rect frame(kCenterX - kListWidth / 2, kListTop, kListWidth, area().height - kListRoom);
        list_ = &content.add<ScrollView>(frame);
        addTitle(list_->content(), tr("auction"), {kListWidth / 2, kTitleY});
        // Asked for last, because the callback fills list_. Until it runs the list holds its title
        // alone, and it stays so when the reply has an empty body, since getAllShares then calls
        // nothing.
        getAllShares(game, whileHere([this](const Shares& shares) { showAuctionList(shares); }));
    }

private:
    // No value means a reply that could not be read, and the title is left standing alone. A list
    // that was read but holds no shares still gets its extent set, to 140.
    void showAuctionList(const Shares& shares) {
        if (!shares)
            return;
        for (std::size_t i = 0; i < shares->size(); ++i)
            addRow(shares->at(i), kFirstRowTop + kRowHeight * i);
        // The scrolled height follows the number of rows, with 20 to spare below the last: three
        // shares give 120 + 540 + 20 = 680.
        list_->setExtent(kFirstRowTop + kRowHeight * shares->size() + 20);
    }

    void addRow(const Share& share, double top) {
        Group& row = list_->content().addGroup({0, top});
        row.addRect(Rect(0, kBandInset, kListWidth, kRowHeight - 2 * kBandInset),
                    {.fill = {255, 250, 236, 150}, .radius = 10});
        // Positions count from 1, so one is taken off before the remainder and put back after it:
        // position 10 shows picture 10, and position 11 shows picture 1 again.
        const int picture = (share.position - 1) % kSharePictures + 1;
        row.addImage(concat("images/share", picture), kSharePicture, kPicture)
            .fit({kPictureSide, kPictureSide});
        row.addImage("images/pochtampt-coins", kCoinSize, kCoin);
        row.addText(toText(share.price), serifBold(24).cutTo(90), kPrice, Anchor::Left);
        row.addLine({kColumnLine, 20}, {kColumnLine, kRowHeight - 20}, kFadedInk, 1);

        // Dereferenced below without a test, which holds because readShares drops each share whose
        // stamp the catalogue lacks. A list from another source would need the same filter.
        const Stamp* const stamp = game.catalogue.stamp(share.stamp);
        row.addText(game.translation_main.nameOf(*stamp), serifBold(26).cutTo(kNameWidth), kName,
                    Anchor::Left);
        // A change of 0 counts as risen, so it gets the plus sign and the rising colour too.
        const std::string change = share.risen ? concat("+", share.change) : share.change;
        const Text& shown = row.addText(change, serifBold(24).colored(share.risen ? kRise : kFall).cutTo(100),
                                        kChangeEnd, Anchor::Right);
        // Placed from the measured left edge of the text, since the text is anchored at its right
        // end and its start moves with its length. One picture serves both directions by being
        // turned and tinted.
        row.addImage("images/arrow", {20, 20}, shown.bounds().point(Anchor::Left) - Point(18, 0))
            .setRotation(share.risen ? -90 : 90)
            .setTint(share.risen ? kRise : kFall);

        // The handlers copy the share, because the list is only lent to this screen for the length
        // of the callback and a tap comes later. Whether a button is enabled is settled once, as
        // the row is built; the trade itself checks again and may still answer Lacking.
        addTradeButton(row, kSell, "SELL", "images/arrow-top-right", canSell(game, share),
                       [this, share] { askToTrade(share, false); });
        addTradeButton(row, kBuy, "BUY", "images/basket", share.qty > 0,
                       [this, share] { askToTrade(share, true); });
        row.addText(sharesLeft(game.translation_main, share.qty), serif(21).cutTo(400), kLeft);
    }

    void addTradeButton(Group& row, Point at, std::string_view key, const char* icon, bool enabled,
                        Task action) {
        // Built with an empty label, because the icon and the text are added by hand beside each
        // other.
        Button& button = row.add<Button>(shell, kTradeButton, "", at, std::move(action));
        button.addImage(icon, {}, kTradeIcon).fit(kTradeIconBox);
        button.addText(tr(key), kTradeButton.label.embossed().cutTo(kTradeLabelWidth), kTradeLabel);
        button.silent().keepingTouches();
        if (!enabled)
            button.setEnabled(false).setAlpha(kDisabledAlpha);
    }

    // Nothing is sent or held yet: the trade starts only from the gold button's handler.
    void askToTrade(const Share& share, bool buying) {
        Window& window = modal.add<Window>(shell);
        window.addLine(concat(tr(buying ? "buy_share" : "sell_share"), " ", share.price, " ", tr("coins")),
                       -40, serifBold(26));
        addRule(window, {0, 20}, kShortWindow.size.width - 80);
        // The handler needs the very button that it is given to, which exists only once add has
        // returned. Both sides therefore share this holder, empty when the handler is made and
        // filled by the assignment; a holder copied by value would stay empty in the handler.
        const auto confirm = std::make_shared<NodeRef<Button>>();
        *confirm = window.add<Button>(shell, kGoldButton, tr(buying ? "buy" : "sell"), kConfirmAt,
                                      [this, share, buying, confirm] {
                                          if (Button* const button = confirm->get())
                                              confirmed(share, buying, *button);
                                      });
        window.add<Button>(shell, kButton, tr("cancel"), kCancelAt, [this] { modal.clear(); });
    }

    // With Sent, the outcome comes later through done. With Lacking, no request went out and done
    // is never called, so the message has to be shown here.
    void confirmed(const Share& share, bool buying, Button& confirm) {
        const auto done = whileHere([this](const std::string& key) { showResult(key); });
        const TradeStart start = buying ? buyShare(game, share, done) : sellShare(game, share, done);
        if (start == TradeStart::Lacking) {
            // Cleared before the notice is added, because the notice goes into the same layer. The
            // confirm button belonged to the cleared window, so the return below must come before
            // anything touches it.
            modal.clear();
            showNotice(shell, modal, tr(buying ? "not_enough_money" : "unknown_error"), {}, tr("ok"));
            return;
        }
        // The window stays up while the request is in flight, and a second tap must not start a
        // second trade.
        confirm.setEnabled(false).setAlpha(kWaitingAlpha);
    }

    // Ends a trade that was sent, whether it succeeded or failed; the key alone tells which. The
    // bar is refreshed first, since a settled trade has changed the balance.
    void showResult(const std::string& key) {
        updateBar();
        Window& window = modal.add<Window>(shell);
        window.addParagraph(tr(key), -30, 160);
        window.addFootButton(tr("ok"), opening("menu"));
    }

    ScrollView* list_ = nullptr;
};

} // namespace

void addShareMarketScene(Shell& shell) {
    shell.addScene<ShareMarketScreen>("stock_market");
}

} // namespace quimbrell::shops
