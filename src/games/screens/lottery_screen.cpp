// The lottery: tickets for the open contest, or the winners and rewards of the one just drawn.

#include "games/lottery.h"
#include "games/screens/screens.h"
#include "rules/endpoints.h"
#include "shell/frame/screen.h"
#include "shell/windows/window.h"

namespace quimbrell::games {
namespace {

// Panel positions here are absolute places in the view, unlike the hub's offsets from a centre.
// Parts of a panel are placed relative to its point.
constexpr double kPanelsX = 320;
constexpr Point kStatusPanel{kPanelsX, 195};
constexpr Size kStatusSize{471, 120};
constexpr double kStatusIconOffset = 190;
constexpr Point kFundPanel{kPanelsX, 345};
constexpr Size kFundSize{472, 177};
constexpr double kPrizeBoxesY = 515;
constexpr double kPrizeBoxPitch = 160;
constexpr Size kPrizeBox{153, 145};
constexpr Point kTimePanel{190, 782};
constexpr Size kTimeSize{224, 251};
constexpr Point kTicketsCaption{323, 782};
constexpr double kSlotX = 445;
// Slots are numbered from 1, so the first ticket lies one pitch below this, at 692, and the third
// at 872.
constexpr double kSlotY = 602;
constexpr double kSlotPitch = 90;
constexpr Size kTicket{184, 80};
constexpr int kSlots = 3;
constexpr double kGaugeX = 690;
constexpr Size kGaugeFrame{137, 739};
constexpr double kGaugeCentre = 575;
// From the lowest mark to the highest, in step with the labels below. The marks are evenly spaced
// although the counts are not: 200 units stand for 1000 participants and then for 5000.
constexpr double kMarks[] = {750, 550, 350};
constexpr const char* kMarkLabels[] = {"500", "1500", "6500"};
constexpr Size kTube{63, 610};
/// The level labels stand in the room between the tube and the frame's gilt edge, whose width is this.
constexpr double kFrameEdge = 6;
constexpr double kLabelRoom = (kGaugeFrame.width - kTube.width) / 2 - kFrameEdge;
constexpr double kLabelOffset = kTube.width / 2 + kLabelRoom / 2;
constexpr double kLabelAboveMark = 12;
constexpr TextStyle kLevelLabel = serifBold(12).colored(kFadedInk).within(kLabelRoom - 4);
// The group that carries the mask is centred here, 55 above the tube's centre, and showGauge makes
// up the difference.
constexpr double kMaskCentre = 520;
constexpr double kGaugeCaptionY = 150;
constexpr double kTicketViewRuleY = 975;

constexpr Point kPodium{kCenterX, 345};
constexpr Size kPodiumSize{617, 198};
constexpr double kPlaceOffset = 170;
constexpr double kPlaceLoginY[] = {178, 218, 238};
constexpr Point kMyTicketsPanel{265, 655};
constexpr Size kMyTicketsSize{381, 350};
constexpr double kRowX = 190;
constexpr double kRowY = 510;
constexpr double kRewardX = 365;
constexpr Size kRewardButton{145, 59};
constexpr Point kStatsPanel{620, 655};
constexpr Size kStatsSize{224, 366};
constexpr double kNextContestY = 880;
constexpr double kDontMissY = 920;
constexpr double kResultsRuleY = 960;

constexpr TextStyle kCaption = serifBold(20);
constexpr TextStyle kFigure = serifBold(30);

// The first reply decides which of two views is built: tickets for an open contest or results for
// a drawn one. Each view is laid out at once with empty texts, whose pointers are kept, and filled
// when a second reply arrives. Buying a ticket and taking a reward both return a fresh list, from
// which the slots or rows are rebuilt, so the screen does not patch its ticket lists by hand.
class LotteryScreen : public Screen {
public:
    explicit LotteryScreen(Shell& shell) : Screen(shell, {.stack = StackRule::Always}) {
        background.addImage("images/header-decor", {351, 69}, {kCenterX, 100});
        // Empty until the contest's state is known, because each view has its own title.
        title_ = &background.addText("", serifBold(25).embossed().cutTo(320), {kCenterX, 98});
        // The handler receives the optional even when the reply could not be read; started() then
        // leaves the screen without a view.
        game.gateway.post(endpoint::kLottery, identified(Form("initContest")),
                          [shown = Guarded<const std::optional<ContestInit>&>(
                               whileHere([this](const std::optional<ContestInit>& init) { started(init); }))](
                              const Reply& reply) { shown(readContestInit(reply)); });
    }

private:
    Form identified(Form form) const {
        return form.add("device_id", game.device_id).add("userid", game.state.userid);
    }

