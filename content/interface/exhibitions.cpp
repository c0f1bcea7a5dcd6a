// Voting, the trophies, and the hall of fame that the rating screens share.
#include "content/interface/pictures.h"

namespace quimbrell::content::art {
namespace {

constexpr QSizeF kCupSize{150, 190};
// Grain, then the upper and the lower colour. panelling takes these apart to tint each plank on
// its own.
constexpr Material kMaple{Grain::UprightWood, 0xecd0a0, 0xe0bd85};

/// A shape turned on a lathe, from the right half of its outline: top to bottom, starting and ending on x 0.
Shape turnedWork(const char* half) {
    // The mirrored half is reversed so that it runs from bottom to top and carries on where the
    // right half stops. In the stem of a cup that is 0,-27, and the outline returns to 0,-84. A
    // half that ended away from x 0 would get a straight edge across the gap.
    const Shape right = curve(half);
    Shape whole = right;
    whole.connectPath(mirrored(right, 0).toReversed());
    return whole;
}

/// Cups are drawn with the origin at the middle of their foot.
void cup(Easel& c, const Metal& metal, const std::function<void()>& paintTop) {
    // Moves the origin to 75,189, half the width and 1 above the lower edge, so heights above the
    // foot are negative. paintTop runs inside the same frame and can use the same coordinates.
    c.at({75, 189}, 0, 1, [&] {
        c.lathe(turnedWork("M0 -84 L7 -84 L5 -66 Q14 -61 5 -55 Q6 -38 26 -33 L27 -27 L0 -27"), metal);
        // The plinth starts at -28 and the stem ends at -27, so the plinth covers the joint. The
        // two steps and the name plate follow, and paintTop comes last, so that a bowl or shield
        // lies over the stem.
        slab(c, box({-34, -28, 68, 22}, 2), kWalnut, 1.5);
        slab(c, box({-40, -8, 80, 8}, 2), kWalnut, 1);
        c.metal(box({-20, -23, 40, 11}, 1), metal, 1);
        paintTop();
    });
}

void bowlCup(Easel& c, const Metal& metal, const char* bowl, const char* handle, qreal lipY, qreal lipWidth) {
    // Capturing by reference is sound here because cup calls the function before it returns.
    cup(c, metal, [&] {
        // The handles go before the bowl, which hides their inner ends. Only the right one is
        // given; the left is its mirror image about x 0.
        c.metal(paired(thick(curve(handle), 5.5), 0), metal, 2.5);
        c.lathe(turnedWork(bowl), metal);
        c.lathe(box(around({0, lipY}, lipWidth, 7), 3.5), metal);
        c.fill(flourish(c, {0, lipY + 12}, 0.8 * lipWidth), metal.dark, 0.6);
    });
}

void liddedCup(Easel& c) {
    bowlCup(c, kSilver, "M0 -158 L38 -158 C46 -118 36 -92 8 -80 L0 -80", "M38 -148 C72 -168 72 -112 28 -98",
            -159, 84);
    // The cup's own frame has ended by now, so the lid sets up the same one again; the numbers
    // must match those in cup. The knob's centre at -183 comes out at y 6 of the canvas, so there
    // is hardly room to raise it.
    c.at({75, 189}, 0, 1, [&] {
        c.lathe(turnedWork("M0 -181 L3 -179 Q10 -171 24 -169 Q34 -167 36 -162 L0 -162"), kSilver);
        stud(c, {0, -183}, 5.5, kSilver);
    });
}

void shieldTrophy(Easel& c) {
    cup(c, kBrass, [&] {
        const Shape shield = turnedWork("M0 -138 Q22 -124 46 -128 C50 -84 36 -56 0 -38");
        // Shrinking by -8 enlarges the box by 8 on each side, so the leather shows as a border
        // around the metal shield mounted on it.
        slab(c, fitted(shield, shrunk(shield.boundingRect(), -8)), kLeather);
        mount(c, shield, kBrass, 4);
        mount(c, c.silhouette("crown", {0, -160}, 52), kBrass, 1.5);
    });
}

void starTrophy(Easel& c) {
    cup(c, kBrass, [&] {
        const QPointF centre(0, -137);
        // A post from -104 to -80 bridges the gap between the stem, which ends at -84, and the
        // star. It is painted first, so the star hides its upper end.
        c.lathe(box({-6, -104, 12, 24}));
        c.metal(star(centre, 51, 36, 12), kBrass, 3);
        mount(c, disc(centre, 33), kSilver, 3);
    });
}

void medal(Easel& c) {
    // Each ribbon slants past the middle of the medal at x 55, so the two cross, with the right
    // one on top because it is painted second. The ring and the disc then cover the lower ends.
    for (const bool left : {true, false}) {
        const auto side = [left](const Shape& shape) { return left ? shape : mirrored(shape, 55); };
        slab(c, side(polygon({{10, 1}, {42, 1}, {70, 72}, {44, 80}})), {Grain::Cloth, 0xa3322b, 0x7d2a25},
             1.5);
        c.fill(side(polygon({{22, 1}, {30, 1}, {60, 75}, {54, 77}})), kCream);
    }
    mount(c, ring({55, 72}, 7, 3.5));
    mount(c, disc({55, 120}, 45), kBrass, 4);
    engrave(c, laurel({55, 120}, 30), kSepia);
    mount(c, star({55, 118}, 20, 8.5, 5), kBronze, 3);
}

void editorsChoice(Easel& c, const QString& upper, const QString& lower) {
    const QPointF centre(46, 44);
    // The ribbon tails go first so that the rosette covers their upper ends.
    slab(c, paired(polygon({{28, 66}, {16, 102}, {28, 97}, {35, 108}, {46, 74}}), 46), kLeather, 1.2);
    mount(c, scalloped(centre, 43, 22, 4), kBrass, 2);
    c.cover(disc(centre, 36), kLeather);
    // Both words run on a circle of radius 27, about halfway between the star's points at 17 and
    // the edge of the leather at 36. Longer words have to share that circle without meeting at the
    // sides.
    c.fill(arcTextPath(upper, {Face::SansBold, 13, 0.04}, centre, 27, Arc::Top), kCream);
    c.fill(arcTextPath(lower, {Face::SansBold, 13, 0.04}, centre, 27, Arc::Bottom), kCream);
    mount(c, star(centre, 17, 7.5, 5), kBrass, 2.5);
}

void panelling(Easel& c) {
    // Six planks of 128 make exactly 768, the width of the picture. A wider canvas would need more
    // planks, or its right side would stay unpainted. The planks run 20 past the top and bottom to
    // keep their bevelled ends out of sight.
    for (int plank = 0; plank < 6; ++plank) {
        const Shape board = box({128.0 * plank, -20, 128, c.height() + 40});
        // Each plank gets its own share of sepia, mixed into both colours, so that neighbours
        // differ slightly while the grain stays the same.
        const qreal age = 0.1 * scatter(plank, 7);
        c.cover(board, {kMaple.grain, mix(kMaple.top, kSepia, age), mix(kMaple.bottom, kSepia, age)});
        c.bevel(board, 1.5, 0.22);
    }
    // The shaded box reaches 200 below the canvas, which takes its lower edge out of view: the
    // sides and top darken, the bottom does not.
    c.vignette(box(c.rect().adjusted(0, 0, 0, 200)), 90, kInk, 0.35);
}

void curtain(Easel& c) {
    constexpr Material kVelvet{Grain::Cloth, 0x7a1d1e, 0x9a2a27};
    const Shape drape = curve("M-5 0 L74 0 C72 110 46 180 18 222 C30 250 36 290 34 322 Q14 332 -5 322 Z");
    // Drapes come before the swags, which hang over their upper ends. All shapes are laid out for
    // the left side and mirrored about the middle for the right.
    for (const bool left : {true, false}) {
        const auto side = [&](const Shape& shape) { return left ? shape : mirrored(shape, c.width() / 2); };
        slab(c, side(drape), kVelvet, 4);
        c.within(side(drape), [&] {
            // The folds draw together with the cloth: the one that starts at x 52 passes x 13 at
            // the tie and opens again to 26 at the bottom. The light line is shifted before
            // mirroring, so it falls towards the middle of the curtain on both sides.
            for (const qreal x : {8, 30, 52}) {
                Shape fold({x, 0});
                fold.cubicTo({x, 110}, {0.6 * x, 180}, {0.25 * x, 222});
                fold.quadTo({0.5 * x, 270}, {0.5 * x, 330});
                c.haze(side(thick(fold, 4)), 4, kSoot, 0.6);
                c.haze(side(thick(fold, 3).translated(8, 0)), 4, 0xff8a70, 0.25);
            }
        });
        mount(c, side(thick(curve("M-2 226 Q12 230 21 219"), 6)), kBrass, 2);
    }
    for (qreal x = 0; x < c.width(); x += 192) {
        // The argument is the depth at the lowest point: with ends at 0.55 and the control point
        // at 1.45 of it, the middle of the curve comes to 0.275 + 0.725 = 1 times the depth. A
        // depth of 88 hangs from 48.4 down to 88.
        const auto sag = [x](qreal depth) {
            Shape edge({x, 0.55 * depth});
            edge.quadTo({x + 96, 1.45 * depth}, {x + 192, 0.55 * depth});
            return edge;
        };
        Shape swag = sag(88);
        // The swag is closed above the canvas, at y -9, so that its top edge does not show.
        swag.lineTo(x + 192, -9);
        swag.lineTo(x, -9);
        slab(c, swag, kVelvet, 3);
        for (const qreal depth : {24, 44, 62, 76}) {
            c.haze(thick(sag(depth), 2.5), 3, kSoot, 0.6);
            c.haze(thick(sag(depth + 6), 2), 3, 0xff8a70, 0.25);
        }
        // The fringe is 7 wide along a depth of 91, so it ends at 94.5, the y 95 of the picture's
        // note. The metal braid follows and covers the seam between fringe and cloth.
        c.dashes(sag(91), 7, 1.6, 0xd2a544);
        c.metal(thick(sag(87), 3));
    }
}

void shelf(Easel& c) {
    const qreal w = c.width();
    // The brackets are painted first and start at y 30, behind the front board, which ends at 36.
    slab(c, paired(curve("M70 30 L94 30 Q96 52 82 66 Q68 52 70 30 Z"), w / 2), kWalnut);
    // The top of the shelf widens by 20 on each side from back to front, as if seen from slightly
    // above. Things placed at y 10 therefore stand on it and not on its edge.
    c.cover(polygon({{22, 0}, {w - 22, 0}, {w - 2, 16}, {2, 16}}), {Grain::Wood, 0x8a5a2c, 0xb07a40});
    slab(c, box({2, 16, w - 4, 20}, 3), kOak);
    c.metal(box({2, 24, w - 4, 3}), kBrass, 1);
}

void addTrophies(Pictures& p) {
    // The height is measured at the shown size, so dividing it by 1.5 gives the place in the cup's
    // own frame. For the star, 205 / 1.5 is about 137, the height of its centre; for the bronze
    // cup, 180 gives 120, within the bowl.
    const auto note = [](const char* what, int height) {
        return QString("%1; shown at 1.5 times this size, its number is centred %2 above its foot")
            .arg(what)
            .arg(height);
    };
    p.add("images/zalslavy-cup1", kCupSize, note("bronze cup", 180), [](Easel& c) {
        bowlCup(c, kBronze, "M0 -156 L44 -156 C44 -112 34 -90 8 -80 L0 -80",
                "M44 -146 L66 -146 C66 -116 50 -104 30 -98", -157, 96);
    });
    p.add("images/zalslavy-cup2", kCupSize, note("silver cup", 190), liddedCup);
    p.add("images/zalslavy-cup3", kCupSize, note("crowned shield", 130), shieldTrophy);
    p.add("images/zalslavy-cup4", kCupSize, note("star", 205), starTrophy);
    p.add("images/zalslavy-cup5", kCupSize, note("gold cup", 175), [](Easel& c) {
        bowlCup(c, kBrass, "M0 -160 L50 -160 C40 -146 52 -98 8 -78 L0 -78",
                "M46 -142 C58 -170 82 -150 66 -124 C58 -110 42 -106 32 -98 C28 -90 40 -86 42 -92", -161, 106);
    });
    p.add("images/zalslavy-cup-shadow", {130, 20}, "shadow under a cup", groundShadow);
    p.add("images/medalko", {110, 170}, "medal for taking part", medal);
}

void addHall(Pictures& p) {
    p.add("images/zalslavy-wood-bg", {768, 1365}, "pale panelling; dark text", panelling, Format::Jpeg);
    p.add("images/zalslavy-shtora", {768, 340},
          "curtain for y 0: swags down to y 95, drapes 70 wide at the sides", curtain);
    p.add("images/zalslavy-polka", {680, 70}, "shelf; things stand at y 10", shelf);
    p.add("images/zalslavy-polka-shadow", {680, 60}, "shadow, centred 20 below the shelf's middle",
          groundShadow);
    p.add("images/zalslavy-btn1", {190, 73}, "gold button; dark text",
          [](Easel& c) { plate(c, c.rect(), kHoney); });
    p.add("images/zalslavy-btn2", {190, 73}, "button; dark text", [](Easel& c) { plate(c, c.rect()); });
    p.add("images/zalslavy-arrow-right", {66, 66}, "next page",
          [](Easel& c) { roundButton(c, symbol(Symbol::Arrow, {}, 100), kCrimson); });
    p.add("images/zalslavy-arrow-left", {66, 66}, "previous page",
          [](Easel& c) { roundButton(c, mirrored(symbol(Symbol::Arrow, {}, 100), 0), kCrimson); });
    p.add("images/personal-stamp", {262, 184}, "sample of a personal stamp", [](Easel& c) {
        toyStamp(c, c.rect(6), 0, kPlum, "owl");
        c.fill(laurel(c.centre(), 60), kGilt);
    });
    p.add("images/skull", {17, 19}, "skull", [](Easel& c) {
        c.fill(joined(oval({1, 1, 15, 13}), box({4.5, 10, 8, 8}, 1.5)), kInk);
        // Eyes, gaps between the teeth and nose are cut out of the ink, so whatever lies behind
        // the picture shows through them. The pairs mirror about 8.5, half the width.
        c.erase(paired(disc({5.4, 8.4}, 2.2), 8.5));
        c.erase(paired(box({6.6, 14.5, 0.9, 4}), 8.5));
        c.erase(polygon({{8.5, 10.4}, {9.7, 12.8}, {7.3, 12.8}}));
    });
}

} // namespace

void addExhibitionPictures(Pictures& p) {
    addTrophies(p);
    addHall(p);
    // The thumbs are fetched at 100 about the origin, far larger than the button, and roundButton
    // is left to place them.
    p.add("images/thumbs-up", {64, 64}, "vote for",
          [](Easel& c) { roundButton(c, c.silhouette("thumb-up", {}, 100), kForest); });
    p.add("images/thumbs-down", {64, 64}, "vote against",
          [](Easel& c) { roundButton(c, c.silhouette("thumb-down", {}, 100), kCrimson); });
    p.add("images/editors-choice-en", {92, 112}, "rosette",
          [](Easel& c) { editorsChoice(c, "EDITORS’", "CHOICE"); });
    p.add("images/editors-choice-ru", {92, 112}, "rosette",
          [](Easel& c) { editorsChoice(c, "ВЫБОР", "РЕДАКЦИИ"); });
}

} // namespace quimbrell::content::art
