// The lottery's boards, tickets, gauge and podium, which the exhibitions use as well.
#include "content/interface/pictures.h"

namespace quimbrell::content::art {
namespace {

// Paints the lottery's pictures and lists them with Pictures, which stores a painter for each and
// runs none of them here. addLotteryPictures adds boards, ranks and tickets first, then the gauge.
// A painter works from back to front, so a later call covers an earlier one. The gauge's tube and
// red column are separate pictures of one size around the same centre line, so a change to one has
// to be matched in the other.
constexpr QSizeF kTubeSize{63, 610};
constexpr Rgb kSpirit = 0xc22b22;

void prizeFund(Easel& c) {
    panel(c, c.rect(), {Grain::Paper, 0xfff6d2, 0xf3dc9a});
    c.within(box(c.rect(8).adjusted(0, 0, 0, -3), 6), [&] {
        // Thirty rays, 6 degrees wide with gaps of 6. Their radius of 300 outreaches the half
        // diagonal of the 472 x 177 plate, about 252, so the clip ends them and not their own
        // arcs.
        for (int degrees = 0; degrees < 360; degrees += 12)
            c.fill(sector(c.centre(), 300, degrees, 6), kWhite, 0.3);
    });
    coinPile(c, {18, 104, 62, 52});
    coinPile(c, {392, 104, 62, 52});
}

Shape ticketOutline(const Easel& c) {
    // Centred on the left edge of the notched rectangle, x = 3, at mid-height, 2 + 73 / 2 = 38.5.
    // Mirrored about 92, the second bite lands on the right edge, x = 181, so the outline needs an
    // easel 184 wide.
    Shape bites = paired(disc({3, 38.5}, 8), c.width() / 2);
    return cut(notched({3, 2, 178, 73}, 7), bites);
}

void ticket(Easel& c) {
    slab(c, ticketOutline(c), {Grain::Paper, 0xffeeb6, 0xf2d382}, 1.8);
    c.stroke(braid({26, 14, 132, 49}, 44), 0.4, kRust, 0.25);
    c.stroke(box({25, 8, 134, 61}, 4), 1.5, kCrimson);
    c.fill(paired(star({15, 20}, 5, 2, 5), 92), kCrimson);
    c.fill(paired(star({15, 57}, 5, 2, 5), 92), kCrimson);
}

Shape column(qreal width, qreal top, qreal bottom) {
    return box({31.5 - width / 2, top, width, bottom - top}, width / 2);
}

void glint(Easel& c, qreal bottom) {
    c.fill(box({21, 16, 4, bottom - 16}, 2), kWhite, 0.55);
}

/// The bulb is always red, so that the column above it can be slid or masked freely.
void emptyTube(Easel& c) {
    const Shape glass = joined(column(40, 1, 580), disc({31.5, 577}, 29));
    c.cover(glass, {Grain::Smooth, 0xf6f8f2, 0xe4ebe4});
    c.vignette(glass, 7, 0x3d5560, 0.35);
    c.stroke(glass, 1.4, 0x5b6a6c);
    // The neck spans x 17.5 to 45.5 like the red column, whose picture ends at y 556, inside the
    // neck, so the reds meet without a gap.
    c.lathe(box({17.5, 545, 28, 20}), kRuby);
    stud(c, {31.5, 577}, 24, kRuby);
    glint(c, 540);
}

void podium(Easel& c) {
    struct Step {
        QRectF front;
        const char* place;
        Metal metal;
    };
    // First place comes last because its front, x 221 to 396, laps 3 units over each neighbour and
    // hides the joints.
    for (const Step& step : {Step{{38, 76, 186, 106}, "2", kSilver}, Step{{393, 104, 186, 78}, "3", kBronze},
                             Step{{221, 26, 175, 156}, "1", kBrass}}) {
        const QRectF& front = step.front;
        slab(c, box(front), kOak, 3);
        c.stroke(box(shrunk(front, 8).adjusted(0, 4, 0, 0)), 1.2, kGilt, 0.7);
        slab(c, box({front.left() - 5, front.top() - 12, front.width() + 10, 16}, 4), kLeather);
        const QPointF middle = front.center() + QPointF(0, 3);
        // A low front gets a smaller medal: 0.31 * 78 = 24.2 for third place, while 0.31 * 156 =
        // 48.4 is held to 34.
        const qreal radius = std::min(34.0, 0.31 * front.height());
        if (front.height() > 120)
            mount(c, laurel(middle, 47), kBrass, 1);
        mount(c, disc(middle, radius), step.metal, 3);
        engrave(c, lettering(step.place, middle, 1.4 * radius));
    }
    slab(c, box({14, 178, 589, 16}, 4), kWalnut);
}

void addBoards(Pictures& p) {
    const auto addPanel = [&p](const char* stem, QSizeF size, const char* note) {
        p.add(stem, size, note, [](Easel& c) { panel(c, c.rect()); });
    };
    addPanel("images/lotereya-mesta-bg", {153, 145}, "prize box; dark text");
    addPanel("images/lotereya-timeinfo", {224, 251}, "time box; dark text");
    addPanel("images/lotereya-mytickets-bg", {381, 350}, "panel of tickets or of a prize; dark text");
    addPanel("images/lotereya-stat-bg", {224, 366}, "statistics panel; dark text");
    p.add("images/lotereya-status-bg", {471, 120}, "status plate; dark text",
          [](Easel& c) { plate(c, c.rect()); });
    p.add("images/lotereya-priz-fond-bg", {472, 177}, "prize fund; dark text; takes a tint", prizeFund);
    p.add("images/lotereya-podium", {617, 198},
          "podium; its steps are at y 14 (first), 64 (second, left) and 92", podium);

    const auto addRank = [&p](const char* stem, const Metal& metal, const char* subject) {
        // The metal is copied, since a caller may pass a temporary that is gone before painting;
        // the subject stays a pointer and has to outlive the list, as a literal does.
        p.add(stem, {44, 44}, "rank of a contest", [metal, subject](Easel& c) {
            mount(c, scalloped({22, 21}, 20.5, 12, 2.5), metal, 2);
            engrave(c, c.silhouette(subject, {22, 21}, 25), metal.dark);
        });
    };
    addRank("images/lotereya-status-type-iron", {0x22252a, 0x8c929b, 0xdfe3e8}, "anvil");
    addRank("images/lotereya-status-type-plat", {0x4a4f5c, 0xdcdfe6, kWhite}, "crown");
    addRank("images/lotereya-status-type-diamond", kSapphire, "cut-diamond");

    p.add("images/lotereya-ticket", {184, 80}, "ticket; dark text", ticket);
    p.add("images/lotereya-add-ticket", {184, 80}, "empty place for a ticket, with a plus", [](Easel& c) {
        c.fill(ticketOutline(c), kCream, 0.6);
        c.dashes(ticketOutline(c), 1.8, 6, kSepia);
        mount(c, symbol(Symbol::Plus, {92, 38}, 36), kEmerald, 2.5);
    });
}

void addGauge(Pictures& p) {
    p.add("images/lotereya-term-bg", {137, 739}, "board of the gauge; dark text",
          [](Easel& c) { panel(c, c.rect()); });
    p.add("images/lotereya-term-empty", kTubeSize, "glass tube; its scale runs from y 545 up to 0",
          emptyTube);
    p.add("images/lotereya-term-full", kTubeSize, "red column of the tube, y 6-556", [](Easel& c) {
        // The column gives the round head and the box the square foot; the column's lower round
        // end, at y 100, vanishes inside the box.
        c.lathe(joined(column(28, 6, 100), box({17.5, 50, 28, 506})), {kRuby.dark, kSpirit, kRuby.light});
    });
    p.add("images/lotereya-term-levelmark", {112, 4}, "level mark", [](Easel& c) {
        engrave(c, box({0, 0.5, 112, 2}, 1));
    });
    p.add("images/lotereya-term-full_mask", {63, 600}, "plain rectangle that ends at the bulb", openMask,
          Format::Mask);
    p.add("images/unimask", kTubeSize, "plain rectangle", openMask, Format::Mask);
}

} // namespace

void addLotteryPictures(Pictures& pictures) {
    addBoards(pictures);
    addGauge(pictures);
}

} // namespace quimbrell::content::art
