// What is drawn around and over a stamp's picture: perforated paper, metal tints, foil and mythical sheens.
#include "content/interface/pictures.h"

namespace quimbrell::content::art {
namespace {

/// A sheet of stamp paper and the place of the picture on it.
struct Sheet {
    // Becomes the last part of each picture's name, as in `images/frame-645x434`.
    const char* name;
    QSizeF size;
    QRectF picture;

    /// The room for a message under the picture; only the cards have any.
    [[nodiscard]] QRectF foot() const {
        // Built from two corners, so a sheet without room gives a negative height: the stamp's
        // would run from y 425.5 up to 412. Callers must test the height before they paint; the
        // landscape card gives 128 and the portrait card 132.
        return {QPointF(24, picture.bottom() + 12), QPointF(size.width() - 24, size.height() - 22)};
    }
};

// The margins are equal on opposite sides, here 20 + 605 + 20 = 645 and 20.5 + 393 + 20.5 = 434,
// so a turned stamp keeps its picture in place.
constexpr Sheet kStamp{"645x434", {645, 434}, {20, 20.5, 605, 393}};
constexpr Sheet kLandscapeCard{"hor-647x575", {647, 575}, {21, 20, 605, 393}};
constexpr Sheet kPortraitCard{"vert-437x791", {437, 791}, {22, 20, 393, 605}};

constexpr Metal kGoldTint{0xc99a32, 0xeec95f, 0xfff5c4};
constexpr Metal kSilverTint{0x9ba7b8, 0xc9d3e0, 0xfafcff};
constexpr Metal kRareTint{0xb48ac4, 0xdcbce0, 0xfdeef5};

// Paper, tints and foil all take their outline from here. They are laid over each other, so a
// change made for just one of them would let the perforations drift apart.
Shape edge(const Easel& c) {
    return perforated(c.rect(), 6.6, 21.5);
}

/// The watermark looks right either way up, since portrait stamps turn the frame.
void paper(Easel& c, const Sheet& sheet) {
    c.cover(edge(c), kStampPaper);
    c.vignette(edge(c), 1.5, kSepia, 0.3);
    // The watermark is centred on the picture and not on the sheet, which differ on the cards
    // because of the foot.
    const QPointF middle = sheet.picture.center();
    c.fill(box(shrunk(sheet.picture, 8)), kSepia, 0.06);
    c.stroke(notched(shrunk(sheet.picture, 20), 16), 2, kSepia, 0.3);
    c.stroke(rosette(middle, 92, 146, 16), 0.9, kSepia, 0.28);
    c.stroke(rosette(middle, 40, 88, 8), 0.9, kSepia, 0.22);
    c.fill(star(middle, 32, 10, 8), kSepia, 0.25);
    c.fill(inCorners(cornerScroll(84), shrunk(sheet.picture, 36)), kSepia, 0.25);

    const QRectF foot = sheet.foot();
    if (foot.height() > 0) {
        c.stroke(braid({foot.left() + 56, foot.bottom() - 22, foot.width() - 112, 12}, 46), 0.5, kSepia,
                 0.35);
        c.stroke(box(foot), 1, kSepia, 0.4);
        c.fill(inCorners(cornerScroll(44), shrunk(foot, 4)), kSepia, 0.4);
    }
}

/// Polished on the margin and pale behind the picture, where it shows only when the stamp is missing.
void tint(Easel& c, const Sheet& sheet, const Metal& metal) {
    // The bands are sharp on the perforated margin, then a 60 percent wash of the light tone
    // flattens them behind the picture and in the foot. The wash must follow the gradient, or it
    // would be covered.
    const QColor dark = colour(metal.dark), body = colour(metal.body), light = colour(metal.light);
    c.fill(edge(c),
           fade({0, 0}, c.rect().bottomRight(), {body, light, body, dark, body, light, body, dark, body}));
    c.fill(box(shrunk(sheet.picture, 8)), metal.light, 0.6);
    const QRectF foot = sheet.foot();
    if (foot.height() > 0)
        c.fill(box(foot), metal.light, 0.6);
    c.vignette(edge(c), 2.5, mix(metal.dark, kSoot, 0.3), 0.4);
}

// Cubing the draw keeps most sparkles small: a draw of 0.5 gives 7.5 and only one near 1 comes
// close to 25. Three channels from `seed` on are used, so callers space their seeds by more than
// that.
void glitter(Easel& c, int seed, int count) {
    for (int i = 0; i < count; ++i)
        c.fill(sparkle({c.width() * scatter(i, seed), c.height() * scatter(i, seed + 1)},
                       5 + 20 * std::pow(scatter(i, seed + 2), 3)),
               kWhite);
}

/// Multiplied at a fifth of its strength, so the spectrum is as saturated as it can be.
void foil(Easel& c, const Shape& outline) {
    c.within(outline, [&] {
        // The first and last colours are equal, so the repeated spread, about 302 units long,
        // joins without a visible seam.
        QGradient spectrum = fade({0, 0}, {250, 170},
                                  {colour(0xff00b4), colour(0xff7a00), colour(0xfff000), colour(0x00ff6a),
                                   colour(0x00c8ff), colour(0x5a1eff), colour(0xff00b4)});
        spectrum.setSpread(QGradient::RepeatSpread);
        c.fill(c.all(), spectrum);
        // Thirty-six pale rays, 10 degrees apart. Their length of 600 passes the corners of even
        // the portrait card, which lie about 452 from its centre.
        for (int degrees = 0; degrees < 360; degrees += 10)
            c.fill(sector(c.centre(), 600, degrees, 3), kWhite, 0.55);
        glitter(c, 30, 70);
    });
}

void mythicalOverlay(Easel& c, int seed, std::initializer_list<QColor> colours) {
    c.fill(c.all(), fade({0, 0}, {c.width(), c.height()}, colours));
    // Seven rings start at 30, 86 and so on up to 366, each 52 wide with a gap of 4. The last one
    // reaches past the corners, about 361 from the centre. The third number grows with the radius,
    // from 8 to 32, so outer rings do not look coarse.
    for (qreal radius = 30; radius < 380; radius += 56)
        c.stroke(rosette(c.centre(), radius, radius + 52, 6 + int(radius / 14)), 1.2, kWhite, 0.85);
    glitter(c, seed, 130);
}

/// Soft diagonal beams. Scaled by 2.5, the mask still covers a stamp at both ends of its sweep.
void diagonalMask(Easel& c) {
    // White and black are named for their effect in the mask; the grey between makes a weaker
    // second beam. The list begins and ends with `show`, so the repeats meet without an edge.
    const QColor hide(Qt::black), show(Qt::white);
    QGradient beams = fade(c.centre(), c.centre() + QPointF(105, 105),
                           {show, show, hide, hide, colour(0x999999), hide, hide, show});
    beams.setSpread(QGradient::RepeatSpread);
    c.fill(c.all(), beams);
}

void rareFrame(Easel& c) {
    // The inner box joins the outer one in a single path, so `mount` treats the band as one piece.
    // It is about 8.5 wide at the sides and 10.5 at the top and bottom.
    Shape band = box(c.rect(0.5), 3);
    band.addPath(box(c.rect().adjusted(9, 11, -9, -11), 2));
    mount(c, band, kBrass, 2.5);
    // The start, step and limit fit a width of 453: the last stud falls at 406.5, which is 46.5
    // from the right, just as the first is from the left. A new picture size needs new limits to
    // keep this symmetry.
    for (qreal x = 46.5; x < 410; x += 9)
        for (const qreal y : {5.7, c.height() - 5.7})
            stud(c, {x, y}, 2.3);
    // The same holds for a height of 291, where the last stud is at 244.5. The offsets of 4.8 and
    // 5.7 put the studs on the middle of the band.
    for (qreal y = 46.5; y < 250; y += 9)
        for (const qreal x : {4.8, c.width() - 4.8})
            stud(c, {x, y}, 2.1);
    // The guards go on after the band, and the rubies after the guards, so each layer sits on the
    // one below.
    mount(c, inCorners(cornerGuard(40), c.rect()), kBrass, 2);
    for (const qreal x : {11.0, c.width() - 11})
        for (const qreal y : {11.0, c.height() - 11})
            stud(c, {x, y}, 5.5, kRuby);
    for (const qreal y : {7.0, c.height() - 7}) {
        mount(c, oval(around({c.centre().x(), y}, 34, 13)));
        c.metal(oval(around({c.centre().x(), y}, 20, 8)), kEmerald, 2);
    }
}

void emptySlot(Easel& c) {
    c.cover(c.all(), kPage);
    c.dashes(box(c.rect(22), 18), 5, 20, kSepia, 0.6);
    c.stroke(rosette(c.centre(), 104, 140, 18), 1, kSepia, 0.35);
    engrave(c, symbol(Symbol::Plus, c.centre(), 120), kSepia);
}

void addSheet(Pictures& p, const Sheet& sheet) {
    // `stem` may refer to the sheet because it is used only during this call. The painters take
    // copies instead, since the caller's sheet lives in a temporary list.
    const auto stem = [&sheet](const char* kind) { return QString("images/%1-%2").arg(kind, sheet.name); };
    p.add(stem("frame"), sheet.size, "perforated paper; the picture starts 20 below its top",
          [sheet](Easel& c) { paper(c, sheet); });
    // The first pair fixes the list's type, and the bare braces after it convert to that, so the
    // first entry must keep its explicit `std::pair`.
    for (const auto& [kind, metal] :
         {std::pair{"gold", kGoldTint}, {"silver", kSilverTint}, {"rare", kRareTint}})
        p.add(stem(kind), sheet.size, "tint to multiply over the paper",
              [sheet, m = metal](Easel& c) { tint(c, sheet, m); });
    p.add(stem("foil"), sheet.size, "foil sheen to multiply at alpha 0.2",
          [](Easel& c) { foil(c, edge(c)); });
}

/// Open frames and textures, which the matched-series board and the older renderer stretch to fit.
void addOpenFrames(Pictures& p) {
    for (const auto& [kind, metal] :
         {std::pair{"def", kBronze}, {"silver", kSilver}, {"gold", kBrass}, {"rare", kRuby}})
        p.add(QString("images/%1-frame").arg(kind), {428.25, 312}, "open metal frame, 7 wide",
              [m = metal](Easel& c) {
                  // The line is inset by half its thickness of 7, so the metal begins exactly at
                  // the picture's edge and ends 7 inside.
                  mount(c, thick(box(c.rect(3.5), 2), 7), m, 2.5);
                  mount(c, inCorners(cornerGuard(20), c.rect()));
              });
    p.add("images/def-texture", {429, 312}, "linen board; dark text", [](Easel& c) {
        c.cover(box(c.rect(1), 4), {Grain::Cloth, 0xdcc69a, 0xd0b784});
        c.vignette(box(c.rect(1), 4), 24, kInk, 0.25);
    });
    p.add("images/old-texture", {429, 312}, "aged paper to multiply", [](Easel& c) {
        c.cover(c.all(), kPage);
        c.vignette(c.all(), 60, kSepia, 0.6);
    });
    // This foil fills the whole rectangle, unlike those of the sheets, which are cut to the
    // perforations.
    p.add("images/foil-texture", {429, 312}, "foil to multiply", [](Easel& c) { foil(c, c.all()); });
}

} // namespace

void addStampFramePictures(Pictures& p) {
    for (const Sheet& sheet : {kStamp, kLandscapeCard, kPortraitCard})
        addSheet(p, sheet);
    addOpenFrames(p);
    // The overlays have the size of a landscape stamp's picture and not of its sheet. Seeds 40 and
    // 50 give each its own sparkles, apart from the foil's at 30.
    p.add(
        "images/overlay-blue", {605, 393}, "mythical sheen to multiply under diag-mask",
        [](Easel& c) {
            mythicalOverlay(
                c, 40,
                {colour(0x66dcff), colour(0xb09cff), colour(0x66f5e0), colour(0x86b4ff), colour(0xe696ff)});
        },
        Format::Jpeg);
    p.add(
        "images/overlay-orange", {605, 393}, "mythical sheen to multiply under diag-mask",
        [](Easel& c) {
            mythicalOverlay(
                c, 50,
                {colour(0xffdc50), colour(0xffab70), colour(0xffe866), colour(0xff9cc4), colour(0xffc850)});
        },
        Format::Jpeg);
    p.add("images/diag-mask", {512, 512}, "soft diagonal beams", diagonalMask, Format::Mask);
    p.add("images/rare-decor-frame", {453, 291}, "jewelled gold frame of a very rare stamp", rareFrame);
    p.add("images/card-shadow", {645, 25}, "shadow, centred on a frame's lower edge", groundShadow);
    p.add("images/vistavka-stamp-add", {605, 393}, "empty slot with a plus", emptySlot);
    // The size matches the stamp's picture area, so the placeholder can stand in for it without
    // scaling.
    p.add("images/stamp-placeholder", {605, 393}, "unknown stamp with a question mark", [](Easel& c) {
        c.cover(c.all(), kCard);
        c.stroke(notched(c.rect(18), 20), 4, kSepia, 0.5);
        c.stroke(rosette(c.centre(), 116, 154, 18), 1, kSepia, 0.4);
        engrave(c, lettering("?", c.centre(), 220), kSepia);
    });
}

} // namespace quimbrell::content::art
