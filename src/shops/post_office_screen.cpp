// The post office: the week's postmark on a random stamp, and rare stamps in limited numbers. The older
// form of the same screen differs by the table at the top.

#include "engine/display/scroll_view.h"
#include "shell/frame/screen.h"
#include "shell/stamps/stamp_view.h"
#include "shell/windows/window.h"
#include "shops/post_office.h"
#include "shops/screens.h"

namespace quimbrell::shops {
namespace {

// What sets the two forms of the screen apart. The screen keeps a reference to its look, so a look
// has to outlive the screens built from it.
struct OfficeLook {
    const PostOfficeLine& line;
    bool scrolls;
    double descriptionHeight;
    bool priceUnderPicture;
    bool limitWindow;  ///< for the postmark shop's limit
    bool soldOutMarks; ///< a sold-out row is dimmed and marked
};

constexpr OfficeLook kCurrentLook{kPostOffice, true, 100, false, true, true};
constexpr OfficeLook kOlderLook{kOlderPostOffice, false, 140, true, false, false};

constexpr double kScrollRoom = 150;
constexpr double kPostmarkPanelY = 310;
constexpr Size kPostmarkPanel{621, 275};
constexpr double kDividerGap = 24;
constexpr Size kRarePanel{621, 459};
constexpr double kRareTitleDown = 40;
constexpr Size kListArea{590, 384};
constexpr double kListDown = 75;
// Three rows fill the list area exactly, 3 * 128 = 384, and the first row's centre lies half a
// pitch down, at 64.
constexpr double kRowPitch = 128;
constexpr double kFirstRowDown = 64;
constexpr double kBottomRoom = 40;

// Inside the postmark panel, from its centre.
constexpr Point kPostmarkPicture{-190, 0};
constexpr Size kPostmarkPictureSize{200, 200};
constexpr Point kPostmarkPictureHigh{-190, -30};
constexpr Size kPostmarkPictureSmall{150, 150};
constexpr double kTextsLeft = -75;
constexpr double kNameY = -100;
constexpr double kTextsWidth = 370;
constexpr double kDescriptionTop = -75;
constexpr Point kPriceButton{10, 90};
constexpr Point kPriceButtonLow{-190, 95};
constexpr Size kPriceBox{170, 56};
constexpr Size kBasket{38, 36};
constexpr Point kDetails{215, 90};
constexpr Size kMore{142, 72};
constexpr Point kWideDetails{150, 95};
constexpr double kClosedLinesY = 0;
constexpr double kClosedLinePitch = 44;
constexpr Point kConfirmAt{-110, 101};
constexpr Point kCancelAt{110, 101};
// The divider between a short window's text and its buttons.
constexpr double kWindowRuleY = 46;
constexpr double kWindowRuleWidth = kShortWindow.size.width - 80;

// Inside a rare row, from the left edge of the list area and the row's centre.
constexpr double kRowPictureX = 70;
constexpr double kRowPictureSide = 110;
constexpr double kRowTextX = 145;
constexpr double kRowTextWidth = 330;
constexpr double kBasketX = 540;
constexpr Size kBasketZone{80, 110};
constexpr Size kCoin{47, 39};
constexpr Size kSoldOut{114.4, 81.2};

constexpr double kCoinsShortAlpha = 0.3;
constexpr double kSoldOutAlpha = 0.4;
constexpr double kWaitingAlpha = 0.3;
constexpr double kLimitWindowDown = 60;

constexpr const char* kDateForm = "%d.%m.%Y %H:%M";

// Builds the empty frame of both shops at once and fills each when its reply comes, in whichever
// order. A purchase runs from the confirmation window through a hold on the coins to the request,
// and its listener then shows the reward, the limit, or just the window as it was. Both shops
// share one flag and one remembered buy button.
class PostOfficeScreen : public Screen {
public:
    PostOfficeScreen(Shell& shell, const OfficeLook& look)
        : Screen(shell, {.stack = look.scrolls ? StackRule::Always : StackRule::UnlessOnTop,
                         .stackName = "postamt"}),
          look_(look), page_(addPage()) {
        addTitle(page_, tr("postamt"));
        const double postmarkY = kPostmarkPanelY;
        postmarkPanel_ = &page_.addGroup({kCenterX, postmarkY});
        postmarkPanel_->addImage("images/pochtampt-bg1", kPostmarkPanel);
        // The postmark panel reaches from 172.5 to 447.5, which puts the divider at 471.5 and the
        // top of the rare panel at 495.5.
        const double dividerY = postmarkY + kPostmarkPanel.height / 2 + kDividerGap;
        addRule(page_, {kCenterX, dividerY});
        const double rareTop = dividerY + kDividerGap;
        rarePanel_ = &page_.addGroup({kCenterX, rareTop});
        rareFrame_ = &rarePanel_->addImage("images/pochtampt-bg2", kRarePanel, {}, Anchor::Top);
        rareTitle_ = &rarePanel_->addText(tr("rare_shop"), serifBold(28).embossed(), {0, kRareTitleDown});
        // A group of the page rather than of the rare panel, so that a frame replaced later is not
        // laid over the rows.
        rareList_ = &page_.addGroup({kCenterX - kListArea.width / 2, rareTop + kListDown});
        pageBottom_ = rareTop + kRarePanel.height + kBottomRoom;
        fitPage();

        // Sent once the panels and the list exist, because the callbacks draw into them. whileHere
        // ties them to this screen.
        getRareShop(game, look.line, whileHere([this](const RareOffers& offers) { showRareStamps(offers); }));
        getPostmarkShop(game, look.line,
                        whileHere([this](const std::optional<PostmarkOffer>& offer) { showOffer(offer); }));
    }

private:
    // Runs while page_ is being initialised, so it may use only members declared before that one:
    // look_ and scroll_.
    Group& addPage() {
        if (!look_.scrolls)
            return content.addGroup();
        ScrollView& scroll = content.add<ScrollView>(Rect(0, 0, kScreenWidth, area().height - kScrollRoom));
        scroll_ = &scroll;
        return scroll.content();
    }