    // Needs contestId_, so it may be used only after started() has stored it.
    Form ofContest(std::string_view action) const {
        return identified(Form(action).add("contest_id", contestId_));
    }

    template <class Value, class Show>
    void send(const Form& form, std::optional<Value> (*read)(const Reply&), Show show) {
        // A reply that read cannot turn into a value is dropped, and the view keeps its empty
        // texts. The value lives only for the duration of the call, so show must copy what it
        // wants to keep.
        game.gateway.post(
            endpoint::kLottery, form,
            [read, shown = Guarded<const Value&>(whileHere(std::move(show)))](const Reply& reply) {
                if (const auto value = read(reply))
                    shown(*value);
            });
    }

    void started(const std::optional<ContestInit>& init) {
        if (!init)
            return;
        // Stored before any further request, since ofContest puts it in the form.
        contestId_ = init->contest_id;
        const std::string& state = init->contest_state;
        // State "0" opens the ticket view. States "2" and "3" show and fetch the results, while
        // "1" shows their frame alone. For any other state nothing is built. In each case the view
        // comes before the request, so that the reply finds its texts in place.
        if (state == "0") {
            showTicketView();
            send(ofContest("getContestStats"), readContestStats,
                 [this](const ContestStats& stats) { fillTicketView(stats); });
        } else if (state == "1" || state == "2" || state == "3") {
            showResultsView();
            if (state != "1")
                send(ofContest("getContestResults"), readContestResults,
                     [this](const ContestResults& results) { fillResultsView(results); });
        }
    }

    // --- The open contest ---

    void showTicketView() {
        title_->setText(tr("lottery_title"));
        Group& view = content.addGroup();
        view.addImage("images/lotereya-status-bg", kStatusSize, kStatusPanel);
        view.addText(concat(tr("lottery_status"), ":"), kCaption.cutTo(330), kStatusPanel - Point(0, 25));
        status_ = &view.addText("", serifBold(30).cutTo(330), kStatusPanel + Point(0, 18));
        for (const double side : {-1, 1})
            statusIcons_.push_back(&view.addImage("images/lotereya-status-type-iron", {44, 44},
                                                  kStatusPanel + Point(side * kStatusIconOffset, 0)));
        // Hidden until the reply names the status, which decides the picture.
        for (Image* icon : statusIcons_)
            icon->setVisible(false);

        view.addImage("images/lotereya-priz-fond-bg", kFundSize, kFundPanel);
        view.addText(tr("prize_fund"), serifBold(24).cutTo(400), kFundPanel - Point(0, 45));
        fund_ = &view.addText("", serifBold(64).cutTo(400), kFundPanel + Point(0, 20));

        const char* captions[] = {"main_prize", "places2_3", "each5th"};
        for (int i = 0; i < 3; ++i) {
            // The boxes stand at x 160, 320 and 480. prizes_ is filled in the order of captions,
            // and fillTicketView relies on that order.
            const Point box{kPanelsX + (i - 1) * kPrizeBoxPitch, kPrizeBoxesY};
            view.addImage("images/lotereya-mesta-bg", kPrizeBox, box);
            view.addText(tr(captions[i]), serifBold(17).wrapped(130).within(130, 44), box - Point(0, 42));
            prizes_.push_back(&view.addText("", serifBold(32).cutTo(130), box + Point(0, 8)));
            view.addText("монет", serifBold(17), box + Point(0, 42));
        }

        view.addImage("images/lotereya-timeinfo", kTimeSize, kTimePanel);
        view.addText(concat(tr("time_remaining"), ":"), kCaption.cutTo(200), kTimePanel - Point(0, 95));
        remaining_ = &view.addText("", serifBold(19).wrapped(200).within(200, 60), kTimePanel - Point(0, 50));
        view.addLine(kTimePanel + Point(-90, 0), kTimePanel + Point(90, 0), kFadedInk.withAlpha(0.4), 1);
        view.addText(concat(tr("date_start"), ":"), kCaption.cutTo(200), kTimePanel + Point(0, 35));
        start_ = &view.addText("", serifBold(17).wrapped(200).within(200, 50), kTimePanel + Point(0, 80));

        view.addText(tr("my_tickets"), serifBold(22).embossed().cutTo(260), kTicketsCaption).setRotation(-90);
        slots_ = &view.addGroup();

        view.addImage("images/lotereya-term-bg", kGaugeFrame, {kGaugeX, kGaugeCentre});
        for (std::size_t i = 0; i < std::size(kMarks); ++i) {
            view.addImage("images/lotereya-term-levelmark", {112, 4}, {kGaugeX, kMarks[i]});
            for (const double side : {-1, 1})
                view.addText(kMarkLabels[i], kLevelLabel,
                             {kGaugeX + side * kLabelOffset, kMarks[i] - kLabelAboveMark});
        }
        // Added after the marks and before the fill, so the tube covers the middle of each mark
        // and the fill lies over the empty tube.
        view.addImage("images/lotereya-term-empty", kTube, {kGaugeX, kGaugeCentre});
        gaugeHolder_ = &view.addGroup({kGaugeX, kMaskCentre});
        gauge_ = &gaugeHolder_->addImage("images/lotereya-term-full", kTube);
        // The gauge starts out empty and gets its real level with the statistics.
        showGauge(kEmptyGauge);
        view.addText(tr("number_of_participiants"), serifBold(18).cutTo(150), {kGaugeX, kGaugeCaptionY});
        users_ = &view.addText("", serifBold(26).cutTo(150), {kGaugeX, kGaugeCaptionY + 32});
        addRule(view, {kCenterX, kTicketViewRuleY});
    }

