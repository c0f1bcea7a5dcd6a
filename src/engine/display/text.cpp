/*
 * Lays a string out as a text block and paints that block into the sprite's bitmap. Construction
 * and changes of text or colour go through layOut(), which fits the block, takes the size from it
 * and builds the looks. paint() then uses the block that layOut() left.
 */
#include "engine/display/text.h"

#include "engine/display/stage.h"
#include "engine/paint/conversions.h"
#include "engine/paint/text_block.h"

#include <QPainter>

namespace quimbrell {
namespace {

/// Room beside the letters for overhangs, so that the bitmap does not cut them.
constexpr double kSideMargin = 2;
constexpr Point kEmbossOffset{0, 1.2};

Color embossFor(Color ink) {
    // Dark means that the channels average below 140: (100, 120, 150) adds up to 370, under 420,
    // and gets the white emboss.
    const bool dark = ink.red + ink.green + ink.blue < 3 * 140;
    return dark ? kWhite.withAlpha(0.6) : kBlack.withAlpha(0.55);
}

} // namespace

Text::Text(Stage& stage, std::string text, const TextStyle& style)
    : Sprite(stage), text_(std::move(text)), style_(style) {
    layOut();
}

Text::~Text() = default;

void Text::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
}

void Text::setColor(Color color) {
    style_.color = color;
    layOut();
}

void Text::layOut() {
    block_ = TextBlock::fitted(QString::fromStdString(text_), stage().fontFace(style_.font), style_);
    if (block_->wasCut() && !style_.mayCut)
        stage().reportFault("text does not fit: " + text_);
    const Size size = block_->size();
    // A wrapped text keeps exactly the width of its block, while an unwrapped one of 100 becomes
    // 104 wide.
    const double margin = style_.wrapWidth > 0 ? 0 : kSideMargin;
    setLooks({size.width + 2 * margin, size.height},
             looksOf("text", static_cast<int>(style_.font), style_.size, toQt(style_.color).rgba(),
                     static_cast<int>(style_.align), style_.emboss, style_.wrapWidth, style_.limit.width,
                     style_.limit.height, style_.mayCut, text_));
}

void Text::paint(QPainter& painter) const {
    const Point corner{(size().width - block_->size().width) / 2, 0};
    // Painted first, so that the letters lie on top of it.
    if (style_.emboss)
        block_->paint(painter, corner + kEmbossOffset, embossFor(style_.color));
    block_->paint(painter, corner, style_.color);
}

} // namespace quimbrell
