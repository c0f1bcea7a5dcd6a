// The main menu, and the settings and information screens that its footer opens.
#include "content/interface/pictures.h"

namespace quimbrell::content::art {
namespace {

// Paints the menu's board and entries, the round buttons of its footer and the pictures of the
// information screens. addMenuPictures runs the three add functions in turn, and each hands
// Pictures a name, a size, a note and a painter that is called later with an Easel. Longer
// painters are functions of their own, short ones are lambdas beside their entry. Most coordinates
// are absolute within a picture, so its size and the numbers in its painter have to change
// together.
void noticeBoard(Easel& c) {
    const QRectF frame(2, 22, 405, 532);
    slab(c, box(frame, 8), kWalnut, 2.5);
    c.metal(box(shrunk(frame, 11)));
    well(c, box(shrunk(frame, 13)), kBaize);
    // The corners lie at x 2 or 407 and y 22 or 554, so comparing with 100 tells left from right
    // and top from bottom. Each stud moves 7 inwards: the top left one to (9, 29), the bottom
    // right one to (400, 547).
    for (const QPointF corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        stud(c, corner + QPointF(corner.x() < 100 ? 7 : -7, corner.y() < 100 ? 7 : -7), 4);
    const Shape sheet = box({24, 62, 362, 468});
    // The lower sheet is the same box turned by 0.9 degrees, so slivers of it show around the
    // upper one, which has to be painted after it.
    slab(c, turned(sheet, c.centre(), 0.9), kPage, 1.5);
    slab(c, sheet, kCard, 1.5);
    stud(c, {38, 68}, 6, kRuby);
    stud(c, {372, 68}, 6, kRuby);
    plate(c, {95, 0, 220, 58});
}

void painting(Easel& c) {
    c.stroke(curve("M40 4 L40 100"), 4, 0x6b4020);
    c.stroke(curve("M34 8 L14 110 M46 8 L66 110"), 4.5, 0x8a5a2c);
    const QRectF frame(5, 14, 70, 72);
    c.metal(box(frame, 2), kBrass, 3);
    const Shape view = box(shrunk(frame, 8));
    // The sea runs from x 0 to 80 and down to y 90, beyond the frame itself, so only the clip
    // keeps it inside the view. It is painted last to cover the foot of the ship.
    c.within(view, [&] {
        c.fill(view, fade({0, 22}, {0, 66}, {colour(0x5fa3b0), colour(0xf7dc9c)}));
        c.fill(disc({52, 44}, 10), 0xe8683a);
        c.fill(c.silhouette("caravel", {38, 50}, 40), 0x12303f);
        c.fill(curve("M0 68 Q20 62 30 68 Q42 72 52 67 Q64 63 80 69 L80 90 L0 90 Z"), 0x2a8088);
    });
    c.stroke(view, 1, kInk);
    slab(c, box({2, 86, 76, 6}, 2), kOak, 1);
}

void magnifier(Easel& c) {
    // The origin moves to the centre of the lens and the handle is drawn straight down from it.
    // The turn swings it to the lower right, where its tip lands near 40 + 92 * 0.707 = 105 on
    // both axes, within the picture's 112.
    c.at({40, 40}, -45, 1, [&] {
        slab(c, box({-6.5, 46, 13, 46}, 6), kWalnut);
        c.lathe(box({-5, 33, 10, 16}, 2));
    });
    c.fill(disc({40, 40}, 32), glow({30, 28}, 52, {colour(kWhite, 0.7), colour(0xb9dbe3, 0.4)}));
    c.stroke(curve("M18 38 Q20 20 38 17"), 3.5, kWhite, 0.85);
    // The rim goes on last to cover the edge of the glass and the upper end of the ferrule.
    mount(c, ring({40, 40}, 33, 6), kBrass, 2.5);
}

void makerLogo(Easel& c) {
    medallion(c, {62, 65}, 58, dyed(kNavy));
    mount(c, c.silhouette("eagle-emblem", {62, 65}, 76), kBrass, 1);
    engrave(c, lettering("KESTROVAN", {276, 56}, 44, Face::SerifBold, 2));
    engrave(c, flourish(c, {276, 96}, 286), kSepia);
}

void addBoard(Pictures& p) {
    p.add("images/mainmenu-button", {223, 76}, "menu entry; dark text", [](Easel& c) { plate(c, c.rect()); });
    // The first entry spells out std::pair to fix the element type; the bare braces after it
    // convert to that type.
    for (const auto& [entry, subject] : {std::pair{"collection", "book-cover"},
                                         {"post", "envelope"},
                                         {"shop", "shop"},
                                         {"auction", "gavel"},
                                         {"postamt", "post-stamp"},
                                         {"games", "rolling-dices"},
                                         {"lottery", "ticket"},
                                         {"forum", "conversation"}})
        p.add(QString("images/menu-icon-") + entry, {36, 36}, "emblem for the left end of a menu entry",
              [name = subject](Easel& c) { engrave(c, c.silhouette(name, c.centre(), 33), kCrimson); });
    p.add("images/notice-count-bg", {35, 35}, "count badge: gold in a red rim; dark number", [](Easel& c) {
        medallion(c, {17.5, 17}, 16, kHoney, kRuby);
    });
    p.add("images/notice-board", {410, 560},
          "notice board: title centred at y 27, paper for the feed at 24,78 362x448", noticeBoard);
    p.add("images/notice-header-bg", {350, 37},
          "leather header of a feed row, cross at its right end; white text", [](Easel& c) {
              slab(c, box({1, 0.5, 348, 34}, 5), kLeather, 1.2);
              c.stroke(box({3.5, 3, 343, 29}, 3), 0.7, kGilt, 0.6);
              c.fill(symbol(Symbol::Cross, {330, 17.5}, 14), kGilt);
          });
    p.add("images/notice-corner", {40, 40}, "brass guard for a top left corner",
          [](Easel& c) { mount(c, cornerGuard(37), kBrass, 2); });
    p.add("images/trash", {36, 36}, "waste basket",
          [](Easel& c) { engrave(c, c.silhouette("trash-can", c.centre(), 32)); });
    p.add("images/menu-painting", {80, 113},
          "painting on an easel, leading to the exhibitions; may be multiplied", painting);
    p.add("images/menu-magnifier", {112, 112}, "magnifying glass", magnifier);
    p.add("images/ratewindow", {476, 278}, "rate prompt with its two buttons at (-90, +72) and (+90, +72)",
          [](Easel& c) {
              boundWindow(c);
              // Five stars 50 apart around the middle, 238: their centres run from 138 to 338, and
              // an outer radius of 21 leaves 8 between neighbours.
              for (int i = -2; i <= 2; ++i)
                  mount(c, star({238.0 + 50 * i, 140}, 21, 9.5, 5), kBrass, 4);
              plate(c, around({148, 213}, 172, 50));
              plate(c, around({328, 213}, 172, 50), kHoney);
          });
}

void addFooter(Pictures& p) {
    // The letters are drawn at size 100 around the origin whatever the button measures, so fitting
    // them is left to roundButton. The painter copies what it uses, since these parameters are
    // gone when it runs.
    const auto addLetters = [&p](const char* stem, qreal size, const char* letters,
                                 Face face = Face::SerifBold) {
        p.add(stem, {size, size}, QString("round button lettered \"%1\"").arg(letters),
              [=](Easel& c) { roundButton(c, lettering(letters, {}, 100, face)); });
    };
    const auto addEmblem = [&p](const char* stem, qreal size, const char* subject) {
        p.add(stem, {size, size}, QString("round button: ") + subject,
              [=](Easel& c) { roundButton(c, c.silhouette(subject, {}, 100)); });
    };
    addLetters("images/fb", 58, "Fb");
    addLetters("images/tw", 58, "Tw");
    addLetters("images/vk", 58, "VK");
    addLetters("images/info", 58, "i", Face::SerifBoldItalic);
    // QString decodes a const char* as UTF-8, so the bytes of this literal have to be UTF-8.
    addLetters("images/copy", 58, "©", Face::SansBold);
    addEmblem("images/rules", 58, "open-book");
    addEmblem("images/settings", 58, "cog");
    addEmblem("images/ratings", 58, "trophy-cup");
    // Person is a Symbol, neither text nor a named silhouette, so it goes through neither helper
    // above.
    p.add("images/profile", {58, 58}, "round button: person",
          [](Easel& c) { roundButton(c, symbol(Symbol::Person, {}, 100)); });

    addLetters("images/about-fb", 71, "Fb");
    addLetters("images/about-tw", 71, "Tw");
    addLetters("images/about-vk", 71, "VK");
    addEmblem("images/about-url", 71, "wireframe-globe");
    p.add("images/about-mail", {71, 71}, "round button: letter",
          [](Easel& c) { roundButton(c, symbol(Symbol::Letter, {}, 100)); });
}

void addInformation(Pictures& p) {
    p.add("images/kestrovan-logo", {424, 133}, "the maker's logo", makerLogo);
    p.add("images/cc", {172, 41}, "free-licence badge", [](Easel& c) {
        plate(c, c.rect());
        engrave(c, c.silhouette("lyre", {30, 18.5}, 22), kCrimson);
        engrave(c, lettering("LIBRE", {98, 18.5}, 22, Face::SerifBold, 3));
    });
    p.add("images/notcopyright", {59, 59}, "public-domain mark", [](Easel& c) {
        const QPointF centre = c.centre();
        // Ring, letter and bar become one outline and are engraved once, so their overlaps are not
        // engraved twice. The bar runs from the upper left, 215 degrees, to the lower right, 35
        // degrees; thick gives it an area, which a bare line lacks.
        engrave(c, joined(joined(ring(centre, 25, 5), lettering("C", centre, 42, Face::SansBold)),
                          thick(line(polar(centre, 24, 215), polar(centre, 24, 35)), 4.5)));
    });
    p.add("images/stamps-count", {536, 65}, "brass frame over the collection gauge", [](Easel& c) {
        // Nineteen ticks divide the 530 units from x 3 to 533 into twenty steps of 26.5. Even
        // ticks are 13 tall, odd ones 7. The frame is mounted after them.
        for (int tick = 1; tick < 20; ++tick)
            c.stroke(line({3 + 26.5 * tick, 58}, {3 + 26.5 * tick, tick % 2 ? 51.0 : 45.0}), 1.2, kInk, 0.7);
        mount(c, thick(box(c.rect(4.5), 7), 6), kBrass, 2);
    });
}

} // namespace

void addMenuPictures(Pictures& pictures) {
    addBoard(pictures);
    addFooter(pictures);
    addInformation(pictures);
}

} // namespace quimbrell::content::art
