/*
 * Builds the frame that lot lists share, a scrolling table above the footer, and limits how coins
 * and copies are collected. Title and switches are placed in the table's own content, which is why
 * they scroll with the rows. For collecting, a row's task first checks that the copy is known,
 * then sends the claim through the broker. A flag on the screen object, set once a claim was sent,
 * turns further ones away.
 */
#include "auction/screens/table_screen.h"

namespace quimbrell::auction {
namespace {

constexpr double kTableTop = 80;
constexpr Point kTitle{kTableWidth / 2, 38};
constexpr double kSwitchTextSize = 22;

} // namespace

// The table reaches from y 80 down to the footer's top. It has to exist before the title, which
// goes into its content.
TableScreen::TableScreen(Shell& shell, std::string_view titleKey, const TableLayout& layout)
    : Screen(shell, {.stack = StackRule::UnlessOnTop}),
      table(content.add<Table>(
          shell, Rect(kCenterX - kTableWidth / 2, kTableTop, kTableWidth, footerTop() - kTableTop), layout)) {
    if (!titleKey.empty())
        addTitle(table.content(), tr(titleKey), kTitle);
}

Switcher& TableScreen::addSwitch(std::initializer_list<std::string_view> labelKeys, double y, int initial,
                                 Switcher::Listener selected) {
    std::vector<std::string> labels;
    for (const std::string_view key : labelKeys)
        labels.push_back(tr(key));
    Switcher& control = newSwitcher(labels, table.content(), std::move(selected), initial, kSwitchTextSize);
    control.setPosition({kTableWidth / 2, y});
    return control;
}

// Refresh passes the present parameters on, so the same stamp or variant is listed again.
void TableScreen::addStampFooter() {
    addFooter({tr("rates"), opening("auction_player_bids")}, {tr("refresh"), opening(name, params)},
              {tr("my_lots"), opening("auction_player_showroom")});
}

Params TableScreen::stampInfoParams(const Variant& variant, const std::string& uid) {
    return {{"id", variant.stamp},
            {"foil", variant.foil},
            {"stampel", variant.stampel},
            {"unique_stamp_id", uid}};
}

CollectingScreen::CollectingScreen(Shell& shell, SharedBroker broker, std::string_view titleKey,
                                   const TableLayout& layout)
    : TableScreen(shell, titleKey, layout), broker(std::move(broker)) {}

// The flag is set only when the broker reports the claim as sent. After any other start it stays
// false, and the player can try again on the same visit.
bool CollectingScreen::collect(const Lot& lot, Claim claim) {
    if (claimSent_)
        return false;
    claimSent_ = broker->collect(lot, claim, opening(name)) == Broker::Start::Sent;
    return claimSent_;
}

// Proceeds and refunds are coins and skip the catalogue check. For copies the check runs first, so
// a claim does not go out for a stamp that this catalogue lacks. Sounds follow only a sent claim;
// for proceeds both the coins and the click are played.
Node::Task CollectingScreen::collecting(const Lot& lot, Claim claim) {
    return [this, lot, claim] {
        const bool isCopy = claim != Claim::Proceeds && claim != Claim::Refund;
        if ((isCopy && !checkCopyIsKnown(lot)) || !collect(lot, claim))
            return;
        if (claim == Claim::Proceeds)
            game.sounds.play(Sound::coins);
        game.sounds.play(Sound::click);
    };
}

bool CollectingScreen::checkCopyIsKnown(const Lot& lot) {
    const bool known = game.catalogue.stampOf(lot.unique_stamp_id) != nullptr;
    if (!known)
        updateGame(shell, modal);
    return known;
}

} // namespace quimbrell::auction
