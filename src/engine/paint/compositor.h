// Paints display lists: only what differs from the frame before, and large areas in bands side by side.
#pragma once

#include "engine/paint/display_list.h"

#include <QThreadPool>

#include <span>

namespace quimbrell {

/// Paints the part `area` of the screen over `target`, whose top left pixel lies at `origin` of the screen.
void paintList(QImage& target, QPoint origin, QRect area, std::span<const DrawOp> list);

class Compositor {
public:
    /// Repaints what changed since the last update, and returns that part.
    QRect update(QImage& frame, DisplayList list);
    void paint(QImage& frame, QRect area, const DisplayList& list);

private:
    DisplayList painted_;
    QSize paintedSize_;
    /// Not the global pool, which QPainter itself waits for.
    QThreadPool pool_;
};

} // namespace quimbrell
