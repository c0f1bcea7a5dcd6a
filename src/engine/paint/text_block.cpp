/*
 * Lays text out at one fixed size and reaches the wanted size by a scale factor, applied to the
 * measurements and again when painting. `fitted` builds one `TextBlock` after another, first at
 * ever smaller sizes and then with ever closer cuts, until one meets the style's limit. Line
 * widths, positions and the constants below are in layout units; `size_` and the limits are in the
 * caller's.
 */
#include "engine/paint/text_block.h"

#include "engine/paint/conversions.h"

#include <QDir>
#include <QFontDatabase>
#include <QPainter>

#include <mutex>

namespace quimbrell {
namespace {

/// Every text is laid out at this one size and scaled, so that each face is loaded once.
constexpr int kLayoutSize = 64;
constexpr double kLineHeight = 1.24 * kLayoutSize;
constexpr double kBaseline = 0.96 * kLayoutSize;
constexpr double kEndlessLine = 1e6;
constexpr qsizetype kLongestText = 20000;

constexpr double kShrinkStep = 0.96;
constexpr double kSmallest = 0.6;
constexpr double kSmallestBeforeCutting = 0.84;

QString endingInEllipsis(const QString& text, qsizetype length) {
    // Cutting between the halves of a surrogate pair would leave a broken character, so the first
    // half goes too.
    if (length > 0 && text[length - 1].isHighSurrogate())
        --length;
    return text.left(length).trimmed() + QChar(0x2026);
}

} // namespace

void loadFonts(const std::filesystem::path& folder) {
    // Qt's fonts belong to the process, however many stages it has.
    static std::once_flag loaded;
    // Only the first call loads anything; a later one with another folder has no effect.
    std::call_once(loaded, [&] {
        for (const QFileInfo& file : QDir(QString::fromStdString(folder)).entryInfoList({"*.ttf"}))
            QFontDatabase::addApplicationFont(file.filePath());
    });
}

QFont scalableFont(const FontFace& face, int pixelSize) {
    QFont font(QString::fromStdString(face.family));
    font.setPixelSize(pixelSize);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

std::unique_ptr<TextBlock> TextBlock::fitted(QString text, const FontFace& face, const TextStyle& style) {
    text.truncate(kLongestText);
    // `QTextLayout` breaks lines at this separator, not at a newline.
    text.remove('\r').replace('\n', QChar::LineSeparator);
    const QFont font = scalableFont(face, kLayoutSize);
    const double smallest = style.size * (style.mayCut ? kSmallestBeforeCutting : kSmallest);
    const bool limited = style.limit != Size();

    double size = style.size;
    auto block = std::make_unique<TextBlock>(text, font, style, size);
    while (limited && (!block->fits(style.limit) || block->brokeWord_) && size * kShrinkStep >= smallest)
        block = std::make_unique<TextBlock>(text, font, style, size *= kShrinkStep);
    // A word still broken at the smallest size is accepted, since only the limit leads to cutting.
    // That happens without `mayCut` too, just at a smaller size.
    if (block->fits(style.limit))
        return block;

    // Halves the gap between a length that fits and one that does not. If 6 of 10 characters fit,
    // it tries 5, 7 and 6. Length 0 is never tested, so the ellipsis alone is the last resort.
    qsizetype fitting = 0;
    for (qsizetype tooLong = text.size(); tooLong - fitting > 1;) {
        const qsizetype middle = (fitting + tooLong) / 2;
        const bool fits = TextBlock(endingInEllipsis(text, middle), font, style, size).fits(style.limit);
        (fits ? fitting : tooLong) = middle;
    }
    block = std::make_unique<TextBlock>(endingInEllipsis(text, fitting), font, style, size);
    block->cut_ = true;
    return block;
}

TextBlock::TextBlock(const QString& text, const QFont& font, const TextStyle& style, double typeSize)
    : layout_(text, font), scale_(typeSize / kLayoutSize) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);

    // Without wrapping this starts at 0 and grows to the widest line.
    double width = style.wrapWidth / scale_;
    layout_.beginLayout();
    for (QTextLine line; (line = layout_.createLine()).isValid();) {
        line.setLineWidth(style.wrapWidth > 0 ? width : kEndlessLine);
        if (style.wrapWidth == 0)
            width = std::max(width, line.naturalTextWidth());
        const int start = line.textStart();
        brokeWord_ |=
            start > 0 && start < text.size() && text[start - 1].isLetter() && text[start].isLetter();
    }
    layout_.endLayout();

    // The part of a line's free width that goes before it: 0, a half or all. With 0.5, a line of
    // 300 in 400 starts at 50.
    const double share = static_cast<int>(style.align) / 2.0;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        QTextLine line = layout_.lineAt(i);
        // Baselines keep a fixed distance whatever a line's ascent, so a fallback font cannot push
        // lines apart.
        line.setPosition(
            {(width - line.naturalTextWidth()) * share, i * kLineHeight + kBaseline - line.ascent()});
    }
    size_ = {style.wrapWidth > 0 ? style.wrapWidth : width * scale_,
             layout_.lineCount() * kLineHeight * scale_};
}

bool TextBlock::fits(Size limit) const {
    // A zero leaves that side unlimited.
    return (limit.width == 0 || size_.width <= limit.width) &&
           (limit.height == 0 || size_.height <= limit.height);
}

void TextBlock::paint(QPainter& painter, Point corner, Color ink) const {
    painter.save();
    // Moving before scaling keeps `corner` in the caller's units.
    painter.translate(toQt(corner));
    painter.scale(scale_, scale_);
    painter.setPen(toQt(ink));
    layout_.draw(&painter, {});
    painter.restore();
}

} // namespace quimbrell