    /// The fill moves down behind a window that stays in place.
    void showGauge(int drop) {
        // Positions are relative to the holder: without a drop the fill sits at 575 - 520 = 55,
        // exactly over the tube. Only the fill is moved; the holder and its mask stay, so a larger
        // drop shows less of it.
        gauge_->setPosition({0, kGaugeCentre - kMaskCentre + drop});
        gaugeHolder_->setMask(Mask{.picture = "images/lotereya-term-full_mask"});
    }

    void fillTicketView(const ContestStats& stats) {
        // The status serves both as the translation key and as the choice of icon; any value other
        // than the two named gets the iron one.
        const std::string status = stats.contest_status;
        status_->setText(tr(status));
        const char* icon = status == "diamond"    ? "images/lotereya-status-type-diamond"
                           : status == "platinum" ? "images/lotereya-status-type-plat"
                                                  : "images/lotereya-status-type-iron";
        for (Image* shown : statusIcons_) {
            shown->setPicture(icon);
            shown->setVisible(true);
        }
        fund_->setText(toText(stats.prize_total));
        // The indexes follow the boxes: main prize, places 2 and 3, each fifth ticket.
        prizes_[0]->setText(toText(stats.grand_prize));
        prizes_[1]->setText(toText(stats.prize_2_3));
        prizes_[2]->setText(toText(stats.prize_each_5));
        remaining_->setText(remainingText(game.translation_main, stats.contest_end, game.now()));
        start_->setText(startText(stats.contest_start));
        users_->setText(toText(stats.users_count));
        showGauge(gaugeDrop(stats.users_count));
        // The slots appear only here, so nothing can be bought before the statistics have arrived.
        showTickets(stats.my_tickets);
    }

    void showTickets(const std::vector<std::int64_t>& tickets) {
        // Everything is rebuilt from the full list, both on loading and after a purchase. This
        // discards the old slot pictures, which is why target_ is a NodeRef and not a plain
        // pointer.
        slots_->clear();
        for (std::size_t i = 0; i < tickets.size(); ++i)
            addTicket(*slots_, slotAt(static_cast<int>(i) + 1), tickets[i]);
        // With one ticket, slots 2 and 3 become buttons for buying; with three or more tickets the
        // loop adds none.
        for (int slot = static_cast<int>(tickets.size()) + 1; slot <= kSlots; ++slot) {
            Image& add = slots_->addImage("images/lotereya-add-ticket", kTicket, slotAt(slot));
            add.onPress(clicking([this, &add] { askToBuy(add); }));
        }
    }

    static Point slotAt(int slot) { return {kSlotX, kSlotY + kSlotPitch * slot}; }

    // Shared by both views: the ticket view passes a slot's place, the results view the left end
    // of a row.
    void addTicket(Group& layer, Point at, std::int64_t number) {
        layer.addImage("images/lotereya-ticket", kTicket, at);
        layer.addText(tr("TICKET"), serifBold(16).cutTo(150), at - Point(0, 16));
        layer.addText(ticketLabel(number), serifBold(24).cutTo(150), at + Point(0, 12));
    }