    // Needed after each change of pageBottom_; without a scroll view there is nothing to set.
    void fitPage() {
        if (scroll_)
            scroll_->setExtent(pageBottom_);
    }

    // --- The postmark shop ---

    void showOffer(const std::optional<PostmarkOffer>& offer) {
        if (!offer)
            return;
        offer_ = *offer;
        const bool russian = game.translation_main.language() == Language::Russian;
        const std::string& title = russian ? offer->postmark->name : offer->postmark->en;
        const std::string& description = russian ? offer->postmark->desc : offer->postmark->desc_en;
        Group& panel = *postmarkPanel_;
        if (!offer->open)
            return showClosed(*offer);

        const bool low = look_.priceUnderPicture;
        panel.addImage(concat("images/postmarks/", offer->postmark->image),
                       low ? kPostmarkPictureSmall : kPostmarkPictureSize,
                       low ? kPostmarkPictureHigh : kPostmarkPicture);
        panel.addText(title, serifBold(26).cutTo(kTextsWidth), {kTextsLeft, kNameY}, Anchor::Left);
        // A box that the description fills line by line, as long as the catalogue's descriptions run.
        panel.addText(
            description,
            serif(20).aligned(Align::Left).wrapped(kTextsWidth).cutTo(kTextsWidth, look_.descriptionHeight),
            {kTextsLeft, kDescriptionTop}, Anchor::TopLeft);
        addPriceButton(panel, *offer, low ? kPriceButtonLow : kPriceButton);
        // Title and description are captured as copies, since the window opens on a later tap.
        const Task details = [this, title, description] { showDetails(title, description); };
        if (low)
            panel.add<Button>(shell, kWideButton, tr("details"), kWideDetails, details);
        else
            addDetailsButton(panel, details);
    }

