// Letters, the forum, the profile and signing in.
#include "content/interface/pictures.h"

namespace quimbrell::content::art {
namespace {

constexpr QSizeF kLetterIconSize{72, 60};
// The envelope shared by three of the letter icons. It starts at y 14, which leaves space above
// for the stamp that sticks out to y 4, and ends at 65,54, where the outgoing arrow overlaps its
// corner.
constexpr QRectF kLetter{5, 14, 60, 40};

// Three layers make the letter look half drawn out: the back with its raised flap, the sheet, then
// the pocket that covers the sheet's lower part.
void openedLetter(Easel& c) {
    const Shape back = polygon({{7, 25}, {35, 3}, {63, 25}, {63, 56}, {7, 56}});
    slab(c, back, {Grain::Paper, 0xdcc391, 0xc9ab70}, 1.5);
    c.stroke(back, 0.8, kSepia);
    slab(c, box({14, 11, 42, 38}), kStampPaper, 1);
    // The last line of writing, at y 33, is about as low as they can go: at its left end, x 20,
    // the slanting edge of the pocket is at about 33.4.
    for (const qreal y : {18, 23, 28, 33})
        c.stroke(line({20, y}, {50, y}), 1.1, kSepia, 0.7);
    const Shape pocket = polygon({{7, 25}, {35, 43}, {63, 25}, {63, 56}, {7, 56}});
    c.cover(pocket, kPage);
    c.stroke(pocket, 0.8, kSepia);
}

void signInTile(Easel& c, Rgb leather, const Shape& emblem) {
    panel(c, c.rect());
    medallion(c, {79, 78}, 52, dyed(leather));
    // Fitting the emblem to 58 by 54 about the medallion's centre lets symbols, silhouettes and
    // letters of any size share this tile.
    mount(c, fitted(emblem, around({79, 78}, 58, 54)));
}

/// A cloth inside a transparent square, like the countries' flags.
void neutralFlag(Easel& c) {
    // The cloth spans y 6.5 to 41, so its middle is 24,23.75, where the globe is centred. The
    // strips above and below stay transparent apart from the slight shadow.
    const Shape cloth = box({1, 6.5, 46, 34.5}, 3);
    c.fill(cloth.translated(0, 1.2), kSoot, 0.25);
    c.cover(cloth, {Grain::Smooth, 0x5d86ad, 0x3f6690});
    c.stroke(cloth, 0.8, kInk, 0.6);
    c.fill(c.silhouette("wireframe-globe", {24, 23.75}, 26), kCream);
}

void addMail(Pictures& p) {
    p.add("images/pochta-incom", kLetterIconSize, "sealed letter", [](Easel& c) {
        envelope(c, kLetter);
        // The seal is centred on the envelope from side to side, at 5 + 30 = 35, and sits 4 below
        // its middle, where the flap would close.
        seal(c, {35, 38}, 9);
    });
    p.add("images/pochta-read", kLetterIconSize, "opened letter", openedLetter);
    p.add("images/pochta-sent", kLetterIconSize, "letter with an outgoing arrow", [](Easel& c) {
        envelope(c, kLetter);
        mount(c, symbol(Symbol::Arrow, {55, 44}, 28), kEmerald);
    });
    p.add("images/pochta-incom-with-stamp", kLetterIconSize, "letter with a stamp", [](Easel& c) {
        envelope(c, kLetter);
        toyStamp(c, {38, 4, 28, 36}, 12, kCrimson, "fleur-de-lys");
    });
    p.add("images/pochta-date", {140, 34}, "date plate; dark text",
          [](Easel& c) { plate(c, c.rect(), kHoney); });
    p.add("images/pochta-letter", {620, 420}, "sheet of writing paper; may be stretched; dark text",
          [](Easel& c) {
              slab(c, box(c.rect(4), 3), kCard);
              c.stroke(box(c.rect(12)), 1, kSepia, 0.4);
          });
    p.add("images/pochta-recipient", {620, 76},
          "recipient field; its right 100 units are the contacts button", [](Easel& c) {
              slab(c, box({2, 1, 615, 70}, 13), kLeather);
              // The field ends at x 520, exactly 100 short of the right edge, which is the width
              // the note promises for the button. The figure at x 568 stands in the middle of the
              // leather left over.
              field(c, {8, 7, 512, 58});
              mount(c, symbol(Symbol::Person, {568, 36}, 38));
          });
    p.add("images/pochta-attach", {194, 146}, "empty attachment slot", [](Easel& c) {
        // The slot has the perforated outline of a stamp. The dashes and the plus come after the
        // well, which would cover them.
        const Shape outline = perforated(c.rect(4), 3.6, 12);
        well(c, outline, kCard);
        c.dashes(box(c.rect(18), 6), 2, 8, kSepia, 0.6);
        engrave(c, symbol(Symbol::Plus, c.centre(), 44), kSepia);
    });
}

void addFields(Pictures& p) {
    // The painter captures nothing: it reads the size back from the easel, so one function serves
    // boxes of all these proportions.
    const auto addField = [&p](const char* stem, QSizeF size, const char* note) {
        p.add(stem, size, note, [](Easel& c) { field(c, c.rect()); });
    };
    addField("images/pochta-text", {620, 300}, "text box of a letter");
    addField("images/pochta-text2", {460, 280}, "text box inside a window");
    addField("images/forum-new-post-header", {460, 60}, "title field of a new topic");
    addField("images/user-nick-add", {440, 64}, "one-line field");
    addField("images/input", {440, 64}, "one-line field");
    addField("images/input-nick", {320, 56}, "short one-line field");
    addField("images/input-message", {320, 170}, "small text box");
}

} // namespace

void addCommunityPictures(Pictures& p) {
    addMail(p);
    addFields(p);
    // The white shape alone carries the mask; the corners outside the radius of 10 are left
    // unpainted.
    p.add(
        "images/block-mask", {620, 228}, "rectangle with rounded corners",
        [](Easel& c) { c.fill(box(c.rect(), 10), kWhite); }, Format::Mask);
    p.add("images/refresh-forum", {55, 55}, "round button: reload, or spin again",
          [](Easel& c) { roundButton(c, symbol(Symbol::Refresh, {}, 100), kCrimson); });
    p.add("images/profile-person", {44, 44}, "person, beside the player's name",
          [](Easel& c) { engrave(c, symbol(Symbol::Person, c.centre(), 40), kCrimson); });
    p.add("images/flags-neutral", {48, 48}, "flag for an unknown country", neutralFlag);
    p.add("images/reg-btn-email", {159, 160}, "sign in by e-mail",
          [](Easel& c) { signInTile(c, kCrimson, symbol(Symbol::Letter, {}, 100)); });
    // The silhouette is fetched inside the painter because it needs the easel, whereas symbols and
    // letters can be made without one.
    p.add("images/reg-btn-gamecenter", {159, 160}, "sign in to the game network",
          [](Easel& c) { signInTile(c, kForest, c.silhouette("gamepad", {}, 100)); });
    p.add("images/reg-btn-vk", {159, 160}, "sign in to VK",
          [](Easel& c) { signInTile(c, kNavy, lettering("VK", {}, 100)); });
}

} // namespace quimbrell::content::art
