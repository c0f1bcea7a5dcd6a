/*
 * Draws a stamp as a framed card with title, facts and description, fitted to the height at hand.
 * The constructor picks the frame by the stamp's orientation, draws it at full size into a group
 * of its own, measures the description and then scales that group to the room left over. Texts
 * stay outside the group and keep their size. The free functions draw the separate parts and work
 * without a card.
 */
#include "collection/detail/stamp_card.h"

#include "collection/series/holding.h"

namespace quimbrell::collection {
namespace {

constexpr Size kLandscapeFrame{647, 575};
constexpr Size kPortraitFrame{437, 791};
constexpr double kPictureTop = 20;
constexpr double kShadowHeight = 25;
constexpr double kCornerOverhang = 30;

/// Up to this height a screen has no room for a title above an upright card.
constexpr double kShortScreen = 1174;
constexpr double kTopWithTitle = 140;
constexpr double kTopWithoutTitle = 70;

constexpr Size kFacts{569, 46};
constexpr double kGap = 14;
constexpr Color kFactInk{69, 67, 54};
constexpr TextStyle kFact = serifBold(20).colored(kFactInk);
constexpr TextStyle kDescription = serif(24).wrapped(550);

/// The metal that a stamp's card is tinted with. That of a regular stamp that is not held is then greyed.
const char* tintOf(int type, bool held) {
    switch (type) {
    case kRegular:
        // A regular stamp gets a sheet only while it is not held; addFrame greys that gold sheet.
        return held ? nullptr : "gold";
    case kSpecial:
        return "silver";
    case kRare:
        return "gold";
    case kVeryRare:
        return "rare";
    default:
        return nullptr;
    }
}

/// A pair of photo corners at the top of `picture`.
void addPhotoCorners(Group& layer, Rect picture, const char* left, const char* right) {
    const Rect outer = picture.grown(kCornerOverhang);
    layer.addImage(left, {}, outer.point(Anchor::TopLeft), Anchor::TopLeft);
    layer.addImage(right, {}, outer.point(Anchor::TopRight), Anchor::TopRight);
}

} // namespace

StampCard::StampCard(Shell& shell, const CardContents& contents) : Panel(shell), paper_(addGroup()) {
    // Only the leading digits are parsed, so a suffix on the uid does no harm. A uid that still
    // cannot be read becomes a default StampUid.
    const auto variant = StampUid::parse(contents.uid.substr(0, StampUid::kDigits)).value_or(StampUid());
    const Stamp* const stamp = game.catalogue.stamp(variant.stamp);
    const std::int64_t quantity = Holding{variant.stamp, game.collection.rowsOfStamp(variant.stamp)}.copies();

    // A stamp that the catalogue lacks is laid out as landscape.
    landscape_ = !stamp || stamp->landscape();
    const Size size = landscape_ ? kLandscapeFrame : kPortraitFrame;
    frame_ = Rect::around({0, size.height / 2}, size);
    addFrame(stamp, quantity > 0, contents.ofCollection && variant.foil == kFoil);
    const StampView& copy = addPicture(contents, quantity > 0);

    // A landscape card has a title on every screen, an upright one only on screens higher than
    // 1174. Without a title the card may begin at 70 instead of 140.
    const bool titled = landscape_ || area().height > kShortScreen;
    if (titled)
        addTitle(*this, cardTitle(game, stamp));

    Group& description = addGroup();
    // The description is added before its place is known, because its height decides how much room
    // the card gets.
    const double textHeight = addDescription(game, description, stamp);
    const double highest = titled ? kTopWithTitle : kTopWithoutTitle;
    const double room = contents.bottom - highest - 2 * kGap - kFacts.height - textHeight;
    // With bottom 1000, a title and no description, the room is 1000 - 140 - 28 - 46 = 786. A
    // landscape card of 575 then keeps scale 1, and the slack is limited to 14. With a room of 460
    // the scale is 0.8 and the slack 0. Below half size the card shrinks no further.
    const double scale = std::clamp(room / size.height, 0.5, 1.0);
    // What room is left over loosens the card and its texts a little.
    const double slack = std::clamp((room - size.height) / 8, 0.0, kGap);
    const double top = highest + 3 * slack;
    paper_.setScale(scale).setPosition({kCenterX, top});

    // The 4 added here is taken off again below the facts, so the two gaps still sum to the 2 *
    // kGap reserved in room. Without slack, and above the smallest scale, the texts therefore end
    // exactly at contents.bottom.
    const double factsY = top + scale * size.height + kGap + 4 + slack + kFacts.height / 2;
    addFacts(game, *this, copy, quantity, factsY);
    description.setPosition({0, factsY + kFacts.height / 2 + kGap - 4 + slack});
    bottom_ = description.position().y + textHeight;
}

// Sheets are drawn from back to front: corners and shadow lie under the frame, tint and foil are
// multiplied over it.
void StampCard::addFrame(const Stamp* stamp, bool held, bool foil) {
    const auto addSheet = [this](const char* kind) -> Node& {
        return paper_.addImage(concat("images/", kind, landscape_ ? "-hor-647x575" : "-vert-437x791"),
                               frame_.size(), frame_.center());
    };
    // The height of 1 is enough because addPhotoCorners uses nothing but the upper two corners.
    const Rect picture{frame_.left + 21, kPictureTop, frame_.width - 42, 1};
    addPhotoCorners(paper_, picture, "images/corner-left1", "images/corner-right1");
    paper_.addImage("images/card-shadow", {frame_.width, kShadowHeight}, frame_.point(Anchor::Bottom));
    addSheet("frame");
    if (const char* const tint = stamp ? tintOf(stamp->type, held) : nullptr)
        addSheet(tint).setMultiply().setDesaturated(stamp->type == kRegular);
    if (foil)
        addSheet("foil").setMultiply().setAlpha(0.2);
}

// Upright stamps use the picture size with its sides swapped. The "Z" is appended only on a card
// of the player's collection whose stamp is not held; other cards pass the uid on unchanged.
const StampView& StampCard::addPicture(const CardContents& contents, bool held) {
    const bool missing = contents.ofCollection && !held;
    const Size size = landscape_ ? kStampPicture : Size(kStampPicture.height, kStampPicture.width);
    const Rect picture = Rect::around({0, kPictureTop + size.height / 2}, size);
    const StampView& copy = addCopy(game, paper_, contents.uid + (missing ? "Z" : ""), picture.center(), size,
                                    {.small = !contents.ofCollection, .bare = true});
    addPhotoCorners(paper_, picture, "images/corner-left1-for-hor", "images/corner-right1-for-hor");
    return copy;
}

std::string cardTitle(const Game& game, const Stamp* stamp) {
    return stamp ? game.translation_main.nameOf(*stamp) : "Название марки. Взяли из базы.";
}

// Without a quantity the price moves to the left edge, from -130 to -264, and the rarity to the
// middle, from 66 to 0. A quantity of 0 is still written, as the test is for presence, not for the
// number.
void addFacts(Game& game, Group& layer, const StampView& copy, std::optional<std::int64_t> quantity,
              double y) {
    const Texts& texts = game.translation_main;
    layer.addImage("images/meta-bg", kFacts, {kCenterX, y});

    Group& line = layer.addGroup({kCenterX, y - 1});
    if (quantity)
        line.addText(concat(texts["qty"], ": ", *quantity), kFact.cutTo(124), {-264, 0}, Anchor::Left);
    const double priceX = quantity ? -130 : -264;
    line.addImage("images/coins", {35, 31}, {priceX, 0}, Anchor::Left);
    line.addText(std::to_string(copy.stampprice), kFact, {priceX + 40, 0}, Anchor::Left);

    // The rare series overrides the wording of the rarity but not its ink, which follows the
    // stamp's own type.
    const int rarity = copy.stampseries == kRareSeries ? kVeryRare : copy.stamptype;
    const bool metallic = copy.stamptype == kSpecial || copy.stamptype == kRare;
    line.addText(rarityText(texts, rarity),
                 kFact.colored(metallic ? rarityInk(copy.stamptype) : kFactInk).within(150),
                 {quantity ? 66 : 0, 0});
    line.addText(formatLocal(game.now(), "%d.%m.%Y"), kFact, {264, 0}, Anchor::Right);
}

// Adds nothing and returns 0 without a Russian description or in another language. The text starts
// at y 0 of its layer, so a caller can move the layer once the returned height is known.
double addDescription(const Game& game, Group& layer, const Stamp* stamp) {
    if (!stamp || stamp->desc.empty() || game.translation_main.language() != Language::Russian)
        return 0;
    return layer.addText(stamp->desc, kDescription, {kCenterX, 0}, Anchor::Top).size().height;
}

void addCorner(Group& layer, Anchor corner, Point at, double turn) {
    layer.addImage("images/stamp-corner", {67, 67}).setRotation(turn).place(corner, at);
}

// Both pictures share one size and hang by their lower right corner, so the open and the closed
// lock occupy the same place.
Image& addPadlock(Group& layer, bool closed, Point bottomRight) {
    return layer.addImage(closed ? "images/security-on" : "images/security-off", {51, 55}, bottomRight,
                          Anchor::BottomRight);
}

} // namespace quimbrell::collection
