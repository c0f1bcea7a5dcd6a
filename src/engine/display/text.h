// Plain text, on one line or wrapped. Nothing in it is ever read as markup.
#pragma once

#include "engine/display/sprite.h"
#include "engine/display/text_style.h"

namespace quimbrell {

class TextBlock;

class Text : public Sprite {
public:
    Text(Stage& stage, std::string text, const TextStyle& style);
    ~Text() override;

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void setText(std::string text);
    void setColor(Color color);

protected:
    void paint(QPainter& painter) const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    std::unique_ptr<TextBlock> block_;
};

} // namespace quimbrell
