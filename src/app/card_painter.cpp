/*
 * Paints a greeting card for one copy of a stamp and gives it back as a JPEG. cardPainter() loads
 * the fonts and the catalogue once; each request then gets a CardPainting of its own, with its own
 * image and painter. The card is built in layers, from the paper through the picture and its
 * sheens to the words. A missing image does not stop the painting but is remembered, and the card
 * is withheld at the end.
 */
#include "app/card_painter.h"

#include "core/identity.h"
#include "engine/paint/conversions.h"
#include "engine/paint/pictures.h"
#include "engine/paint/text_block.h"
#include "rules/endpoints.h"
#include "rules/files.h"
#include "shell/stamps/stamp_parts.h"
#include "shell/style.h"

#include <QBuffer>
#include <QPainter>

namespace quimbrell {
namespace {

constexpr double kPixelsPerUnit = 2;
constexpr int kJpegQuality = 90;

// The same measures stand in the file names that sheet() puts together, so the sheets keep their
// proportions.
constexpr Size kLandscapePaper{647, 575};
constexpr Size kPortraitPaper{437, 791};
constexpr double kTableMargin = 36;
constexpr double kPictureTop = 20;
constexpr Size kDecorFrame = Size(453, 291) * 1.34;

/// One card, painted in content units with the origin at the middle of the stamp's picture.
class CardPainting {
public:
    CardPainting(const Catalogue& catalogue, const Stamp& stamp, const StampUid& copy)
        : catalogue_(catalogue), stamp_(stamp), copy_(copy),
          picture_(Rect::around({}, stamp.landscape() ? kStampPicture
                                                      : Size(kStampPicture.height, kStampPicture.width))) {
        // The picture is centred on the origin, and the paper starts 20 units above it and reaches
        // equally far to both sides. What is left below the picture is for the words.
        const Size paper = stamp.landscape() ? kLandscapePaper : kPortraitPaper;
        paper_ = {-paper.width / 2, picture_.top - kPictureTop, paper.width, paper.height};
    }

    // May be called once for each object, since complete_ is never set back to true.
    std::optional<std::string> jpeg(const std::string& wish, Language language) {
        const Rect table = paper_.grown(kTableMargin);
        QImage card(qRound(table.width * kPixelsPerUnit), qRound(table.height * kPixelsPerUnit),
                    QImage::Format_RGB32);
        card.fill(QColor(94, 26, 28));

        painter_.begin(&card);
        painter_.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
        painter_.scale(kPixelsPerUnit, kPixelsPerUnit);
        // Comes after the scaling, so it counts in content units: the table's top left corner
        // lands on the image's first pixel.
        painter_.translate(-table.left, -table.top);
        paintPaper();
        paintCopy();
        paintWords(wish, nameOf(stamp_, language));
        // The painter must let go of the image before it is saved.
        painter_.end();

        QBuffer file;
        if (!complete_ || !card.save(&file, "JPEG", kJpegQuality))
            return std::nullopt;
        return file.data().toStdString();
    }

private:
    void paintPaper() {
        draw(sheet("frame"), paper_);
        // Multiplying can only darken, so the frame drawn before shows through the tint. Other
        // types keep the plain frame.
        if (stamp_.type == kSpecial || stamp_.type == kRare || stamp_.type == kVeryRare)
            multiply(sheet(stamp_.type == kSpecial ? "silver"
                           : stamp_.type == kRare  ? "gold"
                                                   : "rare"),
                     paper_, 1);
    }

