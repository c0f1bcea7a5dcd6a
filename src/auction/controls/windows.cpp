/*
 * Asks the player to confirm a bid or a purchase and carries the answer to the broker. Confirming
 * starts the request and leaves the question open but dimmed; a lack of coins replaces it with a
 * notice, and a reply that the player was outbid clears the layer, shows a short notice and then
 * reloads. A lot whose stamp the catalogue lacks leads to the offer of the store's page instead.
 */
#include "auction/controls/windows.h"

#include "core/links.h"

namespace quimbrell::auction {
namespace {

constexpr double kLinesY = -44;
constexpr Point kConfirmAt{-110, 101};
constexpr Point kCancelAt{110, 101};
constexpr double kWaitingAlpha = 0.3;

constexpr WindowLook kOutbidWindow{kShortWindow.picture,
                                   {kShortWindow.size.width * 0.7, kShortWindow.size.height * 0.3}};
constexpr Millis kOutbidTime = 1500ms;

// The sum comes from offer(), so the question names what the bid itself will name. A purchase
// gives two lines and a bid three.
std::vector<std::string> bidQuestion(const Game& game, const Lot& lot) {
    const Texts& texts = game.translation_main;
    const auto asking = [&](std::string_view key) {
        return concat(texts[key], " ", lot.offer(), " ", texts["coins"]);
    };
    const std::string name = stampNameOf(game, lot.unique_stamp_id);
    if (lot.isBuyNow())
        return {asking("buy_stamp_for"), name};
    return {asking(lot.hasWinner() ? "raise_bid" : "place_bid"), texts["on_stamp"], name};
}

// Clearing the layer takes the waiting question away first, so the notice stands there alone until
// the reload 1500 ms later.
void showOutbid(Shell& shell, Group& layer, const Node::Task& reload) {
    layer.clear();
    Window& notice = layer.add<Window>(shell, kOutbidWindow);
    notice.addLine(notice.tr("event_outbid"), 0, serifBold(22));
    notice.after(kOutbidTime, reload);
}

} // namespace

// The action receives the window itself and nothing here closes it on agreement, so `confirmed`
// decides whether it waits or goes.
ConfirmWindow::ConfirmWindow(Shell& shell, const std::vector<std::string>& lines, std::string_view confirmKey,
                             std::function<void(ConfirmWindow&)> confirmed)
    : Window(shell) {
    addLines(lines, kLinesY, serifBold(26));
    confirm_ = &add<Button>(shell, kGoldButton, tr(confirmKey), kConfirmAt,
                            [this, confirmed = std::move(confirmed)] { confirmed(*this); });
    addButton(tr("cancel"), kCancelAt);
}

// Cancel is left alone, so the player can still leave while a request is in flight.
void ConfirmWindow::setWaiting(bool waiting) {
    confirm_->setEnabled(!waiting).setAlpha(waiting ? kWaitingAlpha : 1);
}

std::string stampNameOf(const Game& game, const std::string& uid) {
    const Stamp* const stamp = game.catalogue.stampOf(uid);
    return stamp ? game.translation_main.nameOf(*stamp) : "";
}

void updateGame(Shell& shell, Group& layer) {
    const Texts& texts = shell.game.translation_main;
    showQuestion(shell, layer,
                 {.lines = {texts["stamps_update1"], texts["stamps_update2"]},
                  .agree = texts["update"],
                  .onAgree = [&game = shell.game] { openStorePage(game); },
                  .refuse = texts["cancel"]});
}

void showBidWindow(Shell& shell, Group& layer, Broker& broker, const Lot& lot, const Node::Task& reload) {
    // The collection could not take such a copy in, so it would be paid for and lost.
    if (!shell.game.catalogue.stampOf(lot.unique_stamp_id))
        return updateGame(shell, layer);

    // The lot and the reload are copied because the tap comes after this function has returned.
    // The shell, the layer and the broker are held by reference and must outlive the window.
    const auto confirmed_sell = [&shell, &layer, &broker, lot, reload](ConfirmWindow& window) {
        // Tied to the layer and not to the window, since the notice has a place even after the
        // question was cancelled.
        const auto outbid = layer.whileHere([&shell, &layer, reload] { showOutbid(shell, layer, reload); });
        const Broker::Start start = broker.setBid(lot, reload, outbid);
        // While a request about this lot is in flight, this window waits for it too.
        window.setWaiting(start != Broker::Start::Lacking);
        if (start == Broker::Start::Lacking) {
            window.remove();
            showNotice(shell, layer, window.tr("not_enough_money"), {}, window.tr("ok"));
        }
    };
    layer.add<ConfirmWindow>(shell, bidQuestion(shell.game, lot), lot.isBuyNow() ? "rebuy" : "place",
                             confirmed_sell);
}

} // namespace quimbrell::auction
