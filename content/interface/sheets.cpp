// The sprite sheets of the keypad and the safe. The game picks their frames by position, so the order is
// binding.
#include "content/interface/pictures.h"

#include <array>

namespace quimbrell::content::art {
namespace {

// Paints four sprite sheets, each frame placed by a fixed grid from its index. The index also
// decides what a frame shows, so changing a loop's order or a divisor changes which picture the
// game finds at a position. The keypad and the lamps alternate two states, the digits take one
// colour per row, and the clock's figures are built from segments. The sizes given in
// addSheetPictures have to agree with these grids.
constexpr int kBackspace = 10;
// Numbers below these two are digits, and key prints them as they are.
constexpr int kRestart = 11;

void key(Easel& c, const QRectF& frame, int which, bool pushed) {
    c.metal(box(shrunk(frame, 0.5), 10), kBrass, 2);
    c.fill(box(shrunk(frame, 3), 8), 0x3a2410);
    // Pushing moves the upper and lower edges of the cap down by 3, so it keeps its height of 42.5
    // and sinks. The symbol follows, because it is centred on the cap.
    const QRectF top = pushed ? frame.adjusted(4.5, 6.5, -4.5, -4) : frame.adjusted(4, 3.5, -4, -7);
    c.cover(box(top, 7), pushed ? Material{Grain::Smooth, 0xd9b45c, 0xf0d68c} : kIvory);
    c.bevel(box(top, 7), 3, pushed ? 0.2 : 0.4);
    const QPointF centre = top.center();
    if (which == kBackspace)
        engrave(c, mirrored(symbol(Symbol::Arrow, centre, 28), centre.x()), kCrimson);
    else if (which == kRestart)
        engrave(c, symbol(Symbol::Refresh, centre, 25), kCrimson);
    else
        engrave(c, lettering(QString::number(which), centre, 34));
}

void keys(Easel& c) {
    // Six frames to a row, two to a key, the pushed one first. Frame 21 is key 10, backspace, in
    // its normal state, at column 3 of row 3: x 2 + 252 = 254, y 2 + 165 = 167.
    for (int frame = 0; frame < 24; ++frame)
        key(c, QRectF(2 + 84 * (frame % 6), 2 + 55 * (frame / 6), 82, 53), frame / 2, frame % 2 == 0);
}

void glowing(Easel& c, const Shape& shape, Rgb rgb) {
    // The haze goes first, so that it glows around the figure and does not veil it.
    c.haze(shape, 2, rgb, 0.6);
    c.fill(shape, mix(rgb, kWhite, 0.15));
}

void digits(Easel& c) {
    constexpr std::array<Rgb, 3> kGreenRedYellow{0x52e06a, 0xff5040, 0xffd83c};
    for (int row = 0; row < 3; ++row)
        for (int digit = 0; digit < 10; ++digit)
            glowing(
                c,
                lettering(QString::number(digit), {15.5 + 29 * digit, 21.0 + 40 * row}, 42, Face::SansBold),
                kGreenRedYellow[std::size_t(row)]);
}

void lamps(Easel& c) {
    for (int frame = 0; frame < 4; ++frame) {
        const QPointF centre(24.5 + 49 * frame, 24.5);
        const Metal glass = frame < 2 ? kEmerald : kRuby;
        const Rgb bright = frame < 2 ? 0x4dff66 : 0xff3b28;
        const bool lit = frame % 2 == 0;
        if (lit)
            c.haze(disc(centre, 17), 6, bright, 0.8);
        mount(c, disc(centre, 15.5));
        // An unlit lamp uses the glass's dark and body tones one place further towards the light
        // end, with soot as its darkest, so it keeps its hue but looks dull.
        stud(c, centre, 12, lit ? Metal{glass.body, bright, kWhite} : Metal{kSoot, glass.dark, glass.body});
    }
}

/// One seven-segment figure; bit n of `lit` lights segment n, clockwise from the top with the middle last.
void segments(Easel& c, QPointF origin, unsigned lit) {
    constexpr Rgb kAmber = 0xffb838;
    constexpr std::array<QLineF, 7> kSegments{{{5.6, 3.5, 11.4, 3.5},
                                               {13.5, 6, 13.5, 12},
                                               {13.5, 17, 13.5, 23},
                                               {5.6, 25.5, 11.4, 25.5},
                                               {3.5, 17, 3.5, 23},
                                               {3.5, 6, 3.5, 12},
                                               {5.8, 14.5, 11.2, 14.5}}};
    for (std::size_t i = 0; i < kSegments.size(); ++i)
        c.stroke(line(origin + kSegments[i].p1(), origin + kSegments[i].p2()), 2.9, kAmber,
                 lit >> i & 1 ? 1 : 0.1);
}

void clockFigures(Easel& c) {
    // Bit patterns for segments: 0x5b sets bits 0, 1, 3, 4 and 6, which are top, upper right,
    // bottom, lower left and middle, a 2.
    constexpr std::array<unsigned, 10> kFigures{0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    for (int digit = 0; digit < 10; ++digit)
        segments(c, QPointF(2 + 18 * (digit % 6), 2 + 30 * (digit / 6)), kFigures[std::size_t(digit)]);
    // The colon takes a narrow place after the 9, whose cell ends at x 74. The blank therefore
    // starts at 80, off the grid of 18.
    for (const qreal y : {34.5, 42.5})
        c.fill(disc({76.5, y}, 1.9), 0xffb838);
    segments(c, {80, 32}, 0);
}

} // namespace

void addSheetPictures(Pictures& p) {
    p.add("images/dial-buttons", {506, 222}, "sheet: keys 0-9, backspace, restart; each pushed, then normal",
          keys);
    p.add("images/digits", {292, 122}, "sheet: green, red and yellow digits for a dark display", digits);
    p.add("images/indicators", {196, 49}, "sheet: green lamp on, off; red lamp on, off", lamps);
    p.add("images/timer", {111, 63}, "sheet: clock figures 0-9, colon, blank", clockFigures);
}

} // namespace quimbrell::content::art
