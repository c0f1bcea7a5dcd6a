// The packet shop: the mixed packet at a price that follows the player's wealth, the megapack, and a packet
// for each section.

#include "shell/controls/carousel.h"
#include "shell/frame/screen.h"
#include "shell/windows/window.h"
#include "shops/packet_overlay.h"
#include "shops/screens.h"

namespace quimbrell::shops {
namespace {

constexpr double kSubtitleY = 160;
constexpr Rect kCarouselFrame{0, 85, 765, 350};
// Half of the carousel frame's width and height, written out again here, so a change to that frame
// has to be made in both places.
constexpr Point kCarouselMask{765.0 / 2, 350.0 / 2};
constexpr Point kCarouselMaskScale{1.11, 1.2};
// Together with the first item's 140 this puts the first page's four items at 140, 300, 460 and
// 620. A pack is 450 wide before scaling and 135 after it, which leaves 25 between neighbours.
constexpr double kItemStep = 160;
constexpr double kFirstItemX = 140;
constexpr double kItemY = 190;
constexpr double kItemScale = 0.3;
constexpr int kItemsInView = 4;
constexpr Size kItem{450, 600};
constexpr Point kItemCover{0, 50};
constexpr double kItemCoverScale = 0.9;
constexpr Size kItemShadow{500, 46};
constexpr double kItemShadowY = 310;
constexpr double kItemTitleY = -180;
constexpr Size kArrow{65, 75};
constexpr double kArrowsY = 270;
constexpr double kRuleY = 380;
constexpr double kRuleAlpha = 0.7;
constexpr double kSnapThreshold = 50;

constexpr double kQuestionTop = -120;
constexpr double kSubjectY = -60;
constexpr double kPriceY = 0;
constexpr double kDividerY = 30;
constexpr Point kYes{-110, 84};
constexpr Point kNo{110, 84};

constexpr Coins kMegapackPrice = 30'000;
// The thresholds for mixed and section packets are apart from their prices, so a player may open
// the question without being able to pay. The megapack's threshold is its price, so its question
// opens only for those who can.
constexpr Coins kMixedThreshold = 100;
constexpr Coins kSectionThreshold = 200;
constexpr Coins kSectionSurcharge = 100;

struct Item {
    std::string title;
    PacketChoice packet;
    Coins price;
    /// Below it a tap opens nothing.
    Coins threshold;
};

class ShopScreen : public Screen {
public:
    explicit ShopScreen(Shell& shell) : Screen(shell, {.stack = StackRule::Always, .titleKey = "shop"}) {
        background.addText(tr("shop_desc"), serifBold(25).embossed().cutTo(660), {kCenterX, kSubtitleY});
        // The order matters: the carousel is built from items_, and the arrows take their look
        // from the carousel's page.
        items_ = listItems();
        addCarousel();
        addArrows();
        addRule(content, {kCenterX, kRuleY}).setAlpha(kRuleAlpha);

        // A packet that was paid for and never torn open is handed over first.
        if (const auto sealed = sealedPacket(game.settings))
            showPacket(shell, *sealed);
        else
            shell.tour.show_tutorial_step();
    }

private:
    // Prices are worked out once, when the screen is built, from the balance and the collection,
    // and each item keeps its price while the screen lives. A section's packet costs the mixed
    // price plus 100, so 250 becomes 350; the megapack's price is fixed. The rare section gets no
    // packet of its own.
    std::vector<Item> listItems() const {
        const Coins price = packetPrice(calcTax(game.wallet.get_balance(), game.collection.rows()));
        std::vector<Item> items = {
            {tr("general"), {0}, price, kMixedThreshold},
            {tr("big"), {PacketChoice::kMegapack}, kMegapackPrice, kMegapackPrice},
        };
        for (const Section& section : game.catalogue.sections())
            if (section.id != kRareSection)
                items.push_back({game.translation_main.nameOf(section),
                                 {section.id},
                                 price + kSectionSurcharge,
                                 kSectionThreshold});
        return items;
    }

    void addCarousel() {
        carousel_ = &content.add<Carousel>(kCarouselFrame, CarouselPaging{kItemStep, kSnapThreshold, true});
        carousel_->setMask(Mask{"images/mask_568_208", kCarouselMask, kCarouselMaskScale});
        // A page moves the row by one item, not by a whole view, so the last page is the one where
        // the last four items are in view: 12 items make 9 pages.
        carousel_->setPageCount(static_cast<int>(items_.size()) - kItemsInView + 1);
        for (std::size_t i = 0; i < items_.size(); ++i)
            addItem(carousel_->content(), items_[i], {kFirstItemX + kItemStep * i, kItemY});
        // The page number is ignored because showArrows reads it from the carousel, which lets the
        // same method set the first state too.
        carousel_->onPage([this](int) { showArrows(); });
    }