    // With too few coins the button is dimmed and gets no tap handler. The comparison is strict,
    // as in the check of the reply, so a price equal to the available coins counts as too high.
    void addPriceButton(Group& panel, const PostmarkOffer& offer, Point at) {
        Group& button = panel.addGroup(at);
        button.addRect(Rect::around({}, kPriceBox),
                       {.fill = {255, 248, 230, 200}, .radius = 8, .stroke = kFadedInk, .strokeWidth = 2});
        button.addText(toText(offer.price), serifBold(28).cutTo(kPriceBox.width - 60), {-20, 0});
        button.addImage("images/basket", kBasket, {kPriceBox.width / 2 - 30, 0});
        // The balance is read once, as the offer arrives.
        if (game.wallet.available() > offer.price)
            button.onTap([this] { confirm_buy_stempel(); });
        else
            button.setAlpha(kCoinsShortAlpha);
    }

    void addDetailsButton(Group& panel, const Task& details) {
        Group& button = panel.addGroup(kDetails);
        button.addImage("images/more", kMore);
        button.addText(tr("details"), serifBold(20).cutTo(kMore.width - 20));
        button.onTap(clicking(details));
    }

    void showClosed(const PostmarkOffer& offer) {
        const auto date = [&](UnixTime time) { return formatLocal(time, kDateForm); };
        const std::vector<std::string> lines = {tr("postmark_shop_closed"), tr("come_back"),
                                                concat(tr("from"), " ", date(offer.start)),
                                                concat(tr("till"), " ", date(offer.end))};
        // Centres the lines on kClosedLinesY: four lines with a pitch of 44 lie at -66, -22, 22
        // and 66.
        const double top = kClosedLinesY - kClosedLinePitch * (lines.size() - 1) / 2.0;
        for (std::size_t i = 0; i < lines.size(); ++i)
            postmarkPanel_->addText(lines[i], serifBold(i == 0 ? 28 : 24).cutTo(kPostmarkPanel.width - 60),
                                    {0, top + kClosedLinePitch * i});
    }

    void showDetails(const std::string& title, const std::string& description) {
        Window& window = modal.add<Window>(shell, kTallWindow);
        window.addLine(title, -240, serifBold(28));
        window.addParagraph(description, -20, 400, serif(22).within(400));
        window.addFootButton(tr("close")).silent();
    }

    void confirm_buy_stempel() {
        // offer_ is set by now, since the price button that leads here is added only after an
        // offer is stored.
        const std::string& name = game.translation_main.language() == Language::Russian
                                      ? offer_->postmark->name
                                      : offer_->postmark->en;
        Window& window = modal.add<Window>(shell);
        window.addLines({tr("confirm_purchase"), tr("with_stempel"), concat("'", name, "'"),
                         concat(tr("for_word"), " ", offer_->price, " ", tr("coins"), "?")},
                        -50, serifBold(25));
        addBuyButtons(
            window, [this] { sendPostmarkPurchase(); }, false);
    }

    void sendPostmarkPurchase() {
        // A purchase from either shop may still be under way, even if its window was cancelled.
        if (button_pressed)
            return;
        // Taken at this point because the balance may have changed while the window was open. The
        // hold passes to the request, which keeps it until the reply.
        const CoinHold hold = game.wallet.hold(offer_->price);
        if (!hold)
            return showShortOfCoins();
        // Before the request, so that a reply finds the flag set and clears it, however soon it
        // comes.
        startWaiting();
        buyPostmark(game, look_.line, *offer_, hold,
                    whileHere([this](const Purchase& purchase) { postmark_stamps_get_listener(purchase); }));
    }

    void postmark_stamps_get_listener(const Purchase& purchase) {
        // Comes first, whatever the verdict. After a refusal nothing else happens, and the window
        // is there for another try.
        stopWaiting();
        if (purchase.verdict == Verdict::Granted)
            return showGranted(purchase.uid);
        // Laid over the confirmation window, which may still be open underneath, and shifted 60
        // down. Its cancel button closes both. The older look shows nothing here beyond the
        // restored button.
        if (purchase.verdict == Verdict::Limit && look_.limitWindow) {
            Window& limit = modal.add<Window>(shell);
            limit.setPosition(limit.position() + Point(0, kLimitWindowDown));
            limit.addParagraph(tr("limit_stempel"), -40, 160, serifBold(25).colored(kBlack).within(420));
            addWindowRule(limit);
            limit.addFootButton(tr("cancel"), [this] { modal.clear(); }).silent();
        }
    }

