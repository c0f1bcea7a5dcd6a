/*
 * Draws a stamp copy as a stack of image layers and gives each stamp type its label and ink.
 * showPostMark turns the identifier into a copy and its catalogue stamp, fills in the printed
 * facts and hands the view to a short-lived CopyPainter. addCopy builds on it, putting a
 * placeholder where nothing could be drawn, then places and scales the result. The painter works
 * upwards from frame to picture, foil and marks, then flattens what stands still.
 */
#include "shell/stamps/stamp_view.h"

#include "shell/stamps/stamp_parts.h"

namespace quimbrell {
namespace {

// Comes to about 607 by 390, so the ornament closely follows the edge of the 605 by 393 picture.
constexpr Size kDecorFrame = Size(453, 291) * 1.34;
constexpr double kShadowHeight = 25;
constexpr TextStyle kSerial = serifBold(50).colored(kBlack);
constexpr ShapeStyle kSerialPlate{.fill = {253, 249, 238, 0.9}, .radius = 8};

/// Paints the layers of one copy, from bottom to top.
class CopyPainter {
public:
    CopyPainter(Game& game, const Stamp& stamp, StampUid copy, Marker marker, StampLook look)
        : game_(game), stamp_(stamp), copy_(copy), marker_(marker), look_(look) {}

    void paint(Group& view) const {
        const Size size = turned(look_.bare ? kStampPicture : kStampFrame);
        view.setBounds(Rect::around({}, size));

        const std::string picture =
            stampPicture(game_, view.stage(), copy_, marker_, look_.small, endpoint::kStampPictures);
        // Names the flattened drawing by what can change it: copy, marker, bareness and picture.
        // The picture belongs here because a later call may get the large one in place of the
        // small.
        const std::string looks =
            concat(copy_.text(), static_cast<int>(marker_), look_.bare ? "bare" : "", picture);
        Group& body = view.addGroup();
        if (!look_.bare)
            addFrame(body);
        addPicture(body, picture);
        if (copy_.foil == kFoil)
            addTurned(body, "images/foil-645x434", look_.bare ? kStampPicture : kStampFrame)
                .setMultiply()
                .setAlpha(0.2);

        // The sweeping sheen moves, so what lies above it needs a bitmap of its own.
        if (copy_.foil == kMythical)
            addMythicalSheen(view, turned(kStampPicture));
        // This group is added after the sheen and so lies above it. Other copies put their marks
        // straight into the body and need only one bitmap.
        Group& marks = copy_.foil == kMythical ? view.addGroup() : body;
        addMarks(marks, size);
        body.flatten(looks);
        if (&marks != &body && !marks.empty())
            marks.flatten(looks + " marks");
    }

private:
    // A portrait stamp swaps the sides: 645 by 434 becomes 434 by 645.
    Size turned(Size size) const { return stamp_.landscape() ? size : Size(size.height, size.width); }

    // Takes the landscape size even for a portrait stamp, because the quarter turn then makes the
    // image cover the swapped sides. Passing an already turned size would turn it twice.
    Node& addTurned(Group& layer, const char* picture, Size size) const {
        return layer.addImage(picture, size).setRotation(stamp_.landscape() ? 0 : 90);
    }

    void addFrame(Group& layer) const {
        const Size frame = turned(kStampFrame);
        // Lies on the bottom edge, at y 217 for a landscape frame. It has to come before the
        // frame, which is painted over its inner half.
        layer.addImage("images/card-shadow", {frame.width, kShadowHeight}, {0, frame.height / 2});
        addTurned(layer, "images/frame-645x434", kStampFrame);
        // A regular stamp that is not owned borrows the gold layer without its colour. A rare one
        // keeps its gold whether owned or not.
        const bool grey = stamp_.type == kRegular && marker_ == Marker::NotOwned;
        if (stamp_.type == kSpecial)
            addTurned(layer, "images/silver-645x434", kStampFrame).setMultiply();
        else if (stamp_.type == kRare || grey)
            addTurned(layer, "images/gold-645x434", kStampFrame).setMultiply().setDesaturated(grey);
    }

    void addPicture(Group& layer, const std::string& picture) const {
        // The empty slot's picture is turned like the frame art. Other pictures already have the
        // stamp's own orientation, so they only get the turned size.
        Node& image = marker_ == Marker::EmptySlot ? addTurned(layer, picture.c_str(), kStampPicture)
                                                   : layer.addImage(picture, turned(kStampPicture));
        image.setAlpha(marker_ == Marker::NotOwned ? 0 : 1);
        if (stamp_.type == kVeryRare)
            stamp_.landscape() ? image.setScale(0.98, 0.93) : image.setScale(0.95, 0.96);
    }

    void addMarks(Group& layer, Size size) const {
        if (stamp_.type == kVeryRare)
            addTurned(layer, "images/rare-decor-frame", kDecorFrame);
        addPostmark(layer, game_.catalogue, copy_, turned(kStampPicture));
        if (copy_.serial == 0)
            return;
        // Black figures would vanish on the dark rare stamps, so they get a slip of paper.
        Text& number = layer.addText(concat("№", copy_.serial), kSerial,
                                     {-size.width / 2 + 40, size.height / 2 - 25}, Anchor::BottomLeft);
        // The plate needs the measured width of the number, so it is added second, 8 units wider
        // on each side, and the number is then raised above it.
        layer.addRect(Rect::around(number.bounds().center(), {number.size().width + 16, 54}), kSerialPlate);
        number.toFront();
    }

    Game& game_;
    const Stamp& stamp_;
    StampUid copy_;
    Marker marker_;
    StampLook look_;
};

} // namespace

StampView* showPostMark(Game& game, Group& layer, const std::string& uid, StampLook look) {
    // Drops the marker letter before parsing; markerOf reads it from the whole identifier later. A
    // shorter string passes through uncut and is left for parse to judge.
    const auto copy = StampUid::parse(std::string_view(uid).substr(0, StampUid::kDigits));
    const Stamp* const stamp = copy ? game.catalogue.stamp(copy->stamp) : nullptr;
    if (!stamp)
        return nullptr;
    StampView& view = layer.add<StampView>();
    describe(view, game, *stamp, stampPrice(stamp->type, *copy));
    CopyPainter(game, *stamp, *copy, markerOf(uid), look).paint(view);
    return &view;
}

StampView& addCopy(Game& game, Group& layer, const std::string& uid, Point at, Size box, StampLook look) {
    StampView* view = showPostMark(game, layer, uid, look);
    if (!view) {
        view = &layer.add<StampView>();
        view->addImage("images/frame-645x434", kStampFrame);
        view->addImage("images/stamp-placeholder", kStampPicture);
    }
    view->setPosition(at);
    if (box != Size())
        view->fit(box);
    return *view;
}

// An unknown type reads as regular, and rarityInk falls back in the same way, so label and ink
// stay in step.
std::string rarityText(const Texts& texts, int type) {
    switch (type) {
    case kSpecial:
        return texts["stamp_type_special"];
    case kRare:
        return texts["stamp_type_rare"];
    case kVeryRare:
        return texts["stamp_type_veryrare"];
    default:
        return texts["stamp_type_regular"];
    }
}

Color rarityInk(int type) {
    return type == kSpecial    ? Color{105, 121, 141}
           : type == kRare     ? Color{151, 114, 0}
           : type == kVeryRare ? kRedInk
                               : kInk;
}

} // namespace quimbrell
