// One stamp as a large card, from which it is sold, sent, exchanged, shared or looked for at auction.
#include "collection/detail/exchange_desk.h"
#include "collection/detail/stamp_card.h"
#include "collection/screens.h"
#include "collection/sharing/share_row.h"
#include "core/storage/auto_sell.h"
#include "shell/controls/input_field.h"
#include "shell/frame/screen.h"

namespace quimbrell::collection {
namespace {

constexpr int kTourStep = 10;

/// Up to this height an upright card leaves no room for the share buttons below it.
constexpr double kShortScreen = 1024;
constexpr double kShareColumnX = 104;
constexpr double kShareRowRoom = 112;
constexpr double kShareRowBelowCard = 72;

constexpr double kWishAboveEdge = 95;
constexpr Size kSignButton{340, 64};
constexpr TextStyle kWishStyle = italic(24);

// The constructor builds the page from the card outwards: the card sets the frame that the wish
// field and the padlock are placed on, and its lower end places the share row. Without a stamp in
// the catalogue the card stands alone.
class StampInfoScreen : public Screen {
public:
    explicit StampInfoScreen(Shell& shell)
        : Screen(shell, {}), uid_(params.text("stampID", kDefaultCopy).substr(0, StampUid::kDigits)),
          stamp_(game.catalogue.stampOf(uid_)) {
        // The return keeps the methods below free to read stamp_ without a check, since they run
        // only after it.
        if (!stamp_) {
            content.add<StampCard>(shell, CardContents{.uid = uid_, .bottom = footerTop()});
            return;
        }
        const bool owned = refreshCount(game, stamp_->id).copies() > 0;
        // An upright card on a low screen has its share buttons in a column at the side, so it may
        // reach to 6 above the footer. Otherwise 112 stay free below it for the row.
        const bool sharesBeside = !stamp_->landscape() && area().height <= kShortScreen;
        StampCard& card = content.add<StampCard>(
            shell, CardContents{uid_, footerTop() - (sharesBeside ? 6 : kShareRowRoom), true});
        // This comes before addShareRow, which hands out a function that reads wish_.
        addWishField(card);
        addAutoSellSwitch(card);
        const Button& sell = addButtons(owned);
        addShareRow(card, sharesBeside, owned);

        if (game.state.tutorial_active_step == kTourStep)
            shell.tour.show_tutorial_step(sell.stageBounds());
    }

private:
    void addWishField(StampCard& card) {
        const Point at = card.frame().point(Anchor::Bottom) - Point(0, kWishAboveEdge);
        Group& invitation = card.paper().addGroup(at);
        invitation.addImage("images/sign-button", kSignButton);
        invitation.addText(tr("sign_card"), kWishStyle.colored(kFadedInk).within(250), {22, -2});

        const Size room{stamp_->landscape() ? 520 : 340, 80};
        wish_ = &card.paper().add<TextField>(Rect::around(at, room), kWishStyle);
        // The place and the room are copied because they end with this method, while the handler
        // runs later. Testing the invitation first keeps the rule from being drawn again when
        // editing begins a second time.
        wish_->onEditingBegan([&invitation, &card, at, room] {
            if (invitation.visible())
                addRule(card.paper(), at + Point(0, 22), room.width);
            invitation.setVisible(false);
        });
    }

    // The switch goes by the stamp's id, so it does not tell one copy of the stamp from another.
    // Reopening the scene after a tap renews both the padlock's picture and the `listed` value
    // that its handler has captured.
    void addAutoSellSwitch(StampCard& card) {
        const bool listed = autoSellStamps(game.settings).contains(stamp_->id);
        const Point corner = card.frame().point(Anchor::BottomRight);
        addCorner(card.paper(), Anchor::BottomRight, corner + Point(8, 8), 180);
        addPadlock(card.paper(), listed, corner - Point(12, 10)).onTap([this, listed] {
            setAutoSell(game.settings, stamp_->id, !listed);
            reopen(params);
        });
    }

    void addShareRow(StampCard& card, bool beside, bool enabled) {
        // The wish is read when the order is asked for, not here, so the order carries what the
        // player has typed by then.
        const ShareSource source{[this] {
                                     return CardOrder{stamp_->id, uid_, wish_->text()};
                                 },
                                 opening(name, {{"stampID", uid_}, {"page", 1}})};
        // The row lies halfway to the footer, but at most 72 below the card. A gap of 112 puts it
        // at 56, while a gap of 200 puts it at 72 instead of 100.
        const double below = std::min(kShareRowBelowCard, (footerTop() - card.bottom()) / 2);
        const Point middle = beside ? Point(kShareColumnX, card.paper().bounds().center().y)
                                    : Point(kCenterX, card.bottom() + below);
        controls.add<ShareRow>(shell, source, controls, modal).layOut(middle, beside, enabled);
    }

    /// Returns the one that sells.
    Button& addButtons(bool owned) {
        // The inner function copies the scene and its parameters, which are gone by the time the
        // button is tapped. The count is refreshed before the other scene opens.
        const auto leavingFor = [this](const char* scene, const Params& with) -> Task {
            return [=, this] {
                refreshCount(game, stamp_->id);
                open(scene, with);
            };
        };
        // The mythical exchange goes first when the player can pay for it. When neither can be
        // paid, the foil one is left, and its shortage is what the desk then shows.
        const Exchange exchange =
            canAfford(game, mythicalExchange(*stamp_)) ? mythicalExchange(*stamp_) : foilExchange(*stamp_);
        const bool affordable = canAfford(game, exchange);

        ExchangeDesk& desk = modal.add<ExchangeDesk>(shell, [this] { leave(); });
        const FooterButton exchanging{tr("foil_exchange"), [=, &desk] {
                                          affordable ? desk.offer(exchange) : desk.showShortage(exchange);
                                      }};
        const Params lots{{"id", stamp_->id}, {"foil", 0}, {"stampel", 0}, {"unique_stamp_id", uid_}};
        const FooterButton buying{tr("auction_buy"), opening("auction_stamp_info", lots)};

        const auto buttons =
            addFooter({tr("sell"), leavingFor("sell", {{"id", stamp_->series}, {"stampid", stamp_->id}})},
                      {tr("send_on"), leavingFor("post_new_message", {})}, owned ? exchanging : buying);
        // Only the look changes: the dimmed button keeps its task, which shows the shortage.
        if (owned && !affordable)
            buttons.back()->setAlpha(kDimmed);
        return *buttons.front();
    }

    // With no scene to go back to, this one is opened again with the same parameters.
    void leave() { game.navigation.canGoBack() ? shell.back() : reopen(params); }

    // It must stay declared before stamp_, which is initialised from it.
    const std::string uid_;
    const Stamp* const stamp_;
    TextField* wish_ = nullptr;
};

} // namespace

void addStampInfoScene(Shell& shell) {
    shell.addScene<StampInfoScreen>("stamp_info");
}

} // namespace quimbrell::collection