    void askToBuy(Image& slot) {
        // Without the price of a ticket the question is not even asked. buyTicket checks again,
        // because other purchases may be under way by the time YES is pressed.
        if (game.wallet.get_balance() < kTicketPrice)
            return;
        // Set before the test for an open window: as the slots stay active beside it, pressing
        // another one redirects the purchase to that slot without opening a second window.
        target_ = NodeRef<Image>(slot);
        if (confirm_)
            return;
        Window& window = modal.add<Window>(shell, kShortWindow, 0);
        // Without a blocker: the slots and the bar beside the window keep reacting.
        window.blocker().resize(window.size());
        // The blocker now covers just the window's own area.
        window.blocker().setPosition({0, 0});
        window.addParagraph(tr("buy_lottery_ticket"), -44, 190, serifBold(26));
        window.addFootButtons(tr("NO"), {}, tr("YES"), [this] { buyTicket(); });
        confirm_ = NodeRef<Window>(window);
        // Must follow addFootButtons, since it goes through the children that exist at this point
        // and picks out the buttons.
        for (const auto& child : window.children())
            if (auto* const button = dynamic_cast<Button*>(child.get()))
                button->actingOnPress();
    }

    /// Sends nothing when the balance does not cover this ticket beside those still being bought.
    void buyTicket() {
        // Null when the slot's picture has gone since the question was asked, for instance because
        // the slots were rebuilt.
        Image* const slot = target_.get();
        // Reserves the price while the request is under way. The reply handler captures the hold,
        // so it lasts beyond this method.
        CoinHold hold = game.wallet.hold(kTicketPrice);
        if (!slot || !hold)
            return;
        // Keeps the same slot from being bought twice while the reply is awaited; on success the
        // slots are rebuilt anyway.
        slot->setTouchable(false);
        // The handler captures game separately from the guarded part. The coins are therefore
        // booked by the outer handler itself, and only the redrawing depends on the screen.
        game.gateway.trade(endpoint::kLottery, identified(Form("buyTicket")),
                           [&game = game, hold,
                            shown = Guarded<const std::vector<std::int64_t>&>(
                                whileHere([this](const std::vector<std::int64_t>& tickets) {
                                    updateBar();
                                    showTickets(tickets);
                                }))](const Reply& reply) {
                               const auto tickets = readBoughtTickets(reply);
                               // Without a readable list of tickets nothing is charged.
                               if (!tickets)
                                   return;
                               // The price is taken before shown runs, so updateBar already finds
                               // the new balance.
                               game.wallet.add(-kTicketPrice);
                               game.version.incr_version();
                               shown(*tickets);
                           });
    }

    // --- The contest drawn ---

    void showResultsView() {
        title_->setText(tr("lottery_results"));
        Group& view = content.addGroup();
        view.addImage("images/lotereya-podium", kPodiumSize, kPodium);
        // Left empty for now and filled by fillResultsView; it is added after the podium so that
        // the names stand in front of it.
        winners_ = &view.addGroup();
        view.addImage("images/lotereya-mytickets-bg", kMyTicketsSize, kMyTicketsPanel);
        view.addText(tr("my_tickets"), serifBold(24).cutTo(340), kMyTicketsPanel - Point(0, 145));
        rows_ = &view.addGroup();

        view.addImage("images/lotereya-stat-bg", kStatsSize, kStatsPanel);
        view.addText("Статистика:", serifBold(22), kStatsPanel - Point(0, 150));
        view.addText(tr("lottery_result_number_of_participiants"), serifBold(17).wrapped(190).within(190, 70),
                     kStatsPanel - Point(0, 85));
        ticketsTotal_ = &view.addText("", kFigure.cutTo(190), kStatsPanel - Point(0, 30));
        view.addText(tr("lottery_result_number_of_winners"), serifBold(17).wrapped(190).within(190, 70),
                     kStatsPanel + Point(0, 45));
        winnersCount_ = &view.addText("", kFigure.cutTo(190), kStatsPanel + Point(0, 100));

        nextDate_ = &view.addText("", serifBold(24).embossed().cutTo(680), {kCenterX, kNextContestY});
        view.addText(tr("dont_miss"), serifBold(22).embossed().cutTo(680), {kCenterX, kDontMissY});
        addRule(view, {kCenterX, kResultsRuleY});
    }

