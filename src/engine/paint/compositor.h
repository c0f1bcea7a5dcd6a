// Paints display lists: only what differs from the frame before, and large areas in bands side by side.
#pragma once

#include "engine/paint/display_list.h"

#include <QRegion>
#include <QThreadPool>

#include <span>

namespace quimbrell {

/// Paints the part `area` of the screen over `target`, whose top left pixel lies at `origin` of the screen.
void paintList(QImage& target, QPoint origin, QRect area, std::span<const DrawOp> list);

class Compositor {
public:
    /// Repaints what changed since the last update, and returns that part.
    QRect update(QImage& frame, DisplayList list);
    /// Paints the whole of `area` afresh, keeping nothing for later.
    void paint(QImage& frame, QRect area, const DisplayList& list);

private:
    /// A masked bitmap, once painted through its mask, as it lies on the screen.
    struct MaskedSheet {
        DrawOp op;
        PlacedBitmap sheet;
    };

    /// The list with each masked bitmap replaced by its sheet, made anew only for what changed: painting
    /// through a mask costs many times a plain bitmap, and what lies still beneath a change is painted again.
    DisplayList unmasked(const DisplayList& list);
    /// Keeps what lies beneath the changes, the start of the list that `still` holds, painted in the backdrop
    /// wherever the changes reach, and returns the part of the list that the backdrop holds. What rests
    /// beneath a moving thing is then copied rather than painted again, however much of it there is.
    std::span<const DrawOp> holdStill(std::span<const DrawOp> still, const std::vector<QRect>& parts);
    /// Paints `list` over `beneath` or black, or with `afresh` false over what `target` holds, in bands side
    /// by side.
    void paintBands(QImage& target, QRect area, std::span<const DrawOp> list, const QImage* beneath,
                    bool afresh = true);

    DisplayList painted_;
    std::vector<MaskedSheet> sheets_;
    QSize paintedSize_;
    QImage backdrop_;
    DisplayList backdropList_;
    QRegion backdropArea_;
    /// Not the global pool, which QPainter itself waits for.
    QThreadPool pool_;
};

} // namespace quimbrell
