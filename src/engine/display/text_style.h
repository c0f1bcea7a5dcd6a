// How a text is set. Styles are values: each modifier returns a changed copy.
#pragma once

#include "engine/display/geometry.h"

#include <array>
#include <string>

namespace quimbrell {

enum class Font { SerifBold, Serif, Sans, Narrow, Italic };

struct FontFace {
    std::string family;
    bool bold = false;
    bool italic = false;
};

/// The face of each Font, in its order.
using FontTable = std::array<FontFace, 5>;

enum class Align { Left, Center, Right };

struct TextStyle {
    Font font = Font::SerifBold;
    double size = 25;
    Color color = kBlack;
    Align align = Align::Center;
    bool emboss = false;
    double wrapWidth = 0;
    Size limit;
    bool mayCut = false;

    constexpr TextStyle sized(double points) const { return with(&TextStyle::size, points); }
    constexpr TextStyle colored(Color ink) const { return with(&TextStyle::color, ink); }
    constexpr TextStyle aligned(Align side) const { return with(&TextStyle::align, side); }
    constexpr TextStyle embossed() const { return with(&TextStyle::emboss, true); }
    /// The text becomes a block of exactly this width.
    constexpr TextStyle wrapped(double width) const { return with(&TextStyle::wrapWidth, width); }
    /// The type shrinks until the text fits; a side of 0 sets no limit. One that still does not fit is a
    /// fault.
    constexpr TextStyle within(double width, double height = 0) const {
        return with(&TextStyle::limit, Size{width, height});
    }
    /// For names and other texts of unknown length: shrinks a little, and then ends the text with an
    /// ellipsis.
    constexpr TextStyle cutTo(double width, double height = 0) const {
        return within(width, height).with(&TextStyle::mayCut, true);
    }

private:
    template <class Value>
    constexpr TextStyle with(Value TextStyle::*field, Value value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

} // namespace quimbrell