    void fillResultsView(const ContestResults& results) {
        const double sizes[] = {40, 32, 28};
        // First place stands in the middle, second to the left and third to the right.
        const double offsets[] = {0, -kPlaceOffset, kPlaceOffset};
        // The tables for size, offset and height have three entries, so the list may hold three
        // winners at most.
        for (std::size_t place = 0; place < results.winners.size(); ++place) {
            const Winner& winner = results.winners[place];
            const Point at{kCenterX + offsets[place], kPlaceLoginY[place]};
            winners_->addText(game.purify_name(winner.login), serifBold(20).embossed().cutTo(160), at);
            // The spacing grows with the figure. For first place the reward is 40 / 2 + 18 = 38
            // below the name and the word for coins 70 below it.
            winners_->addText(toText(winner.reward), serifBold(sizes[place]).embossed().cutTo(160),
                              at + Point(0, sizes[place] / 2 + 18));
            winners_->addText(tr("COINS"), serifBold(16).embossed().cutTo(160),
                              at + Point(0, sizes[place] + 30));
        }
        ticketsTotal_->setText(toText(results.tickets_total));
        winnersCount_->setText(toText(results.tickets_count_with_reward));
        // Keeps the first ten characters of the date; a shorter text is used whole.
        nextDate_->setText(concat(tr("next_lottery_starts"), " ", results.next_contest_date.substr(0, 10)));
        showRows(results.my_tickets);
    }

    void showRows(const std::vector<TicketEntry>& tickets) {
        rows_->clear();
        for (std::size_t i = 0; i < tickets.size(); ++i) {
            const TicketEntry& ticket = tickets[i];
            // The first row lies at 510 + 90 = 600, the following ones 90 apart.
            const double y = kRowY + kSlotPitch * static_cast<double>(i + 1);
            addTicket(*rows_, {kRowX, y}, ticket.number);
            const Point beside{kRewardX, y};
            // There are three outcomes: a reward still to be taken becomes a button, one that
            // cannot be taken is marked as received in green, and a ticket without a reward is
            // marked in red.
            if (ticket.reward > 0 && ticket.takeable) {
                Group& button = rows_->addGroup(beside);
                button.addImage("images/lotereya-green-button", kRewardButton);
                const Text& figure =
                    button.addText(toText(ticket.reward), serifBold(24).cutTo(80), {-14, -2});
                button
                    .addImage("images/pochtampt-coins", {47, 39},
                              figure.bounds().point(Anchor::Right) + Point(6, 0), Anchor::Left)
                    .setScale(0.7);
                // The number is copied into the handler because the list that ticket refers to may
                // be gone by the time of the press.
                button.onPress(
                    clicking([this, &button, number = ticket.number] { takeReward(button, number); }));
            } else {
                rows_
                    ->addText(tr(ticket.reward > 0 ? "coins_received" : "didnt_win"),
                              serifBold(20).colored(ticket.reward > 0 ? kGreenInk : kRedInk).cutTo(150),
                              beside)
                    .setRotation(-10);
            }
        }
    }

    void takeReward(Group& button, std::int64_t number) {
        // Played at the press, without waiting for the reply.
        game.sounds.play(Sound::coins);
        // One press sends one request; a successful reply replaces the button with a new row.
        button.setTouchable(false);
        game.gateway.trade(endpoint::kLottery, identified(Form("takeReward").add("ticket_id", number)),
                           [&game = game, shown = Guarded<const std::vector<TicketEntry>&>(
                                              whileHere([this](const std::vector<TicketEntry>& tickets) {
                                                  updateBar();
                                                  showRows(tickets);
                                              }))](const Reply& reply) {
                               const auto taken = readTakenReward(reply);
                               // An unreadable reply leaves the wallet and the rows as they are.
                               if (!taken)
                                   return;
                               // The amount comes from the reply and not from the figure on the
                               // button. As with buying, it is booked before shown refreshes the
                               // bar.
                               game.wallet.add(taken->taken_reward);
                               game.version.incr_version();
                               shown(taken->my_tickets);
                           });
    }

    // Zero until started() has read the contest.
    std::int64_t contestId_ = 0;
    Text* title_ = nullptr;

    // The pointers from here to gauge_ are null until showTicketView runs, and remain so on a
    // screen that shows results.
    Text* status_ = nullptr;
    std::vector<Image*> statusIcons_;
    Text* fund_ = nullptr;
    std::vector<Text*> prizes_;
    Text* remaining_ = nullptr;
    Text* start_ = nullptr;
    Text* users_ = nullptr;
    Group* slots_ = nullptr;
    Group* gaugeHolder_ = nullptr;
    Image* gauge_ = nullptr;
    // The slot the next YES buys, which is the last one pressed.
    NodeRef<Image> target_;
    // Tells askToBuy whether the question is still open.
    NodeRef<Window> confirm_;

    // Set by showResultsView only, like the pointers that follow.
    Group* winners_ = nullptr;
    Group* rows_ = nullptr;
    Text* ticketsTotal_ = nullptr;
    Text* winnersCount_ = nullptr;
    Text* nextDate_ = nullptr;
};

} // namespace

void addLotteryScene(Shell& shell) {
    shell.addScene<LotteryScreen>("lottery");
}

} // namespace quimbrell::games
