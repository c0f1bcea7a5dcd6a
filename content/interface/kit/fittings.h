// Finished pieces that many pictures share: plates, panels, medallions, coins, small stamps and letters.
#pragma once

#include "content/interface/kit/ornaments.h"

namespace quimbrell::content::art {

/// A shape pressed into a light surface and inked.
void engrave(Easel& c, const Shape& shape, Rgb ink = kInk);
/// A metal shape that stands on the surface and casts a shadow.
void mount(Easel& c, const Shape& shape, const Metal& metal = kBrass, qreal depth = 1.5);
/// A piece of some material, with rounded edges and a shadow.
void slab(Easel& c, const Shape& shape, const Material& material, qreal lift = 2);
/// A recess lined with some material.
void well(Easel& c, const Shape& shape, const Material& lining);
void stitch(Easel& c, const Shape& seam);
void stud(Easel& c, QPointF centre, qreal radius, const Metal& metal = kBrass);

/// The notched plate with a brass rim that buttons and labels are made of. Its shadow stays inside `rect`.
void plate(Easel& c, const QRectF& rect, const Material& face = kIvory);
/// A card with a brass rim and scrolls in its corners. Its shadow stays inside `rect`.
void panel(Easel& c, const QRectF& rect, const Material& face = kCard);
/// A sunken field for typed text.
void field(Easel& c, const QRectF& rect);
/// A sheet of card in a leather binding with brass corners, filling the canvas.
void boundWindow(Easel& c);
/// A round face in a metal rim.
void medallion(Easel& c, QPointF centre, qreal radius, const Material& face = kIvory,
               const Metal& rim = kBrass);
/// An ivory medallion that fills the canvas, with `emblem` scaled to fit on it.
void roundButton(Easel& c, const Shape& emblem, Rgb ink = kInk);
/// A disc of sealing wax.
void seal(Easel& c, QPointF centre, qreal radius, const Metal& wax = kRuby);

void coin(Easel& c, QPointF centre, qreal radius);
/// Two stacks and a standing coin, filling `rect`.
void coinPile(Easel& c, const QRectF& rect);
/// A small stamp of one ink that shows a silhouette, or a question mark when `subject` is empty.
void toyStamp(Easel& c, const QRectF& rect, qreal degrees, Rgb ink, const QString& subject);
/// The back of a closed envelope.
void envelope(Easel& c, const QRectF& rect);
/// A soft shadow that fills the canvas, to lie under something else.
void groundShadow(Easel& c);
/// A mask that shows everything it covers.
void openMask(Easel& c);

} // namespace quimbrell::content::art