    void paintCopy() {
        const std::string stem = concat(endpoint::kStampPictures, "stamp", stamp_.id);
        // A copy may ask for the alternative picture where there is none; it then gets the usual
        // one.
        const bool alternative =
            copy_.alternative && std::filesystem::exists(resourceFolder() / (stem + "_alt.jpg"));
        draw(stem + (alternative ? "_alt.jpg" : ".jpg"), picture_);

        // Foil shines over the whole paper, while the two mythical sheens stay on the picture.
        if (copy_.foil == kFoil)
            multiply(sheet("foil"), paper_, 0.2);
        if (copy_.foil == kMythical)
            for (const char* sheen : {"images/overlay-blue@2x.jpg", "images/overlay-orange@2x.jpg"})
                multiply(sheen, picture_, 0.3);
        // The frame exists in landscape only, about 607 by 390 units, and is turned a quarter for
        // an upright stamp.
        if (stamp_.type == kVeryRare)
            draw("images/rare-decor-frame@2x.png", Rect::around({}, kDecorFrame),
                 stamp_.landscape() ? 0 : 90);
        // Drawn last, so that it lies on top of picture, sheens and frame.
        if (const Postmark* const postmark = catalogue_.postmark(copy_.stampel)) {
            const auto [area, tilt] = postmarkPose(copy_, picture_.size());
            draw(concat("images/postmarks/", postmark->image, ".png"), area, tilt);
        }
    }

    void paintWords(const std::string& wish, const std::string& name) {
        const Rect margin =
            Rect::between(picture_.point(Anchor::BottomLeft), {picture_.right(), paper_.bottom()});
        // Leaves 50 units free on either side.
        const double width = margin.width - 100;
        const std::string caption = copy_.serial > 0 ? concat(name, ", №", copy_.serial) : name;
        // A wish of nothing but blanks counts as none, and the caption then takes its place in
        // large type. With a wish, the caption shrinks to a line near the paper's lower edge.
        if (trimmed(wish).empty())
            return write(caption, serifBold(32).wrapped(width).cutTo(width, 100),
                         margin.center() - Point(0, 8));
        write(wish, italic(28).wrapped(width).cutTo(width, 78), margin.center() - Point(0, 24));
        write(caption, serif(17).colored(kFadedInk).cutTo(width), {0, margin.bottom() - 56});
    }

    std::string sheet(const char* kind) const {
        return concat("images/", kind, stamp_.landscape() ? "-hor-647x575" : "-vert-437x791", "@2x.png");
    }

    void draw(const std::string& file, Rect area, double tilt = 0) {
        // Moving the origin to the middle of the area makes the tilt turn the image about its own
        // centre. The image is stretched to the area, whatever its size in pixels.
        const QImage image(QString::fromStdString(resourceFolder() / file));
        complete_ = complete_ && !image.isNull();
        painter_.save();
        painter_.translate(toQt(area.center()));
        painter_.rotate(tilt);
        painter_.drawImage(toQt(Rect::around({}, area.size())), image);
        painter_.restore();
    }

    void multiply(const std::string& file, Rect area, double opacity) {
        // draw() saves and restores the painter too, but within this pair, so the blending holds
        // for this one image and is gone afterwards.
        painter_.save();
        painter_.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter_.setOpacity(opacity);
        draw(file, area);
        painter_.restore();
    }

    void write(const std::string& text, const TextStyle& style, Point center) {
        // No real device is involved here, so a default DeviceInfo picks the fonts.
        const FontFace face = loadfonts(DeviceInfo())[static_cast<std::size_t>(style.font)];
        const auto block = TextBlock::fitted(QString::fromStdString(text), face, style);
        // The block is measured after wrapping and cutting, and its top left corner is worked out
        // from the centre.
        block->paint(painter_, Rect::around(center, block->size()).point(Anchor::TopLeft), style.color);
    }

    const Catalogue& catalogue_;
    const Stamp& stamp_;
    StampUid copy_;
    Rect picture_;
    Rect paper_;
    QPainter painter_;
    bool complete_ = true;
};

} // namespace

decltype(server::Options::paintCard) cardPainter() {
    loadFonts(resourceFolder() / "fonts");
    // Shared and constant: copies of the painter use the same catalogue, which lives as long as
    // the last of them.
    const auto catalogue = std::make_shared<const Catalogue>(resourceFolder() / "data.db");
    return [catalogue](const server::Card& card) -> std::optional<std::string> {
        const Stamp* const stamp = catalogue->stampOf(card.uid);
        if (!stamp)
            return std::nullopt;
        // value() throws if the text does not parse, so this relies on a uid that the catalogue
        // has matched to a stamp being well formed.
        return CardPainting(*catalogue, *stamp, StampUid::parse(card.uid).value())
            .jpeg(card.wish, card.lang == "ru" ? Language::Russian : Language::English);
    };
}

} // namespace quimbrell