    // Sizes and offsets inside the pack are those of the unscaled picture, and the group's scale
    // shrinks them together. Only the base picture takes taps; the layers above it are made
    // untouchable so that they do not catch a tap meant for it.
    void addItem(Group& layer, const Item& item, Point at) {
        Group& pack = layer.addGroup(at);
        pack.setScale(kItemScale);
        pack.addImage("images/pack-for-market", kItem).onTap(clicking([this, item] { chosen(item); }));
        const int section = item.packet.section;
        if (section > 0)
            pack.addImage(concat("images/pack-for-market", section), kItem).setMultiply().setTouchable(false);
        // The megapack is asked about first, so that its special value never goes into a picture's
        // name as if it were a section's number.
        const std::string cover = item.packet.isMegapack() ? "images/cover-megapack"
                                  : section == 0           ? "images/cover-raznoe"
                                                           : concat("images/cover", section);
        pack.addImage(cover, {}, kItemCover).setScale(kItemCoverScale).setMultiply().setTouchable(false);
        pack.addImage("images/pack-shadow", kItemShadow, {0, kItemShadowY}).setTouchable(false);
        pack.addText(item.title, serifBold(45).embossed().cutTo(kItem.width - 40), {0, kItemTitleY})
            .setTouchable(false);
    }

    void addArrows() {
        const double right = kScreenWidth;
        // Set half its own width in from the screen's edge, as is its partner on the other side.
        previous_ = &controls.addImage("images/arrow-prev", kArrow, {kArrow.width / 2, kArrowsY});
        next_ = &controls.addImage("images/arrow-next", kArrow, {right - kArrow.width / 2, kArrowsY});
        previous_->onTap(clicking([this] { carousel_->goTo(carousel_->page() - 1); }));
        next_->onTap(clicking([this] { carousel_->goTo(carousel_->page() + 1); }));
        // No page change has been reported yet, so the first look is set by hand.
        showArrows();
    }

    /// A dimmed arrow still takes taps; at the ends they change nothing.
    void showArrows() {
        // Pages count from 0: of 9 pages, the first arrow dims on page 0 and the second on page 8.
        // With a single page both are dimmed.
        previous_->setAlpha(carousel_->page() == 0 ? kDimmed : 1);
        next_->setAlpha(carousel_->page() == carousel_->pageCount() - 1 ? kDimmed : 1);
    }

    // Sorts a tap by what the player has. For a mixed packet priced at 250, 80 coins bring the
    // notice, 150 open the question with "yes" disabled, and 250 allow the purchase.
    void chosen(const Item& item) {
        const Coins balance = game.wallet.available();
        // The comma with void() drops whatever showNotice returns, so that a function without a
        // result can show the notice and leave in one statement.
        if (balance < item.threshold)
            return showNotice(shell, modal, tr("not_enough_money"), {}, tr("ok")), void();
        showOverlay(item, balance);
    }

    // Takes the balance that chosen has just tested, so that the threshold and the "yes" button
    // are judged by the same number. The handler copies the item and leaves the final check to
    // buy.
    void showOverlay(const Item& item, Coins balance) {
        Window& window = modal.add<Window>(shell);
        window.addLine(tr("buy_stamps"), kQuestionTop, serifBold(25).embossed());
        window.addLine(concat(tr("subject"), ": ", item.title), kSubjectY, serifBold(28));
        window.addLine(concat(item.price, " ", tr("coins")), kPriceY, serifBold(28));
        addRule(window, {0, kDividerY}, kShortWindow.size.width - 80);
        window.addButton(tr("yes"), kYes, [this, item] { buy(item); }).setEnabled(balance >= item.price);
        window.addButton(tr("no"), kNo);
    }

    void buy(const Item& item) {
        // A reply that came in while the window was open may have spent the coins that it counted on.
        if (game.wallet.available() < item.price)
            return showNotice(shell, modal, tr("not_enough_money"), {}, tr("ok")), void();
        // The price is paid now; the copies are drawn when the packet is torn open.
        payForPacket(game, item.packet, item.price);
        // Comes after the payment, so that the bar shows what is left, and before the packet is
        // put on show.
        updateBar();
        showPacket(shell, item.packet);
    }

    std::vector<Item> items_;
    // These three point at nodes that content and controls hold. They are null until addCarousel
    // and addArrows have run, and showArrows uses all three without a test.
    Carousel* carousel_ = nullptr;
    Image* previous_ = nullptr;
    Image* next_ = nullptr;
};

} // namespace

void addShopScene(Shell& shell) {
    shell.addScene<ShopScreen>("shop");
}

} // namespace quimbrell::shops
