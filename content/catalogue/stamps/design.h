// All that decides how one stamp looks.
#pragma once

#include "rules/number_corner.h"

#include <QColor>
#include <QRectF>
#include <QString>

namespace quimbrell::content {

/// Stamps are laid out in the units of their small picture and painted at twice that.
constexpr QSizeF kLandscape(605, 393);
constexpr qreal kPixelsPerUnit = 2;

constexpr QColor kPaper(0xf7, 0xf0, 0xdc);
inline const QString kIssuer = "QUIMBRELL";

struct Palette {
    QColor ink;
    QColor tone;
    QColor light;
    QColor accent;
};

struct Picture {
    enum class Kind { Silhouette, Coloured, Photo, Board, Constellation };

    Kind kind = Kind::Silhouette;
    QString name;
    /// The point of a photograph, in shares of its size, that a crop keeps as near its middle as it can.
    QPointF focus{0.5, 0.5};
    qreal zoom = 1;
    /// The silhouette that stands behind a constellation, if any.
    QString figure;
    /// The name under which a photograph's package credits it, where that is not its file's name.
    QString listedAs;
    /// The place on the board of a matched series, 1 to 8; otherwise 0.
    int piece = 0;
};

struct Design {
    QString style;
    bool portrait = false;
    Palette palette;
    /// The pattern of the sky and the land below it, for the styles that have them.
    QString sky;
    QString scenery;
    Picture picture;
    /// The styles that the quiz shows keep the caption and the note within the bottom fifth, which it covers.
    QString caption;
    QString note;
    int value = 0;
    quint32 seed = 1;

    QRectF bounds() const { return {QPointF(), portrait ? kLandscape.transposed() : kLandscape}; }
    /// Where a numbered copy shows its number. No lettering may lie in it, or a part of a word would show
    /// beside the number.
    QRectF numberCorner() const {
        return {0, bounds().bottom() - kNumberCornerHeight, kNumberCornerWidth, kNumberCornerHeight};
    }
};

} // namespace quimbrell::content