    // --- The rare shop ---

    void showRareStamps(const RareOffers& offers) {
        if (!offers)
            return;
        // Row centres fall at 64, 192, 320 and so on, with a rule under each row but the last.
        for (std::size_t i = 0; i < offers->size(); ++i)
            addRareRow(offers->at(i), kFirstRowDown + kRowPitch * i, i + 1 < offers->size());
        // A longer list than the frame was drawn for makes the frame longer.
        const double listHeight = kRowPitch * offers->size();
        // Five rows need 640, which is 256 more than the area has: the frame grows from 459 to 715
        // and the page by the same 256.
        if (listHeight > kListArea.height) {
            // The size is given when the image is added, so a taller frame means a new image, and
            // rareFrame_ must follow it.
            rareFrame_->remove();
            const Size longer{kRarePanel.width, kRarePanel.height + listHeight - kListArea.height};
            rareFrame_ = &rarePanel_->addImage("images/pochtampt-bg2", longer, {}, Anchor::Top);
            // The new frame was added after the title and would cover it.
            rareTitle_->toFront();
            pageBottom_ += longer.height - kRarePanel.height;
            fitPage();
        }
    }

    void addRareRow(const RareOffer& offer, double y, bool ruled) {
        Group& row = rareList_->addGroup({0, y});
        const bool soldOut = offer.qty <= 0;
        // Holds what a sold-out row dims; the rule and the sold-out mark belong to the row itself
        // and keep full strength.
        Group& shown = row.addGroup();
        const StampView& copy = addCopy(game, shown, plainUid(offer.stamp), {kRowPictureX, 0},
                                        {kRowPictureSide, kRowPictureSide}, kSmallPicture);
        shown.addText(copy.stampname, serifBold(24).cutTo(kRowTextWidth), {kRowTextX, -30}, Anchor::Left);
        shown.addText(concat(tr("quantity"), ": ", offer.shownQty), serif(21).cutTo(kRowTextWidth),
                      {kRowTextX, 2}, Anchor::Left);
        shown.addImage("images/pochtampt-coins", kCoin, {kRowTextX + kCoin.width / 2, 36});
        shown.addText(offer.shownPrice, serifBold(24).cutTo(kRowTextWidth - 60), {kRowTextX + 56, 36},
                      Anchor::Left);
        shown.addImage("images/basket", kBasket, {kBasketX, 0});
        if (ruled)
            addRule(row, {kListArea.width / 2, kRowPitch / 2}, kListArea.width - 40);
        // In both looks a sold-out row ends here without a tap zone, so it can't be bought; only
        // the current look marks it.
        if (soldOut) {
            if (look_.soldOutMarks) {
                shown.setAlpha(kSoldOutAlpha);
                const bool russian = game.translation_main.language() == Language::Russian;
                row.addImage(russian ? "images/soldout-ru-multiply" : "images/soldout-en-multiply", kSoldOut,
                             {kRowPictureX, 0})
                    .setMultiply();
            }
            return;
        }
        // The offer is copied into the handler, because the list it came from may be gone by the
        // time of the tap.
        row.addZone(Rect::around({kBasketX, 0}, kBasketZone)).onTap(clicking([this, offer] {
            confirm_buy(offer);
        }));
    }

    void confirm_buy(const RareOffer& offer) {
        // Checked at the tap, not when the row is drawn, so the balance is current. The trailing
        // void() drops whatever showNotice returns, so that the return fits a void function.
        if (game.wallet.available() <= offer.price)
            return showNotice(shell, modal, tr("not_enough_money"), {}, tr("ok")), void();
        // Not tested for null, because readRareShop drops rows whose stamp the catalogue lacks.
        const Stamp* const stamp = game.catalogue.stamp(offer.stamp);
        Window& window = modal.add<Window>(shell);
        window.addLines({tr("confirm_purchase"), concat("'", game.translation_main.nameOf(*stamp), "'"),
                         concat(tr("for_word"), " ", offer.shownPrice, " ", tr("coins"), "?")},
                        -40, serifBold(25));
        addBuyButtons(
            window, [this, offer] { sendRarePurchase(offer); }, true);
    }

