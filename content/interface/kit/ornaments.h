// Scrollwork, engine-turned lines and small symbols, as shapes that any material can fill.
#pragma once

#include "content/interface/kit/easel.h"

namespace quimbrell::content::art {

/// A divider of scrolls around a fleur-de-lys, about a fourteenth as high as it is wide.
Shape flourish(const Easel& c, QPointF centre, qreal width);
/// A slender rule that swells towards a lozenge in its middle.
Shape swelledRule(QPointF centre, qreal width);
/// Scrolls for a top left corner at the origin; see `inCorners`.
Shape cornerScroll(qreal size);
/// The mount that guards a book's top left corner at the origin.
Shape cornerGuard(qreal size);
/// Two laurel branches that rise from the bottom of a circle.
Shape laurel(QPointF centre, qreal radius);

/// Lines to stroke: the woven ring and the woven band of a banknote.
Shape rosette(QPointF centre, qreal inner, qreal outer, int lobes);
Shape braid(const QRectF& band, qreal wavelength);

enum class Symbol {
    Arrow,
    Basket,
    Chevron,
    Cross,
    Download,
    Home,
    Letter,
    Lens,
    Person,
    Plus,
    Refresh,
    Share,
    Tick
};
/// A bold symbol that stays legible when small. Arrows point to the right.
Shape symbol(Symbol which, QPointF centre, qreal size);
Shape sparkle(QPointF centre, qreal radius);

} // namespace quimbrell::content::art
