// The games hub and the four games with the sliding puzzle.
#include "content/interface/kit/owl.h"
#include "content/interface/pictures.h"

#include <array>

namespace quimbrell::content::art {
namespace {

constexpr QSizeF kLevelSize{190, 178};
// Indexed by level - 1, so it needs one metal for each of the three levels that addHub loops over.
constexpr std::array kLevelMetals{kBronze, kSilver, kBrass};
constexpr Material kSteel{Grain::Brushed, 0xeee6d0, 0xcdc3a8};
constexpr Material kEnamel{Grain::Brushed, 0x2f5c4a, 0x1b382d};

/// Sector n spans 18n to 18n + 18 degrees: coins lie on the odd ones, with losses on 3 and 11, and stamps on
/// the even ones, with another spin on 6 and 14.
Rgb sectorColour(int n) {
    // The four special sectors are tested before the parity, because 3 and 11 are odd and 6 and 14
    // are even: tested later, they would get the plain red or green.
    if (n == 3 || n == 11)
        return 0x2a2320;
    if (n == 6 || n == 14)
        return 0x24507f;
    return n % 2 ? 0x962d27 : 0x2a6349;
}

/// Drawn about the origin with a radius of 316.
void wheel(Easel& c) {
    c.cover(disc({}, 314), kWalnut);
    // Counting from 1 matches the numbering that sectorColour expects. Sector 20 starts at 360
    // degrees and so fills the gap from 0 to 18. Equal top and bottom colours keep a sector free
    // of any gradient, so just the cloth grain varies it.
    for (int n = 1; n <= 20; ++n)
        c.cover(sector({}, 290, 18 * n, 18), {Grain::Cloth, sectorColour(n), sectorColour(n)});
    // The darkening goes on before the spokes and rings, which would otherwise be dulled towards
    // the rim.
    c.vignette(disc({}, 290), 14, kSoot, 0.35);
    c.cover(disc({}, 168), kDarkLeather);
    for (int n = 0; n < 20; ++n)
        c.stroke(line(polar({}, 168, 18 * n), polar({}, 290, 18 * n)), 2.4, kGilt);
    c.stroke(rosette({}, 122, 162, 20), 0.9, kGilt, 0.8);
    // Painted after the spokes, the rings at 168 and 290 hide both of their ends. The studs that
    // follow sit at 301.5, midway between the rings at 290 and 313.
    for (const qreal radius : {168, 290, 313})
        c.metal(ring({}, radius, 5.5), kBrass, 2);
    for (int n = 0; n < 20; ++n)
        stud(c, polar({}, 301.5, 18 * n), 6.5);
}

// Takes its centre as an argument because it is drawn both at the origin, inside the scaled small
// wheel, and in the middle of its own picture.
void wheelCap(Easel& c, QPointF centre) {
    c.shadow(disc(centre, 110), 6, 0.6);
    c.metal(scalloped(centre, 112, 20, 8), kBrass, 5);
    medallion(c, centre, 96, kLeather);
    c.stroke(rosette(centre, 66, 86, 18), 0.5, kGilt, 0.7);
    mount(c, c.silhouette("fleur-de-lys", centre, 108), kBrass, 2.5);
}

// Laid out for a canvas 45 wide: x 22.5 is the middle, the tip is at y 2 and the stud marks the
// pivot at y 70. Moving the stud would part it from the point the picture's note promises.
void pointer(Easel& c) {
    mount(c, curve("M22.5 2 L39 60 C46 92 -1 92 6 60 Z"), kBrass, 3);
    c.metal(curve("M22.5 20 L31 56 L14 56 Z"), kRuby, 2);
    stud(c, {22.5, 70}, 7);
}

/// Drawn about the origin with a radius of 116.
void dial(Easel& c) {
    mount(c, disc({}, 113), kBrass, 4);
    well(c, disc({}, 104), {Grain::Brushed, 0x33363b, 0x191b1e});
    // Ticks are 6 degrees apart. Each fifth one, where tick % 5 is 0, starts at 87 instead of 94
    // and is twice as wide, which makes twelve long ticks.
    for (int tick = 0; tick < 60; ++tick)
        c.stroke(line(polar({}, tick % 5 ? 94 : 87, 6 * tick), polar({}, 101, 6 * tick)), tick % 5 ? 1 : 2,
                 kCream);
    // The ring and its five spokes are joined into one shape before shading, so that they share
    // one shadow and show no bevelled seams where they meet. The angles are -90, -18, 54, 126 and
    // 198; the loop stops before 270, which would repeat -90.
    Shape handle = ring({}, 58, 11);
    for (int degrees = -90; degrees < 270; degrees += 72)
        handle = joined(handle, thick(line({}, polar({}, 76, degrees)), 11));
    c.shadow(handle, 5, 0.8);
    c.metal(handle, kBrass, 5);
    for (int degrees = -90; degrees < 270; degrees += 72)
        stud(c, polar({}, 77, degrees), 10);
    stud(c, {}, 24);
    stud(c, {}, 11, kRuby);
}

// The negative inset grows the frame 3 units beyond the glass on each side, so `rect` is the size
// of the glass and not of the whole display.
void display(Easel& c, const QRectF& rect) {
    c.metal(box(shrunk(rect, -3), 8), kBrass, 2);
    well(c, box(rect, 6), kDarkGlass);
}

/// The safe screen's displays, keys and dial are placed over this, with its top left at (51.5, 136.5).
void safe(Easel& c) {
    // The feet mirror each other about 332.5, half the picture's width of 665. They come first
    // because the body, which ends at y 736, must hide their tops; only the part down to 748
    // shows.
    mount(c, paired(box({60, 722, 80, 26}, 8), 332.5), kBrass, 4);
    slab(c, box({8, 3, 649, 733}, 28), kEnamel, 4);
    c.stroke(box({20, 13, 625, 713}, 20), 1.5, kGilt, 0.8);
    const QRectF door(46, 22, 573, 697);
    // Stroked before the steel goes on: the door then covers the inner half of the 6 unit line and
    // leaves a dark seam 3 units wide around itself.
    c.stroke(box(door, 16), 6, kSoot, 0.8);
    c.cover(box(door, 16), kSteel);
    c.bevel(box(door, 16), 4, 0.6);
    c.fill(inCorners(cornerScroll(52), shrunk(door, 10)), kSepia, 0.75);
    for (const qreal y : {110, 560}) {
        c.shadow(box({610, y, 26, 84}, 8), 3);
        c.lathe(box({610, y, 26, 84}, 8));
    }
    for (qreal y = 110; y < 660; y += 65)
        stud(c, {32, y}, 4.5);

    plate(c, around({340, 65}, 400, 62));
    engrave(c, flourish(c, {236, 130}, 200), kSepia);
    display(c, {122, 159, 228, 44});
    display(c, {412, 168, 120, 40});
    display(c, {391, 242, 158, 188});
    well(c, box({67, 209, 271, 243}, 10), kEnamel);
    display(c, {338, 470, 254, 132});
    // The recess for the dial has a radius of 118 against the 113 of the dial's own disc, so a rim
    // of enamel stays visible around it. Its centre has to agree with where the dial is placed.
    well(c, disc({208.5, 591.5}, 118), kEnamel);
    engrave(c, lettering("QUIMBRELL & Co", {465, 640}, 23, Face::SerifBold, 1.5), kSepia);
    engrave(c, flourish(c, {465, 668}, 200), kSepia);
}

void smallSafe(Easel& c, const Metal& trim, int digits) {
    const QRectF body = around(c.centre() - QPointF(0, 5), 140, c.height() - 22);
    mount(c, paired(box({body.left() + 12, body.bottom() - 6, 24, 14}, 4), body.center().x()), trim);
    slab(c, box(body, 12), kEnamel, 3);
    slab(c, box(shrunk(body, 11), 6), kSteel, 1.5);
    c.metal(thick(box(shrunk(body, 11), 6), 2.5), trim);
    const QPointF readout(body.center().x(), body.top() + 30);
    well(c, box(around(readout, 100, 19), 4), kDarkGlass);
    // Stars are 13 apart and centred on the readout. For 3 digits the offsets are -13, 0 and 13;
    // for 7 they reach 39, which with the star's radius of 5.5 still fits the half width of 50.
    // Dividing by 2.0 keeps an even count centred too.
    for (int i = 0; i < digits; ++i)
        c.fill(star(readout + QPointF(13 * (i - (digits - 1) / 2.0), 0), 5.5, 2.4, 5), 0x6cf080);
    c.at(body.center() + QPointF(0, 16), 0, 0.33, [&] { dial(c); });
}

// Expects an odd count: one stamp in front and count / 2 on either side, turned about a pivot
// below the picture. With 5 stamps at a width of 190 the spread is 26, so they stand at -26, -13,
// 0, 13 and 26 degrees.
void fanOfStamps(Easel& c, int count) {
    const QPointF pivot(c.width() / 2, 200);
    const qreal spread = (count == 3 ? 22 : 26) * c.width() / 190;
    // The outermost pair is painted first, so that each stamp nearer the middle overlaps the one
    // behind it, and the large one in front comes last.
    for (int rank = count / 2; rank > 0; --rank)
        for (const int side : {-1, 1}) {
            // The multiplication by the real `spread` comes first, so rank / (count / 2) is never
            // cut to a whole number. For 7 stamps, rank 1 gives about 8.7 degrees.
            const qreal degrees = side * spread * rank / (count / 2);
            toyStamp(c, around(polar(pivot, 112, degrees - 90), 66, 90), degrees, rank % 2 ? kNavy : kTeal,
                     "");
        }
    toyStamp(c, around({pivot.x(), 90}, 84, 112), 0, kCrimson, "lion");
}

void smallPuzzle(Easel& c, int side) {
    const QRectF tray = around(c.centre() - QPointF(0, 2), 164, 164), cells = shrunk(tray, 10);
    slab(c, box(tray, 9), kOak, 3);
    well(c, box(shrunk(tray, 8), 3), kBaize);
    const qreal pitch = cells.width() / side;
    // Stops one tile short, which leaves the bottom right cell empty as the gap to slide into. A
    // side of 3, 4 or 5 gives 8, 15 or 24 tiles, at a pitch of 48, 36 or 28.8 in the 144 unit
    // square.
    for (int i = 0; i < side * side - 1; ++i) {
        const QRectF tile(cells.left() + pitch * (i % side), cells.top() + pitch * (i / side), pitch, pitch);
        slab(c, box(shrunk(tile, 1.2), 4), kIvory, 1.2);
        c.fill(lettering(QString::number(i + 1), tile.center(), 0.56 * pitch), i % 2 ? kInk : kCrimson);
    }
}

/// Each leaves about half of a stamp open, whichever way the stamp lies.
void quizMask(Easel& c, int number) {
    // `number` runs from 0 to 15: its remainder by 4 picks the pattern and its quotient, 0 to 3,
    // the variant. So 6 is the stripes in variant 1, turned by 65 degrees. Only the stripes turn;
    // the other patterns vary by an offset or by the choice of shape.
    const int variant = number / 4;
    c.at(c.centre(), number % 4 == 2 ? 45 * variant + 20 : 0, 1, [&] {
        for (int row = -5; row <= 5; ++row) {
            if (number % 4 == 2) {
                c.fill(box(around({0, 104.0 * row}, 1000, 58)), kWhite);
            } else if (number % 4 == 3) {
                // Odd variants draw eleven sectors of 18 degrees, 33 apart, which nearly close the
                // circle; the radius of 500 reaches past the corners, 481 from the centre. Even
                // variants draw rings 54 wide at every 95 units, 57 percent of the way across.
                c.fill(variant % 2 ? sector({}, 500, 33 * row + 9 * variant, 18)
                                   : ring({30.0 * variant, 0}, 50 + 95 * (row + 5), 54),
                       kWhite);
            } else {
                for (int column = -5; column <= 5; ++column) {
                    const QPointF cell(104 * column + 26 * variant, 104 * row + 17 * variant);
                    // Odd rows shift by half the pitch of 104. Above the middle, row % 2 is -1 and
                    // the shift goes left instead of right, which staggers the discs just as well.
                    if (number % 4 == 1)
                        c.fill(
                            disc(cell + QPointF(52 * (row % 2), 0), 34 + 17 * scatter(row + number, column)),
                            kWhite);
                    else if ((row + column + variant) % 2 == 0)
                        c.fill(perforated(around(cell, 112, 112), 4, 16), kWhite);
                }
            }
        }
    });
}

void addHub(Pictures& p) {
    p.add("images/minigames-window-632x701", {632, 701}, "window of the games hub; dark text", boundWindow);
    p.add("images/vert-sep", {5, 400}, "upright divider", [](Easel& c) {
        c.fill(polygon({{2.5, 0}, {3.7, 200}, {2.5, 400}, {1.3, 200}}), kSepia);
    });
    // Difficulty shows in the numbers: levels 1, 2 and 3 get 3, 5 and 7 stamps or digits, and
    // puzzles with 3, 4 and 5 tiles to a side.
    for (int level = 1; level <= 3; ++level) {
        const QString n = QString::number(level);
        const Metal metal = kLevelMetals[std::size_t(level - 1)];
        p.add("images/minigames-ugadayka" + n, kLevelSize, "shell game: a fan of stamps",
              [level](Easel& c) { fanOfStamps(c, 2 * level + 1); });
        p.add("images/minigames-safe" + n, kLevelSize, "small safe",
              [=](Easel& c) { smallSafe(c, metal, 2 * level + 1); });
        p.add("images/minigames-15puzzle" + n, kLevelSize, "sliding puzzle",
              [level](Easel& c) { smallPuzzle(c, level + 2); });
        p.add("images/lotereya" + n, kLevelSize, "wreathed medal for the number of questions; dark text",
              [metal](Easel& c) {
                  mount(c, laurel({95, 86}, 72), metal, 1.2);
                  medallion(c, {95, 84}, 64, kIvory, metal);
              });
    }
    p.add("images/minigames-victorina", {180, 160}, "quiz: the owl and two questions", [](Easel& c) {
        toyStamp(c, around({33, 41}, 48, 62), -16, kCrimson, "");
        toyStamp(c, around({147, 41}, 48, 62), 16, kForest, "");
        c.at({90, 116}, 0, 0.66, [&] { owlHead(c); });
    });
    p.add("images/minigames-wheel", {180, 160}, "small wheel of fortune", [](Easel& c) {
        c.shadow(disc({90, 77}, 74), 2.5);
        // At a scale of 0.236 the wheel's 314 becomes 74, the radius of the shadow beneath it. The
        // turn of 9 degrees is half a sector.
        c.at({90, 77}, 9, 0.236, [&] {
            wheel(c);
            wheelCap(c, {});
        });
        // Scaled by 0.4, the pivot at (22.5, 70) lands on (90, 150): under the wheel's centre and
        // on its lower rim, with the tip pointing inwards.
        c.at({81, 122}, 0, 0.4, [&] { pointer(c); });
    });
}

void addWheel(Pictures& p) {
    // The centre is at 319, which leaves 3 units around the wheel's radius of 316.
    p.add("images/wheel-638x638", {638, 638}, "wheel; sector n spans 18n to 18n+18 degrees; white text",
          [](Easel& c) { c.at(c.centre(), 0, 1, [&] { wheel(c); }); });
    p.add("images/wheel-blyamba-240x254", {240, 254}, "centre cap of the wheel",
          [](Easel& c) { wheelCap(c, c.centre()); });
    p.add("images/wheel-btn", {312, 98}, "spin button; dark text",
          [](Easel& c) { plate(c, c.rect(), kHoney); });
    p.add("images/wheel-arrow", {45, 95}, "pointer; points up and pivots at y 70", pointer);
    p.add("images/wheel-arrow-holder", {173, 43}, "bracket under the pointer", [](Easel& c) {
        const Shape bracket =
            curve("M4 38 Q4 24 30 24 C60 24 60 3 86.5 3 C113 3 113 24 143 24 Q169 24 169 38 Z");
        slab(c, bracket, kWalnut);
        c.metal(thick(bracket, 3));
        stud(c, {30, 31}, 3.5);
        stud(c, {143, 31}, 3.5);
    });
}

} // namespace

void addGamePictures(Pictures& p) {
    addHub(p);
    addWheel(p);
    p.add("images/safe", {665, 751},
          "safe: light door and status plate (dark text), dark displays and legend", safe);
    p.add("images/vrashalko", {237, 237}, "dial of the safe",
          [](Easel& c) { c.at(c.centre(), 0, 1, [&] { dial(c); }); });
    p.add(
        "images/ugadayka-error", {400, 400}, "red cross over a wrong card; may be stretched",
        [](Easel& c) {
            // The card covers the whole canvas because a JPEG has no transparency; a part left
            // bare would come out white.
            c.cover(c.all(), kCard);
            c.stroke(rosette(c.centre(), 130, 180, 16), 1.2, kCrimson, 0.35);
            mount(c, symbol(Symbol::Cross, c.centre(), 210), kRuby, 10);
        },
        Format::Jpeg);
    // File names count from 1, while quizMask counts its patterns from 0.
    for (int number = 1; number <= 16; ++number)
        p.add(
            QString("images/victorina-mask/victorina-mask%1").arg(number), {680, 680},
            "hides half of a stamp", [number](Easel& c) { quizMask(c, number - 1); }, Format::Mask);
    // Both stems get the same picture. The inset of 4 leaves the gap, which stays black because
    // masks start from a black canvas.
    for (const char* stem : {"images/masks/2", "images/masks/4"})
        p.add(
            stem, {434, 645}, "one puzzle cell at full size, with a thin gap around it",
            [](Easel& c) { c.fill(box(c.rect(4), 10), kWhite); }, Format::JpegMask);
}

} // namespace quimbrell::content::art
