/*
 * Lets the player pick a copy, a price, a duration and a kind of sale, and then lists it. The
 * controls write into one listing, which the confirm window reads back and the broker receives
 * once the player agrees. Selling stays disabled until the server has answered that the player is
 * below the limit of running lots. The keypad is a child of the page, so showing it means sliding
 * everything up.
 */
#include "auction/screens/listing_form.h"

#include "auction/controls/duration_picker.h"
#include "auction/controls/keypad.h"
#include "auction/lists.h"
#include "shell/stamps/copy_list_row.h"

namespace quimbrell::auction {
namespace {

// Heights count up from the bottom of the screen.
constexpr double kListEnd = 142;
constexpr double kCaptionsUp = 116;
constexpr double kTermsUp = 68;
constexpr double kDurationX = 146;
constexpr double kPriceX = 308;
constexpr double kAuctionX = 456;
constexpr double kSellX = 622;
constexpr Size kPriceBox{150, 52};
constexpr TextStyle kCaption = serifBold(20).within(140);

constexpr double kPassedOverAlpha = 0.3;
constexpr Millis kSlideTime = 200ms;
constexpr std::int64_t kUsualDuration = 3 * kHour;
constexpr int kHighestListingNumber = 999'999;

} // namespace

// The count is asked for last, because its answer works on the sell button that addTerms creates.
ListingForm::ListingForm(Shell& shell, Setup setup)
    : Panel(shell),
      setup_(std::move(setup)), listing_{.duration = kUsualDuration,
                                         .local_id = game.random.between(1, kHighestListingNumber)} {
    addCopies();
    addTerms();
    addKeypad();
    getLotsCount(game, whileHere([this](std::optional<std::int64_t> count) { showLotsCount(count); }));
}

void ListingForm::addCopies() {
    constexpr Size kRow = CopyListRow::kSize;
    // The list fills what lies between its top and the terms: on a screen 768 high with a top of
    // 145 it would be 768 - 142 - 145 = 481 high.
    const Rect frame(kCenterX - kRow.width / 2, setup_.listTop, kRow.width,
                     area().height - kListEnd - setup_.listTop);
    list_ = &add<ListView>(frame);
    list_->setRows({setup_.copies.size(), kRow.height},
                   [this](Group& row, std::size_t index) { fillRow(row, setup_.copies[index]); });
    addRule(*this, frame.point(Anchor::Bottom));
    if (setup_.copies.empty())
        addText(tr("no_stamps_series"), italic(25).colored(kFadedInk).within(600), frame.center());
}

// Reads the choice anew at each filling, so a refresh is enough to redraw every row after a tap.
// Once a copy is chosen the others are dimmed, and the player must untick it before taking
// another.
void ListingForm::fillRow(Group& row, const CopyRow& copies) {
    const std::string& uid = copies.stamp_unique_id;
    const bool isChosen = listing_.unique_stamp_id == uid;
    const bool isPassedOver = !isChosen && !listing_.unique_stamp_id.empty();
    const auto toggled = [this, uid, isPassedOver](bool ticked) {
        if (!isPassedOver)
            listing_.unique_stamp_id = ticked ? uid : "";
        // Runs for a passed-over row too: the choice has not changed, so the row is filled again
        // as unticked.
        list_->refresh();
    };
    row.add<CopyListRow>(shell, uid, concat(tr("quantity"), ": ", copies.count), isChosen, toggled)
        .checkbox()
        .setAlpha(isPassedOver ? kPassedOverAlpha : 1);
}

void ListingForm::addTerms() {
    const double y = area().height - kTermsUp;
    // Writes the caption and returns the point below it, which keeps each control in line with its
    // words.
    const auto captioned = [&](std::string_view key, double x) {
        addText(tr(key) + ":", kCaption, {x, area().height - kCaptionsUp});
        return Point(x, y);
    };
    duration_ = &add<Button>(shell, kSmallButton, durationLabel(game.translation_main, listing_.duration),
                             captioned("duration_word", kDurationX), [this] { pickDuration(); });
    addImage("images/input-nick", kPriceBox, captioned("min_price", kPriceX)).onTap([this] {
        showKeypad(true);
    });
    price_ = &addText(toText(listing_.price), serifBold(28), {kPriceX, y});
    add<Checkbox>(shell, captioned("auction_word", kAuctionX), listing_.isAuction,
                  [this](bool ticked) { listing_.isAuction = ticked; });
    sell_ = &add<Button>(shell, kGoldButton, tr("sell"), Point(kSellX, y), [this] { askToList(); });
    sell_->setEnabled(false);
}

void ListingForm::addKeypad() {
    // Covers the page while the keypad is up, so a tap outside the keys closes it. It starts
    // hidden, or it would lie in the way of the controls.
    keypadDismisser_ = &addZone(area()).onTap([this] { showKeypad(false); }).setVisible(false);
    const auto typed = [this](Coins price) {
        listing_.price = price;
        price_->setText(toText(price));
    };
    // Its top meets the page's bottom edge, so a slide of exactly kHeight brings it fully into
    // view.
    add<Keypad>(shell, typed).setPosition({0, area().height});
}

void ListingForm::pickDuration() {
    setup_.modal.add<DurationPicker>(shell, duration_->stageBounds().point(Anchor::Bottom), listing_.duration,
                                     [this](std::int64_t seconds) {
                                         listing_.duration = seconds;
                                         duration_->label().setText(
                                             durationLabel(game.translation_main, seconds));
                                     });
}

void ListingForm::showKeypad(bool shown) {
    keypadDismisser_->setVisible(shown);
    // A slide still under way is stopped first, or two of them would pull at y when the keypad is
    // opened and closed quickly.
    cancelTransitions();
    transition(kSlideTime, {.y = shown ? -Keypad::kHeight : 0});
}

// An unknown count leaves selling disabled without a word. A count equal to kMostRunningLots is
// already too many, and the notice leads to the player's own lots.
void ListingForm::showLotsCount(std::optional<std::int64_t> count) {
    if (!count)
        return;
    if (*count < kMostRunningLots)
        sell_->setEnabled(true);
    else
        showNotice(shell, setup_.modal, tr("limit30"), opening("auction_player_showroom"), tr("my_lots"));
}

void ListingForm::askToList() {
    // Nothing is asked until a copy is chosen and the price is above its initial 0.
    if (listing_.unique_stamp_id.empty() || listing_.price == 0)
        return;
    const std::vector lines{tr("add_item"), concat("'", stampNameOf(game, listing_.unique_stamp_id), "'"),
                            concat(durationText(game.translation_main, listing_.duration), ", ", tr("price"),
                                   ": ", listing_.price, " ", tr("coins"), "?")};
    setup_.modal.add<ConfirmWindow>(shell, lines, "add_item",
                                    [this](ConfirmWindow& window) { list(window); });
}

// The callback that lights the button again is tied to the window, whose reference it holds, so it
// must not run once cancel has closed it. When the broker reports Lacking there is nothing to wait
// for, and the reload opens the page afresh.
void ListingForm::list(ConfirmWindow& window) {
    const Broker::Start start = setup_.broker.addStampLot(
        listing_, setup_.reload, window.whileHere([&window] { window.setWaiting(false); }));
    // While another listing is in flight this window waits as well; cancel still closes it.
    window.setWaiting(start != Broker::Start::Lacking);
    if (start == Broker::Start::Lacking)
        setup_.reload();
}

} // namespace quimbrell::auction
