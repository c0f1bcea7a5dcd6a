// The lots of one variant of a stamp, where bids are placed and copies are bought.

#include "auction/screens/table_screen.h"

namespace quimbrell::auction {
namespace {

// Down the scrolling content: the header, the filter at 190, the table's head around 245, the rows from 273.
constexpr Column kColumns[] = {{276, "seller"}, {210, "auction_ending"}, {190, "price"}};
constexpr TableLayout kLayout{kColumns, 60, 273};
constexpr double kFilterY = 190;

// The picture takes the header's whole height, so whether the stamp is owned is said beside it.
constexpr Point kPicture{146, 80};
// Centred at y 80, the box spans 0 to 160 and so ends above the filter at 190.
constexpr Size kPictureBox{160, 160};
constexpr Point kName{440, 44};
constexpr double kNameWidth = 390;
constexpr double kDecorFromName = 30;
constexpr Point kSeries{440, 102};
constexpr Point kOwnership{440, 140};

constexpr Point kFlag{34, 30};
constexpr Size kFlagBox{38, 38};
constexpr Point kSeller{64, 30};
constexpr std::size_t kSellerLength = 14;
constexpr Size kBadge{170, 38};
constexpr ShapeStyle kBadgeFrame{
    .fill = kGreenInk.withAlpha(0.1), .radius = 8, .stroke = kGreenInk, .strokeWidth = 2};
constexpr Point kPriceEnd{610, 30};
constexpr Point kPriceIcon{642, 30};

class StampInfoScreen : public TableScreen {
public:
    // Reads the variant from the parameters that stampInfoParams writes. The lots are not
    // requested here by a call of their own: the switch, added last, reports its initial segment
    // and so loads the unfiltered list.
    StampInfoScreen(Shell& shell, SharedBroker broker)
        : TableScreen(shell, "", kLayout),
          broker_(std::move(broker)), variant_{params.integer("id"), params.integer("foil"),
                                               params.integer("stampel")} {
        markRowInShowroom();
        addHeader();
        addStampFooter();
        // Segments count from 1 and KindFilter from 0, so "all" becomes 0 and "buy_it_now" 2. The
        // cast ties the order of the labels to that of the enumerators.
        addSwitch({"all", "auction_title", "buy_it_now"}, kFilterY, 1,
                  [this](int segment) { getAuctionBids(static_cast<KindFilter>(segment - 1)); });
    }

private:
    /// So that Back finds the showroom on the same tab, at the same row.
    void markRowInShowroom() {
        auto& stack = game.navigation.currentLocation;
        // The entry below the top is the screen that Back returns to. It is rewritten only if it
        // is the showroom, since other screens, such as the list of one stamp, need their own
        // parameters.
        if (stack.size() < 2 || stack.end()[-2].scene != "auction_showroom")
            return;
        stack.end()[-2].params = {{"position", params.integer("position")},
                                  {"globalTab", params.integer("globalTab", 1)}};
    }

    // Picture and ownership come before the catalogue lookup, so they appear even for an unknown
    // stamp. Name, ornaments and series need the catalogue and are then left out.
    void addHeader() {
        Group& header = table.content();
        addCopy(game, header, params.text("unique_stamp_id"), kPicture, kPictureBox, kSmallPicture);
        // Looks at the stamp's rows in every variant, not just the one on sale. A row whose count
        // is 0 does not make the stamp owned.
        const bool owned = std::ranges::any_of(game.collection.rowsOfStamp(variant_.stamp),
                                               [](const CopyRow& row) { return row.count > 0; });
        header.addText(tr(owned ? "stamp_in_collection" : "stamp_not_in_collection"),
                       italic(19).colored(owned ? kGreenInk : kRedInk).within(kNameWidth), kOwnership);

        const Stamp* const stamp = game.catalogue.stamp(variant_.stamp);
        if (!stamp)
            return;
        const Texts& texts = game.translation_main;
        // Places one ornament 30 above the name, at y 14, and one 30 below, at y 74. The vertical
        // scale of -side leaves the upper one upright and mirrors the lower.
        for (const double side : {-1, 1})
            header.addImage("images/header-decor-thin", {}, kName + Point(0, side * kDecorFromName))
                .setScale(1, -side);
        header.addText(texts.nameOf(*stamp), serifBold(27).embossed().cutTo(kNameWidth), kName);
        if (const Series* const series = game.catalogue.series(stamp->series))
            header.addText(concat(tr("series"), ": ", texts.nameOf(*series)), serif(22).cutTo(kNameWidth),
                           kSeries);
    }

    // Every change of segment makes a new request, and a reply to the earlier one is dropped, so a
    // slow answer cannot replace the list of the segment now selected.
    void getAuctionBids(KindFilter kind) {
        getAllStampLots(game, variant_, kind, unlessSuperseded([this](const Lots& lots) {
                            table.show(lots, std::bind_front(&StampInfoScreen::fillRow, this));
                        }));
    }

    // Draws one lot in one of two forms: a buy-now lot gets a green badge and a basket, any other
    // its remaining time and an arrow.
    void fillRow(TableRow& row, const Lot& lot) {
        Group& group = row.group;
        addFlag(group, lot.lang.empty() ? "ru" : lot.lang, kFlagBox, kFlag);
        // The name is cut to 14 characters, not bytes, so Cyrillic letters are not split. It is
        // shortened before it is purified, and cutTo then limits the drawn width, which differs
        // between names of equal length.
        group.addText(game.purify_name(utf8sub(lot.seller, 1, kSellerLength)), serifBold(22).cutTo(204),
                      kSeller, Anchor::Left);
        if (lot.isBuyNow()) {
            group.addRect(Rect::around(row.cell(1).center(), kBadge), kBadgeFrame);
            row.addText(1, tr("buy_it_now"), kGreenInk);
        } else {
            row.addText(1, showCorrectTime(game.translation_main, lot.time_diff));
        }
        group.addText(toText(lot.price()), serifBold(25).cutTo(116), kPriceEnd, Anchor::Right);
        Image& icon =
            group.addImage(lot.isBuyNow() ? "images/basket" : "images/arrow-top-right", {}, kPriceIcon);

        // The player's own lot gets a faded icon and no tap zone, so no bid window opens for it.
        // For other lots the zone covers the ending and price cells but not the seller's.
        if (lot.seller_id == game.state.userid)
            icon.setAlpha(kDimmed / 2);
        else
            group.addZone(row.cell(1).united(row.cell(2))).onTap(clicking([this, lot] {
                // The window also receives a task that opens this screen again with the same
                // parameters, and so the same variant. The lot is captured by value because the
                // tap comes long after the row was drawn.
                showBidWindow(shell, modal, *broker_, lot, opening(name, params));
            }));
    }

    const SharedBroker broker_;
    const Variant variant_;
};

} // namespace

void addStampInfoScene(Shell& shell, SharedBroker broker) {
    shell.addScene<StampInfoScreen>("auction_stamp_info", broker);
}

} // namespace quimbrell::auction