    void sendRarePurchase(const RareOffer& offer) {
        if (button_pressed)
            return;
        const CoinHold hold = game.wallet.hold(offer.price);
        if (!hold)
            return showShortOfCoins();
        startWaiting();
        buyRare(game, look_.line, offer, hold,
                whileHere([this](const Purchase& purchase) { rare_stamps_get_listener(purchase); }));
    }

    void rare_stamps_get_listener(const Purchase& purchase) {
        stopWaiting();
        if (purchase.verdict == Verdict::Granted)
            return showGranted(purchase.uid);
        if (purchase.verdict == Verdict::Limit) {
            // Unlike the postmark limit, this one replaces the confirmation window. Its button
            // opens the postamt scene, whose constructor asks for both offers afresh.
            modal.clear();
            Window& limit = modal.add<Window>(shell, kShortWindow, kNoticeShade);
            limit.addParagraph(tr("limit_rare"), -30, 180, serifBold(25).colored(kBlack).within(430));
            limit.addFootButton(tr("continue"), [this] { open("postamt"); });
        }
    }

    // --- Both shops ---

    /// The coins that the confirmation counted on were spent meanwhile, by a reply from elsewhere.
    void showShortOfCoins() {
        modal.clear();
        showNotice(shell, modal, tr("not_enough_money"), {}, tr("ok"));
    }

    static void addWindowRule(Window& window) { addRule(window, {0, kWindowRuleY}, kWindowRuleWidth); }

    /// The window stays open while the purchase is in flight; cancel closes every window.
    void addBuyButtons(Window& window, Task buy, bool clicks) {
        addWindowRule(window);
        Button& confirm = window.add<Button>(shell, kGoldButton, tr("buy"), kConfirmAt, std::move(buy));
        Button& cancel =
            window.add<Button>(shell, kButton, tr("cancel"), kCancelAt, [this] { modal.clear(); });
        if (!clicks) {
            confirm.silent();
            cancel.silent();
        }
        // Remembered so that startWaiting can dim it. A window opened later puts its own button
        // here.
        buy_ = confirm;
    }

    void startWaiting() {
        // The flag, tested by both send methods, is what keeps out a second purchase; the dimming
        // only shows it.
        button_pressed = true;
        if (buy_)
            buy_->setAlpha(kWaitingAlpha);
    }

    void stopWaiting() {
        button_pressed = false;
        if (buy_)
            buy_->setAlpha(1);
    }

    void showGranted(const std::string& uid) {
        // The grant was booked before this callback ran, so the bar picks up the new balance.
        updateBar();
        modal.clear();
        buy_ = {};
        showReward(shell, modal, uid, [this] { open("postamt"); }).silent();
    }

    const OfficeLook& look_;
    // Declared before page_, because addPage() sets it while page_ is initialised; declared after
    // it, the nullptr here would wipe out the scroll view just stored.
    ScrollView* scroll_ = nullptr;
    Group& page_;
    Group* postmarkPanel_ = nullptr;
    Group* rarePanel_ = nullptr;
    Image* rareFrame_ = nullptr;
    Text* rareTitle_ = nullptr;
    Group* rareList_ = nullptr;
    double pageBottom_ = 0;
    std::optional<PostmarkOffer> offer_;
    // Tested before each use, as the window with the button may be closed while a purchase is in
    // flight.
    NodeRef<Button> buy_;
    /// One purchase at a time, from either shop.
    bool button_pressed = false;
};

} // namespace

void addPostOfficeScenes(Shell& shell) {
    // std::cref passes the constants themselves on instead of copies, which suits the reference
    // kept in look_; they last as long as the program.
    shell.addScene<PostOfficeScreen>("postamt", std::cref(kCurrentLook));
    shell.addScene<PostOfficeScreen>("postamt_old", std::cref(kOlderLook));
}

} // namespace quimbrell::shops
