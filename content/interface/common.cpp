// Pictures that screens of every area use: the page, the status bar, buttons, windows and paging.
#include "content/interface/pictures.h"

namespace quimbrell::content::art {
namespace {

// Visible width of the spine. The shading of the page starts here and the note on "images/bg"
// repeats it as x 0-42.
constexpr qreal kSpineWidth = 42;

/// An album page. Nothing on it depends on its height, so it can be cropped or stretched downwards.
void page(Easel& c) {
    const qreal w = c.width(), h = c.height();
    c.cover(c.all(), kPage);
    // The lily is made once about the origin and then only moved, so the loops need not fetch it
    // again for each place.
    const Shape lily = c.silhouette("fleur-de-lys", {}, 17);
    // Rows are 44 apart and odd rows shift by 44, half the step of 88, which staggers the pattern.
    // The loop goes on past the lower edge so that lilies cut by it are still drawn: at height 120
    // the last row is at 132. Opacity depends on x alone, from about 0.012 near x 400 to 0.072 at
    // x 32, so the pattern is faintest in the middle.
    for (int row = 0; row * 44 < h + 44; ++row)
        for (qreal x = 32 + (row % 2) * 44; x < w; x += 88)
            c.fill(lily.translated(x, row * 44), kSepia, 0.012 + 0.06 * std::pow(std::abs(x - 400) / 368, 2));
    c.fill(c.all(),
           fade({kSpineWidth, 0}, {170, 0}, {colour(kSepia, 0.3), colour(kSepia, 0.08), colour(kSepia, 0)}));
    c.fill(c.all(),
           fade({w, 0}, {w - 120, 0}, {colour(kSepia, 0.24), colour(kSepia, 0.06), colour(kSepia, 0)}));
    // Each pair of a dark and a light line reads as the edge of one more leaf beneath the page.
    for (const qreal x : {w - 10, w - 6.5, w - 3}) {
        c.fill(box({x, 0, 0.8, h}), kInk, 0.3);
        c.fill(box({x + 0.8, 0, 1, h}), kCream, 0.5);
    }

    // The spine starts 20 to the left of the canvas and runs 20 past its top and bottom, so the
    // soft ends of its shadow fall outside and the strip looks the same at any height. Its right
    // edge is at -20 + 62 = 42.
    const Shape spine = box({-20, -20, kSpineWidth + 20, h + 40});
    // The shadow goes down before the leather, which hides all of it but the part that falls on
    // the page.
    c.haze(spine.translated(3, 0), 8, kSoot, 0.6);
    c.cover(spine, {Grain::Leather, 0x7a2824, 0x7a2824});
    c.fill(spine,
           fade({0, 0}, {kSpineWidth, 0},
                {colour(kSoot, 0.4), colour(0xff9a80, 0.06), colour(kSoot, 0.05), colour(kSoot, 0.45)}));
    stitch(c, line({6, 0}, {6, h}));
    c.fill(box({kSpineWidth - 3.5, 0, 1.2, h}), kGilt, 0.75);
}

void statusBar(Easel& c) {
    c.cover(c.all(), kDarkLeather);
    c.fill(c.all(), fade({0, 0}, {0, 50}, {colour(kCream, 0.07), colour(kSoot, 0), colour(kSoot, 0.3)}));
    c.dashes(line({0, 4}, {c.width(), 4}), 1, 5.5, kGilt, 0.35);
    // The metal strip runs 9 past both sides so that its shaped ends fall outside the canvas and
    // it seems to go on. It fills y 49 to 53, the last of the bar's height.
    c.metal(box({-9, 49, c.width() + 18, 4}));
}

/// A bookmark that hangs from the status bar.
void tab(Easel& c, const Shape& emblem) {
    // The top edge lies at y -9, above the canvas, so the tongue shows no upper border and seems
    // to come out from under the bar.
    const Shape tongue = curve("M7 -9 L65 -9 L65 60 L36 76 L7 60 Z");
    slab(c, tongue, dyed(kForest), 2.5);
    c.metal(thick(tongue, 2));
    // An open line: the stitches follow the sides and the point but leave the top bare, where the
    // bookmark goes under the bar.
    stitch(c, curve("M11.5 0 L11.5 57.5 L36 71 L60.5 57.5 L60.5 0"));
    // The shade in the upper 12 units stands for the shadow of the bar. Clipping keeps it off the
    // transparent area beside the tongue.
    c.within(tongue, [&] {
        c.fill(c.all(), fade({0, 0}, {0, 12}, {colour(kSoot, 0.55), colour(kSoot, 0)}));
    });
    // The emblem is fitted into a box of 34 by 34, so callers may pass it at any size; here they
    // draw it at 100 about the origin.
    mount(c, fitted(emblem, around({36, 33}, 34, 34)), {0x8a6420, 0xf0cf7c, 0xfffbe0}, 1);
}

void tie(Easel& c) {
    for (const qreal y : {12, 62}) {
        c.fill(disc({12.5, y}, 5), kSoot);
        mount(c, ring({12.5, y}, 6, 3.4));
    }
    // The upright cord, two tails and two loops, in painting order. Each run lays its own shadow
    // over the earlier ones, which is what makes the cords appear to cross, so the order matters.
    for (const char* run :
         {"M12.5 12 L12.5 62", "M12 40 C4 58 9 80 5 98", "M13 40 C21 58 15 76 20 90",
          "M12 38 C-2 30 1 12 7 20 C10 25 12 32 12 38", "M13 38 C27 30 24 12 18 20 C15 25 13 32 13 38"}) {
        const Shape cord = curve(run);
        c.shadow(thick(cord, 3.6), 1, 0.7);
        c.metal(thick(cord, 3.6), {0x7a5620, 0xe6c67e, 0xfff6d6}, 1);
        c.dashes(cord, 3.2, 1.5, kSepia, 0.4);
    }
    // The knot comes after the cords and covers the place near y 38 to 40 where they meet.
    stud(c, {12.5, 38}, 4.2);
    // The metal tags start 1 above the ends of the tails, at 97 against 98 and 89 against 90, so
    // that no bare cord end shows. The longer one ends at y 106 on a canvas 107 high.
    for (const QPointF end : {QPointF(5, 97), QPointF(20, 89)})
        c.lathe(curve("M-2 0 L2 0 L3.4 9 L-3.4 9 Z").translated(end));
}

// The chevron sits 1.5 off the medallion's centre towards its point. Mirroring about that centre
// carries the offset along, so x 34 becomes 31 and the two arrows match.
void edgeArrow(Easel& c, bool forward) {
    const QPointF centre(32.5, 36.5);
    medallion(c, centre, 27);
    const Shape arrow = symbol(Symbol::Chevron, centre + QPointF(1.5, 0), 27);
    engrave(c, forward ? arrow : mirrored(arrow, centre.x()), kCrimson);
}

void addPage(Pictures& p) {
    // JPEG holds no transparency; the page can use it because its first step covers the whole
    // canvas. The footer strip uses the same painter at the same width, so the spine and side
    // shading line up with the full page.
    p.add("images/bg", {768, 1365}, "album page; leather spine at x 0-42", page, Format::Jpeg);
    p.add("images/bottom-bg", {768, 120}, "strip of the page, to lie behind footer buttons", page,
          Format::Jpeg);
    p.add("images/bottom-bg2", {768, 33}, "leather strip along the bottom edge", [](Easel& c) {
        c.cover(c.all(), kDarkLeather);
        c.metal(box({-9, 0, c.width() + 18, 4}));
        stitch(c, line({0, 12}, {c.width(), 12}));
    });
    p.add("images/pereplet", {25, 107}, "binding tie: a cord bow through two eyelets", tie);
    p.add("images/header-decor", {351, 69}, "title ornament; the title goes in its clear middle (y 17-47)",
          [](Easel& c) {
              engrave(c, swelledRule({175.5, 7}, 230), kSepia);
              engrave(c, flourish(c, {175.5, 58.5}, 280), kSepia);
              // Thin points continue the flourish outwards. It spans 280 about x 175.5, that is
              // 35.5 to 315.5, and the points fill x 2 to 28 and the mirrored stretch on the
              // right.
              engrave(c, paired(polygon({{2, 58.5}, {28, 57.8}, {28, 59.2}}), 175.5), kSepia);
          });
    p.add("images/header-decor-thin", {350, 16}, "one thin strip of title ornament, to use in pairs",
          [](Easel& c) { engrave(c, swelledRule(c.centre(), 346), kSepia); });
    p.add("images/flourish", {350, 28}, "scrollwork divider",
          [](Easel& c) { engrave(c, flourish(c, c.centre(), 348), kSepia); });
    p.add("images/line1", {676, 2}, "ruled line", [](Easel& c) {
        c.fill(box({0, 0, 676, 1}), kSepia, 0.85);
        c.fill(box({0, 1, 676, 1}), kCream, 0.7);
    });
}

void addStatusBar(Pictures& p) {
    p.add("images/bar", {768, 53}, "status bar of dark leather; light text", statusBar);
    // The painter holds a copy of the emblem, since the shape passed in is a temporary that does
    // not outlive the call.
    const auto addTab = [&p](const char* stem, const char* note, const Shape& emblem) {
        p.add(stem, {72, 81}, note, [emblem](Easel& c) { tab(c, emblem); });
    };
    addTab("images/homebtn", "home bookmark; hangs from the bar", symbol(Symbol::Home, {}, 100));
    // The arrow is drawn about the origin, so mirroring about x 0 makes it point left without
    // moving it.
    addTab("images/backbtn", "back bookmark", mirrored(symbol(Symbol::Arrow, {}, 100), 0));
    addTab("images/searchbtn", "search bookmark", symbol(Symbol::Lens, {}, 100));
    addTab("images/refresh-btn", "refresh bookmark", symbol(Symbol::Refresh, {}, 100));
    // The mask is taken from the easel, which exists only while painting, so this bookmark cannot
    // go through addTab with a ready shape.
    p.add("images/cheat-btn", {72, 81}, "bookmark with a mask",
          [](Easel& c) { tab(c, c.silhouette("domino-mask", {}, 100)); });
    p.add("images/user-online", {30, 30}, "green player figure",
          [](Easel& c) { mount(c, symbol(Symbol::Person, c.centre(), 25), kEmerald, 2); });
    p.add("images/user-offline", {30, 30}, "grey player figure",
          [](Easel& c) { mount(c, symbol(Symbol::Person, c.centre(), 25), kIron, 2); });
    p.add("images/money", {32, 32}, "one coin", [](Easel& c) { coin(c, {16, 15.5}, 14); });
    p.add("images/mail", {40, 30}, "unread letter", [](Easel& c) {
        envelope(c, c.rect(3));
        stud(c, {20, 17}, 4.2, kRuby);
    });
}

void addButtons(Pictures& p) {
    const auto addPlate = [&p](const char* stem, QSizeF size, const char* note, Material face) {
        p.add(stem, size, note, [face](Easel& c) { plate(c, c.rect(), face); });
    };
    addPlate("images/button1", {179, 73}, "button; dark text", kIvory);
    addPlate("images/button-gold", {179, 73}, "the button to prefer; dark text", kHoney);
    addPlate("images/button-green", {259, 73}, "green button; dark text", kMint);
    addPlate("images/victorina-button-def", {269, 73}, "wide button; dark text; takes a tint", kIvory);
    addPlate("images/victorina-button-green", {269, 73}, "wide green button; dark text", kMint);
    addPlate("images/victorina-button-red", {269, 73}, "wide red button; dark text", kRose);
    addPlate("images/lotereya-green-button", {160, 65}, "small green button; dark text", kMint);
    addPlate("images/button-small", {140, 50}, "button inside a table row; dark text", kIvory);
    addPlate("images/meta-bg", {569, 46}, "strip for one line of facts; dark text", kCard);

    // The medallion's centre is 1 above the middle of the canvas, which leaves more room below it
    // than above.
    p.add("images/del", {59, 59}, "close or delete: a cross on a red medallion", [](Easel& c) {
        medallion(c, {29.5, 28.5}, 26, dyed(0xa02e27));
        mount(c, symbol(Symbol::Cross, {29.5, 28.5}, 22), {0xb08d4c, 0xfbecc0, kWhite}, 1);
    });
    p.add("images/checkbox", {46, 48}, "empty box", [](Easel& c) { field(c, {1, 2, 44, 44}); });
    p.add("images/checkbox-galko", {46, 45}, "green tick", [](Easel& c) {
        mount(c, symbol(Symbol::Tick, {22.5, 21.5}, 40), kEmerald, 2);
    });
    p.add("images/filter-bg", {620, 50}, "track of the switch; dark labels", [](Easel& c) {
        c.metal(box(c.rect(0.5), 12));
        well(c, box(c.rect(3), 10), kCard);
    });
    // Same canvas size, inset and corner radius as the well in "images/filter-bg", so the
    // highlight fits the track when laid over it. A change to one shape needs the same change in
    // the other.
    p.add("images/filter-current", {620, 50}, "leather highlight of the switch; light label", [](Easel& c) {
        c.cover(box(c.rect(3), 10), kLeather);
        c.bevel(box(c.rect(3), 10), 3);
        stitch(c, box(c.rect(7), 7));
    });
    p.add("images/search", {579, 76},
          "search bar: light field at x 8-415, leather button (light text) centred at x 495", [](Easel& c) {
              // The leather is the base for both halves. The field ends at x 416 and the stitched
              // button runs from 423 to 568, which puts its middle at 495.5.
              slab(c, box({2, 1, 574, 70}, 13), kLeather);
              field(c, {8, 7, 408, 58});
              stitch(c, box({423, 9, 145, 54}, 7));
          });
    p.add("images/coins", {35, 31}, "pile of coins", [](Easel& c) { coinPile(c, c.rect()); });
    p.add("images/basket", {38, 36}, "shopping basket",
          [](Easel& c) { engrave(c, symbol(Symbol::Basket, c.centre(), 34), kCrimson); });
}

void addPaging(Pictures& p) {
    p.add("images/arrow-next", {65, 75}, "next page", [](Easel& c) { edgeArrow(c, true); });
    p.add("images/arrow-prev", {65, 75}, "previous page", [](Easel& c) { edgeArrow(c, false); });
    p.add("images/arrow", {15, 28}, "small chevron; points right",
          [](Easel& c) { engrave(c, symbol(Symbol::Chevron, c.centre(), 24)); });
    p.add("images/page-current", {25, 25}, "page badge and dot; white number",
          [](Easel& c) { medallion(c, c.centre(), 12, kLeather); });
    // The line fades by growing thinner, not by losing opacity: behind the barbs it is 2.2 high at
    // x 12 and narrows to a point at x 150. The rest of the canvas stays empty.
    p.add("images/page-arrow", {205, 9}, "line beside the page badge; points left and fades out to the right",
          [](Easel& c) { c.fill(curve("M0 4.5 L16 0.5 L12 3.4 L150 4.5 L12 5.6 L16 8.5 Z"), kSepia); });
}

// One painter serves all three window sizes because it takes its measures from the easel. The
// masks share a painter in the same way and differ only in size.
void addWindows(Pictures& p) {
    p.add("images/service-window1", {539, 362}, "short window; dark text, 30 clear of the edges",
          boundWindow);
    p.add("images/service-window2", {539, 619}, "tall window", boundWindow);
    p.add("images/service-window3", {655, 496}, "wide window", boundWindow);
    p.add("images/mask_568_208", {568, 208}, "plain rectangle", openMask, Format::Mask);
    p.add("images/mask_440x508", {440, 508}, "plain rectangle", openMask, Format::Mask);
    p.add("images/mask_584_684", {584, 684}, "plain rectangle", openMask, Format::Mask);
    p.add("images/mask", {536, 64}, "plain rectangle", openMask, Format::Mask);
}

} // namespace

void addCommonPictures(Pictures& pictures) {
    addPage(pictures);
    addStatusBar(pictures);
    addButtons(pictures);
    addPaging(pictures);
    addWindows(pictures);
}

} // namespace quimbrell::content::art
