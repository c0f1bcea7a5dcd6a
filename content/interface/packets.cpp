// Stamp packets, and the cover art that each section shows on its packet and its album.
#include "content/interface/pictures.h"

#include <array>

namespace quimbrell::content::art {
namespace {

// Paints packets in separate pieces, together with the cover art and tints meant to be multiplied
// over paper. kThemes drives the section pictures: each row yields a cover, a tear stripe and a
// market tint, whose names end in the section's number. The covers share coverGround and add their
// own subject on top, while wrapper, seam and crimp build the paper and the gold ends of the
// packets. White matters throughout the multiplied art, because it leaves the paper beneath
// unchanged.
constexpr QSizeF kCoverSize{389, 418};
constexpr Material kWrapper{Grain::Paper, 0xfffbee, 0xf9f0da};

struct Theme {
    int section;
    const char* subject;
    // Colours the cover and the tear stripe; the tint below is used for the market picture alone.
    Rgb ink;
    /// The colour that the game gives the section's packet.
    Rgb tint;
};

// The size has to match the rows: an extra row does not compile, but a missing one leaves an
// element with section 0 and a null subject.
constexpr std::array<Theme, 15> kThemes{{
    {1, "elephant", 0x4a3414, 0xc29464},
    {2, "greek-temple", 0x5c1a22, 0xc5656b},
    {3, "palette", 0x24503a, 0xabf789},
    {4, "ringed-planet", 0x1d3f66, 0xe6cd99},
    {5, "stag-head", 0x6b3416, 0xfff1e2},
    {6, "butterfly", 0x4b2a63, 0xdcb1ff},
    {7, "seahorse", 0x14404e, 0xff8288},
    {8, "sunflower", 0x24503a, 0x9acdff},
    {9, "steam-locomotive", 0x22262e, 0x9f9f9f},
    {10, "violin", 0x7d1f2b, 0xfff1e2},
    {11, "imperial-crown", 0x4b2a63, 0xf0d890},
    {12, "trophy-cup", 0x1d3f66, 0xffc582},
    {13, "egyptian-sphinx", 0x5c2416, 0xff9a9e},
    {14, "light-bulb", 0x12444c, 0xcccccc},
    {15, "puzzle", 0x14505e, 0x9ad8cc},
}};

// Half the cover's width, 389 / 2, but 23 above its middle, 209, which leaves room for the ribbon
// at y 344.
constexpr QPointF kEmblem{194.5, 186};

/// Printed on white, which vanishes when the cover is multiplied over paper.
void coverGround(Easel& c, Rgb ink) {
    c.stroke(rosette(kEmblem, 146, 178, 26), 0.9, ink, 0.75);
    const Shape window = disc(kEmblem, 140);
    c.fill(window, glow(kEmblem, 150, {colour(kWhite), colour(0xfff3d0), colour(mix(ink, 0xffe9b0, 0.68))}));
    // Twenty-four faint rays, 6 degrees wide with gaps of 9. They share the window's centre and
    // radius, so no clip is needed, and the stroke that follows covers their outer ends.
    for (int degrees = 0; degrees < 360; degrees += 15)
        c.fill(sector(kEmblem, 140, degrees, 6), ink, 0.08);
    c.stroke(window, 5, ink);
    c.stroke(disc(kEmblem, 132), 1.2, ink);
    c.fill(inCorners(cornerScroll(66), c.rect(8)), ink, 0.85);

    const Shape tail = curve("M86 352 L30 358 L46 376 L34 396 L100 388 Z");
    // The tails go before the ribbon: the left one reaches x 100, while the ribbon starts at 194.5
    // - 128 = 66.5 and hides the join. Raised by 16, they end at y 380, below the ribbon's edge at
    // 366.
    c.fill(paired(tail, kEmblem.x()).translated(0, -16), mix(ink, kWhite, 0.25));
    const Shape ribbon = box(around({kEmblem.x(), 344}, 256, 44), 3);
    // The fill that follows hides the inner part of this line, which leaves a white rim.
    c.stroke(ribbon, 5, kWhite);
    c.fill(ribbon, ink);
    c.fill(lettering("QUIMBRELL", {kEmblem.x(), 346}, 30, Face::SerifBold, 4), kWhite);
    c.fill(swelledRule({kEmblem.x(), 394}, 200), ink);
}

void sectionCover(Easel& c, const Theme& theme) {
    coverGround(c, theme.ink);
    const Shape subject = c.silhouette(theme.subject, kEmblem - QPointF(0, 2), 186);
    c.stroke(subject, 6, kWhite);
    // The fade spans about the height of the subject: 186 units around y 184 run from 91 to 277.
    c.fill(subject, fade({0, 90}, {0, 280}, {colour(mix(theme.ink, kWhite, 0.18)), colour(theme.ink)}));
}

void mixedCover(Easel& c) {
    coverGround(c, kInk);
    toyStamp(c, around(kEmblem + QPointF(-66, 8), 104, 138), -20, kTeal, "caravel");
    toyStamp(c, around(kEmblem + QPointF(66, 8), 104, 138), 20, kForest, "butterfly");
    // The upright stamp comes last, so that it overlaps the two tilted ones.
    toyStamp(c, around(kEmblem + QPointF(0, -14), 122, 162), 0, kCrimson, "lion");
}

void megapackCover(Easel& c) {
    coverGround(c, kCrimson);
    constexpr std::array kInks{kNavy, kForest, kRust, kPlum, kTeal};
    // Ten stamps, 36 degrees apart. The extra 90 sets each along its radius: the one at 0 degrees,
    // right of the centre, is turned by 90. With five inks, stamps i and i + 5 face each other in
    // the same colour. The seal then covers their inner ends.
    for (std::size_t i = 0; i < 10; ++i)
        toyStamp(c, around(polar(kEmblem, 92, 36.0 * qreal(i)), 56, 72), 36.0 * qreal(i) + 90, kInks[i % 5],
                 "fleur-de-lys");
    c.metal(scalloped(kEmblem, 74, 20, 7), kBrass, 4);
    c.fill(disc(kEmblem, 58), kCrimson);
    c.fill(lettering("30", kEmblem, 80), kCream);
}

/// Pale paper that bulges over the stamps inside; pale, so that it takes a tint.
void wrapper(Easel& c, const QRectF& rect) {
    c.cover(box(rect), kWrapper);
    // Clear ink rather than another clear colour, so that the fade changes in strength and not in
    // hue. The repeated entries keep the middle free of shade.
    const QColor none = colour(kInk, 0), faint = colour(kInk, 0.05);
    c.fill(box(rect), fade(rect.topLeft(), rect.topRight(),
                           {colour(kInk, 0.24), none, none, none, none, none, none, none, none, faint, faint,
                            colour(kInk, 0.3)}));
    for (const qreal x : {rect.left() + 17, rect.right() - 17}) {
        // The braid is laid out along x and turned by 90 degrees to run down the packet, so its
        // length is the height of the rectangle.
        c.at({x, rect.top()}, 90, 1, [&] {
            c.stroke(braid({0, -6, rect.height(), 12}, 34), 0.5, kSepia, 0.6);
        });
    }
}

/// The gold crimped seam at an end of a packet; its teeth point up.
Shape seam(const QRectF& rect) {
    // Rounding fits whole teeth into the width: 506 / 12 gives 42, and 442 / 12 gives 37. The
    // width has to be at least 6, or there are no teeth and the loop divides by zero.
    const int teeth = qRound(rect.width() / 12);
    Shape outline(rect.bottomLeft());
    // Even points lie 6 below the top and odd ones on it, so both ends of the seam are valleys.
    for (int i = 0; i <= 2 * teeth; ++i)
        outline.lineTo(rect.left() + rect.width() * i / (2 * teeth), rect.top() + (i % 2 ? 0 : 6));
    outline.lineTo(rect.bottomRight());
    outline.closeSubpath();
    return outline;
}

void crimp(Easel& c, const Shape& outline) {
    const QRectF bounds = outline.boundingRect();
    c.metal(outline, kBrass, 2);
    // The ridges span the whole bounding box; the clip keeps them out of the gaps between the
    // teeth and out of the hole.
    c.within(outline, [&] {
        for (qreal x = bounds.left(); x < bounds.right(); x += 6) {
            c.fill(box({x, bounds.top(), 1.6, bounds.height()}), kInk, 0.25);
            c.fill(box({x + 2, bounds.top(), 1.2, bounds.height()}), kCream, 0.35);
        }
    });
}

void tearStripe(Easel& c, Rgb ink) {
    c.cover(box({0, 4, 506, 31}), {Grain::Cloth, mix(ink, kWhite, 0.1), ink});
    for (const qreal y : {4, 33})
        c.fill(box({0, y, 506, 2}), kGilt);
    // Each chevron is followed by dashes from x + 14 to x + 45, which leaves 12 before the next.
    // The last one stands at 480, so its dashes run off the edge at 506.
    for (qreal x = 24; x < 506; x += 57) {
        c.fill(symbol(Symbol::Chevron, {x, 19.5}, 15), kGilt);
        c.dashes(line({x + 14, 19.5}, {x + 45, 19.5}), 2, 7, kCream, 0.8);
    }
}

void pointingHand(Easel& c) {
    const Shape glove =
        curve("M15 48 L15 9 C15 1 26 1 26 9 L26 31 C28 26 35 27 35 33 C38 29 44 31 44 37 "
              "C47 34 53 36 53 43 C54 58 51 68 46 77 L19 77 C13 68 6 60 2 50 C0 42 9 40 15 52 Z");
    c.cover(glove, {Grain::Smooth, kWhite, 0xeadcba});
    c.stroke(glove, 2, kInk);
    c.stroke(curve("M26 31 L26 42 M35 33 L35 43 M44 37 L44 45"), 1.5, kInk);
    slab(c, box({15, 77, 35, 18}, 3), kLeather, 1.5);
    stud(c, {42, 86}, 3.5);
}

// Shared by marketPacket and marketTint, so that the tint falls exactly on the paper.
constexpr QRectF kMarketBody{4, 50, 442, 514};

void marketPacket(Easel& c) {
    wrapper(c, kMarketBody);
    c.stroke(box(kMarketBody), 3, kSepia, 0.8);
    crimp(c, cut(seam({4, 2, 442, 48}), box(around({225, 28}, 84, 15), 7.5)));
    // 581 is the middle of the seam, 564 + 34 / 2, so flipping leaves it in place and only turns
    // its teeth down.
    crimp(c, flipped(seam({4, 564, 442, 34}), 581));
    c.dashes(line({4, 72}, {446, 72}), 2, 10, kSepia, 0.8);
}

/// Leaves pale places for the title and for the emblem of the cover, which lies at 0.9 about (225, 350).
void marketTint(Easel& c, Rgb tint) {
    c.fill(box(kMarketBody), tint);
    // The emblem's place follows from the cover's: 186 is 23 above the cover's middle, 23 * 0.9 =
    // 20.7, and 350 - 20.7 is about 329.
    c.haze(disc({225, 329}, 160), 30, kWhite, 0.85);
    const Shape label = notched({16, 82, 418, 76}, 10);
    c.fill(label, mix(tint, kWhite, 0.8));
    c.stroke(label, 2.5, kSepia);
}

} // namespace

void addPacketPictures(Pictures& p) {
    for (const Theme& theme : kThemes) {
        const QString id = QString::number(theme.section);
        p.add(
            "images/cover" + id, kCoverSize, QString("cover art to multiply: ") + theme.subject,
            [theme](Easel& c) { sectionCover(c, theme); }, Format::Jpeg);
        p.add("images/pack-notcutline" + id, {506, 39}, "the section's tear stripe",
              [theme](Easel& c) { tearStripe(c, theme.ink); });
        p.add("images/pack-for-market" + id, {450, 600},
              "the section's tint to multiply over pack-for-market",
              [theme](Easel& c) { marketTint(c, theme.tint); });
    }
    p.add("images/cover-raznoe", kCoverSize, "cover art of the mixed packet, to multiply", mixedCover,
          Format::Jpeg);
    p.add("images/cover-megapack", kCoverSize, "cover art of the megapack, to multiply", megapackCover,
          Format::Jpeg);
    p.add("images/pack-notcutline", {506, 39}, "tear stripe", [](Easel& c) { tearStripe(c, kCrimson); });
    p.add("images/pack-for-market", {450, 600}, "whole packet; dark title centred at y 120", marketPacket);
    // Body and flap have the same width and painter, so their braids and side shading line up.
    p.add("images/pack-bottom", {506, 434}, "packet body; takes a tint",
          [](Easel& c) { wrapper(c, c.rect()); });
    p.add("images/pack-top2", {506, 68}, "packet flap; takes a tint; dark title",
          [](Easel& c) { wrapper(c, c.rect()); });
    p.add("images/pack-top", {506, 53}, "crimped top seam", [](Easel& c) {
        crimp(c, cut(seam(c.rect()), box(around({253, 28}, 92, 16), 8)));
    });
    p.add("images/pack-bottom2", {506, 35}, "crimped bottom seam",
          [](Easel& c) { crimp(c, flipped(seam(c.rect()), 17.5)); });
    p.add("images/pack-shadow", {500, 46}, "shadow under a packet", groundShadow);
    p.add("images/swipe-help", {56, 100}, "gloved hand that points up", pointingHand);
}

} // namespace quimbrell::content::art
