/*
 * Asks the player about an exchange, sends it and acts on the outcome. Confirming checks the
 * copies again, marks the desk as pending and only then sends the request. The pending flag
 * belongs to the desk and not to a window, so a window opened while a request is under way starts
 * with its confirm button disabled.
 */
#include "collection/detail/exchange_desk.h"

namespace quimbrell::collection {
namespace {

constexpr TextStyle kQuestion = serifBold(35).wrapped(400);
constexpr double kQuestionY = -54;
constexpr double kQuestionHeight = 180;
constexpr Point kRule{0, 48};
constexpr Point kConfirm{-110, 101};
constexpr Point kCancel{110, 101};

} // namespace

void ExchangeDesk::offer(const Exchange& exchange) {
    Window& window = openWindow("exchange", exchange.threshold,
                                exchange.finish == kPlain ? "foil_exchange_ask" : "foil_exchange_ask2");
    confirm_ =
        window.add<Button>(shell, kButton, tr("confirm"), kConfirm, [this, exchange] { confirm(exchange); });
    confirm_->setEnabled(!pending_);
    window.addButton(tr("cancel"), kCancel);
    window.silent();
}

void ExchangeDesk::showShortage(const Exchange& exchange) {
    openWindow("you_have_no", exchange.threshold, "foil_exchange_miss")
        .addFootButton(tr("continue"))
        .silent();
}

Window& ExchangeDesk::openWindow(std::string_view openingKey, int copies, std::string_view closingKey) {
    Window& window = add<Window>(shell);
    window.addParagraph(concat(tr(openingKey), " ", copies, " ", tr(closingKey)), kQuestionY, kQuestionHeight,
                        kQuestion);
    addRule(window, kRule, 440);
    return window;
}

// The copies may have changed since the window opened, so they are counted again; with too few,
// nothing is sent and the button stays usable.
void ExchangeDesk::confirm(const Exchange& exchange) {
    if (!canAfford(game, exchange))
        return;
    setPending(true);
    requestExchange(game, exchange, whileHere([this](ExchangeOutcome outcome) { answered(outcome); }));
}

// An unanswered request matches no branch: the window stays, with its confirm button disabled.
void ExchangeDesk::answered(ExchangeOutcome outcome) {
    if (outcome == ExchangeOutcome::Made)
        made_();
    else if (outcome == ExchangeOutcome::Refused)
        setPending(false);
    else if (outcome == ExchangeOutcome::Void)
        clear();
}

void ExchangeDesk::setPending(bool pending) {
    pending_ = pending;
    // Before the first offer there is no button, so the reference is tested first.
    if (confirm_)
        confirm_->setEnabled(!pending);
}

} // namespace quimbrell::collection
