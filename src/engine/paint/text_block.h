// Text broken into lines and measured, in a way that holds at every scale.
#pragma once

#include "engine/display/text_style.h"

#include <QTextLayout>

#include <filesystem>
#include <memory>

namespace quimbrell {

void loadFonts(const std::filesystem::path& folder);

/// Without hinting, whose rounding would make the width of a text depend on the screen.
QFont scalableFont(const FontFace& face, int pixelSize);

class TextBlock {
public:
    /// Sets the text in the style's size, or as much smaller or shorter as the style's limit demands.
    static std::unique_ptr<TextBlock> fitted(QString text, const FontFace& face, const TextStyle& style);

    TextBlock(const QString& text, const QFont& font, const TextStyle& style, double typeSize);

    Size size() const { return size_; }
    bool wasCut() const { return cut_; }
    void paint(QPainter& painter, Point corner, Color ink) const;

private:
    bool fits(Size limit) const;

    QTextLayout layout_;
    double scale_;
    Size size_;
    bool brokeWord_ = false;
    bool cut_ = false;
};

} // namespace quimbrell
