// Albums, their plates and shelves, and the fittings of a stamp's card.
#include "content/interface/pictures.h"

namespace quimbrell::content::art {
namespace {

constexpr QSizeF kAlbumSize{292, 347};
// Centre of the cover art, almost straight below the middle of the name plate at x 152.5. The
// notes in addAlbums repeat these numbers as text, so a change here has to be made there too.
constexpr QPointF kAlbumArt{152, 204};

/// A closed album with a paper label for its name.
void albumBoards(Easel& c, Rgb leather) {
    const QRectF front(4, 3, 278, 333);
    // The layers go from back to front. The back board is shifted by 5 and 4, the pages reach 3
    // beyond the front board at the right and 2 below it, and the front board covers the rest, so
    // only thin edges of both show.
    slab(c, box(front.translated(5, 4), 8), dyed(mix(leather, kSoot, 0.4)), 3);
    c.cover(box(front.adjusted(8, 4, 3, 2), 3), kPage);
    slab(c, box(front, 7), dyed(leather), 2);
    const Shape spine = box({4, 3, 26, 333}, 6);
    // Dark, light, dark across the 26 units of the spine makes the flat strip look rounded.
    c.fill(spine, fade({4, 0}, {30, 0}, {colour(kSoot, 0.4), colour(kCream, 0.1), colour(kSoot, 0.5)}));
    // Six bands in three pairs, 8 apart within a pair.
    for (const qreal y : {34, 42, 166, 174, 296, 304})
        c.metal(box({4, y, 24, 2.6}), kBrass, 1);
    // The guard is drawn for a top left corner at the origin. Mirroring about x 0 turns it into a
    // right one before it is moved to the board's corner, and the flip about the board's middle
    // gives the lower one. The left corners get none, as the spine is there.
    const Shape guard = mirrored(cornerGuard(30), 0).translated(front.topRight());
    mount(c, guard);
    mount(c, flipped(guard, front.center().y()));
    plate(c, {36, 12, 233, 72}, kCard);
}

/// An album of its own kind carries a gilt emblem in place of a section's cover art.
void emblemAlbum(Easel& c, Rgb leather, const QString& subject) {
    albumBoards(c, leather);
    // The tooled frame spans y 90 to 318, so it begins just below the name plate, which ends at
    // 84, and stays on the front board, which ends at 336.
    const QRectF tooled = around(kAlbumArt, 216, 228);
    c.metal(thick(notched(tooled, 14), 2));
    c.fill(inCorners(cornerScroll(46), shrunk(tooled, 12)), kGilt, 0.8);
    c.stroke(rosette(kAlbumArt, 74, 94, 20), 0.5, kGilt, 0.7);
    medallion(c, kAlbumArt, 72, dyed(mix(leather, kSoot, 0.35)));
    mount(c, c.silhouette(subject, kAlbumArt, 94), kBrass, 1.2);
}

/// No rule under the name: the same plate holds an exhibition entry's copies there, so a series plate draws
/// its rule itself.
void seriesPlate(Easel& c) {
    panel(c, c.rect());
    const Shape slot = box({27, 296, 238, 36}, 8);
    // The slot must be cut after the panel is painted and before the tint goes in. The tint is
    // only 0.3 opaque, so what lies behind the picture stays visible; without the cut the panel
    // would hide it.
    c.erase(slot);
    c.fill(slot, kCream, 0.3);
    c.vignette(slot, 3, kSoot, 0.2, 1);
    c.metal(thick(slot, 2));
}

/// The glassine strip of a stock book.
void glassine(Easel& c) {
    const Shape strip = box({2, 14, 640, 38}, 3);
    // The shadow spans y 48 to 56 and is painted before the strip is cleared. Erasing the strip
    // removes the part down to y 52, so no shadow muddies the translucent glassine and only the
    // part below remains.
    c.haze(box({6, 48, 632, 8}), 6, kInk, 0.4);
    c.erase(strip);
    c.fill(strip, fade({0, 14}, {0, 52}, {colour(0xe4d2a8, 0.35), colour(0xcfb27a, 0.6)}));
    c.stroke(strip, 1, kSepia, 0.55);
    // The fold at the foot starts at y 46, the height at which the stamps stand, and the stitching
    // at 49.5 runs along its middle.
    c.fill(box({2, 46, 640, 7}, 2), 0xb08a4e);
    c.dashes(line({8, 49.5}, {636, 49.5}), 1, 5, kCream);
}

// The head is painted last so that it covers the blunt end of the needle near 10,14; the needle's
// point is at 26,55.
void pin(Easel& c) {
    const Shape needle = polygon({{10, 14}, {12.6, 13}, {26, 55}});
    c.shadow(needle, 1.5, 0.7);
    c.metal(needle, kIron, 1);
    stud(c, {11, 12}, 8.5);
}

void paperClip(Easel& c) {
    // One open line bent into three turns and then thickened. The control points lie outside the
    // wire: the lowest bend has them at y 76 but reaches only 58 + 0.75 * 18 = 71.5, which keeps
    // the thickened wire on the canvas.
    const Shape wire =
        curve("M12 26 L12 54 C12 63 23 63 23 54 L23 15 C23 1 6 1 6 15 L6 58 C6 76 29 76 29 58 L29 24");
    mount(c, thick(wire, 2.6), kSilver, 1.2);
}

// Draws one corner fitting, always laid out for the left side. The right one is the mirror image
// about the middle of the canvas, so the canvas width decides where it lands, while the height
// plays no part.
void photoCorner(Easel& c, qreal size, bool right, bool front) {
    const auto place = [&](const Shape& shape) { return right ? mirrored(shape, c.width() / 2) : shape; };
    if (front) {
        mount(c, place(cornerGuard(size).translated(2, 2)), kBrass, 2.5);
        c.fill(place(cornerScroll(0.6 * size).translated(6, 6)), kInk, 0.5);
    } else {
        // A triangle with its tip cut off from 8,1 to 1,8. The disc of radius 7 about 8,8 touches
        // both outer edges at 1 and so rounds the tip.
        slab(c, place(joined(polygon({{8, 1}, {size, 1}, {1, size}, {1, 8}}), disc({8, 8}, 7))), kLeather,
             1.5);
    }
}

// The shackle is painted first so that the body, whose top is at y 25, hides the legs that reach
// down to 28. When open, the shackle sits 5 higher and its right leg ends at 14, clear of the
// body.
void padlock(Easel& c, bool locked) {
    mount(
        c,
        thick(curve(locked ? "M16 28 L16 19 C16 5 35 5 35 19 L35 28" : "M16 28 L16 14 C16 0 35 0 35 14"), 5),
        kSilver, 2);
    mount(c, box({7, 25, 37, 26}, 5), locked ? kRuby : kIron, 3);
    c.fill(joined(disc({25.5, 35}, 3.8), box({23.8, 36, 3.4, 9}, 1)), locked ? kGilt : kSoot);
}

void addAlbums(Pictures& p) {
    p.add("images/album", kAlbumSize,
          "album: dark name centred at 152,46 (210 wide); cover art centred at 152,204", [](Easel& c) {
              albumBoards(c, 0x7d2a25);
              // An empty framed field for a section's cover art. The metal frame follows the card
              // and its shading, so that it lies over their edges.
              const Shape inlay = box(around(kAlbumArt, 220, 234), 4);
              c.cover(inlay, kCard);
              c.vignette(inlay, 10, kSepia, 0.2);
              c.metal(thick(inlay, 3));
          });
    p.add("images/album-rare", kAlbumSize, "album of rare stamps; dark name centred at 152,46",
          [](Easel& c) { emblemAlbum(c, kPlum, "imperial-crown"); });
    p.add("images/album-ind", kAlbumSize, "individual album; dark name centred at 152,46",
          [](Easel& c) { emblemAlbum(c, kForest, "quill-ink"); });
    p.add("images/album-stamps", kAlbumSize, "postmark album; dark name centred at 152,46",
          [](Easel& c) { emblemAlbum(c, kNavy, "stamper"); });
    // The note repeats the slot's numbers from seriesPlate; the two have to change together.
    p.add("images/plashka-serii-292x347", {292, 347},
          "series or exhibition plate: a progress bar behind it shows through the slot at 27,296 238x36",
          seriesPlate);
    p.add("images/plashka-serii-rule", {214, 10}, "rule under the name on a series plate",
          [](Easel& c) { c.fill(swelledRule(c.centre(), 210), kSepia, 0.45); });
    p.add("images/plashka-plain", {292, 347}, "the same plate without slot",
          [](Easel& c) { panel(c, c.rect()); });
    p.add("images/skrepka", {35, 78}, "paper clip", paperClip);
    p.add("images/days", {45, 45}, "day badge; dark text", [](Easel& c) {
        medallion(c, {22.5, 22}, 21.5, kHoney);
    });
    p.add("images/bulavko", {32, 60}, "pin; its head is at the upper left", pin);
    p.add("images/stamps-copy", {58, 58}, "red seal for a count of copies; light number", [](Easel& c) {
        seal(c, {29, 28}, 26.5);
    });
    p.add("images/stamps-copy-foil", {58, 58}, "violet seal for a count of foil copies; light number",
          [](Easel& c) {
              // The foil seal differs from the red one by its three tones, given from dark to
              // light, and by the sparkle at its upper right.
              seal(c, {29, 28}, 26.5, {0x1d0f4d, 0x6a3fc4, 0x9ff0ff});
              c.fill(sparkle({47, 11}, 10), kWhite);
          });
    p.add("images/recess", {165, 165}, "recess in the page",
          [](Easel& c) { well(c, box(c.rect(2), 12), kPage); });
    p.add("images/stampline", {644, 68}, "glassine shelf to multiply over stamps' feet; they stand at y 46",
          glassine);
    p.add("images/plus_white", {51, 51}, "white plus of an empty board cell", [](Easel& c) {
        c.shadow(symbol(Symbol::Plus, c.centre(), 42), 1.5);
        c.fill(symbol(Symbol::Plus, c.centre(), 42), kWhite);
    });
    p.add("images/stamps_field", {628, 828}, "panel of the search screen; dark text",
          [](Easel& c) { panel(c, c.rect()); });
    p.add("images/i", {26, 49}, "italic i: details",
          [](Easel& c) { engrave(c, lettering("i", c.centre(), 58, Face::SerifBoldItalic), kSepia); });
}

void addCardFittings(Pictures& p) {
    p.add("images/corner-left1", {78, 79}, "leather back of the left photo corner",
          [](Easel& c) { photoCorner(c, 76, false, false); });
    p.add("images/corner-right1", {78, 79}, "leather back of the right photo corner",
          [](Easel& c) { photoCorner(c, 76, true, false); });
    // Front and back corners have canvases of different widths, 68 and 78. Each is mirrored about
    // its own middle, so a right front has to be lined up with its back by the right edge, not the
    // left.
    p.add("images/corner-left1-for-hor", {68, 74},
          "brass front of the left photo corner; same top left as its back",
          [](Easel& c) { photoCorner(c, 62, false, true); });
    p.add("images/corner-right1-for-hor", {68, 69},
          "brass front of the right photo corner; same top right as its back",
          [](Easel& c) { photoCorner(c, 62, true, true); });
    p.add("images/stamp-corner", {67, 67}, "brass top left corner; turn it for the others",
          [](Easel& c) { photoCorner(c, 62, false, true); });
    p.add("images/security-on", {51, 55}, "closed red padlock", [](Easel& c) { padlock(c, true); });
    p.add("images/security-off", {51, 55}, "open grey padlock", [](Easel& c) { padlock(c, false); });
    p.add("images/sign-button", {340, 64}, "writing field with a quill at its left; dark text", [](Easel& c) {
        field(c, c.rect());
        engrave(c, c.silhouette("quill-ink", {32, 32}, 36), kSepia);
    });
    p.add("images/friend-block", {300, 88}, "card of one friend: avatar at the left, dark text",
          [](Easel& c) { panel(c, c.rect()); });

    // The painter keeps its own copy of the emblem function, because the parameter is gone once
    // addShare returns. The emblem itself is built anew each time the painter runs. Holding p by
    // reference is enough, as addShare is used only within this function.
    const auto addShare = [&p](const char* stem, const char* note, std::function<Shape()> emblem) {
        p.add(stem, {96, 96}, note, [emblem](Easel& c) { roundButton(c, emblem(), kCrimson); });
    };
    addShare("images/btn-save-to-device", "share: save", [] { return symbol(Symbol::Download, {}, 100); });
    addShare("images/btn-send-email", "share: e-mail", [] { return symbol(Symbol::Letter, {}, 100); });
    addShare("images/btn-share", "share: other", [] { return symbol(Symbol::Share, {}, 100); });
    addShare("images/btn-twitter", "share: Tw", [] { return lettering("Tw", {}, 100); });
    addShare("images/btn-facebook", "share: Fb", [] { return lettering("Fb", {}, 100); });
    addShare("images/btn-vkontakte", "share: VK", [] { return lettering("VK", {}, 100); });
}

} // namespace

void addCollectionPictures(Pictures& pictures) {
    addAlbums(pictures);
    addCardFittings(pictures);
}

} // namespace quimbrell::content::art
