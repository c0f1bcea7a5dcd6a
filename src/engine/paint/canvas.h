// Walks the display tree and writes down what is to be painted, making bitmaps at the screen's own scale.
#pragma once

#include "engine/display/group.h"
#include "engine/paint/display_list.h"

namespace quimbrell {

class BitmapCache;
class Pictures;
struct PictureWish;

/// The bitmap that a node was last drawn with.
struct Raster {
    QImage image;
    Node::Effects effects;
    QSize lastWanted;
};

class Canvas {
public:
    enum class Pace {
        /// What is growing or shrinking keeps its old bitmap, and is made sharp over a few frames once it
        /// rests.
        Fluent,
        Exact,
    };
    using Rasteriser = std::function<QImage(QSize pixels)>;

    /// With `wishes`, the canvas only surveys: it notes each picture that painting would have to decode,
    /// and changes nothing.
    Canvas(Pictures& pictures, BitmapCache& cache, QRect screen, const QTransform& toScreen, Pace pace,
           std::vector<PictureWish>* wishes = nullptr);

    void draw(Node& node);
    void drawChildren(Group& group);

    // --- For nodes, in their own coordinates ---

    void fill(Rect area, Color color);
    /// `picture` names the shipped picture that `rasterise` scales, if that is all it does.
    void drawBitmap(Raster& raster, Rect area, const std::string& looks, const Rasteriser& rasterise,
                    const std::string* picture = nullptr);
    void drawFlattened(Raster& raster, Rect area, const std::string& looks, Group& group);

    /// True when another frame would look sharper.
    bool leftUnsharp() const { return unsharp_; }
    DisplayList takeList() { return std::move(list_); }

private:
    struct State {
        QTransform transform;
        QRect clip;
        double opacity = 1;
        Node::Effects effects;
        PlacedBitmap mask;
        /// Within a hidden node whose pictures are wished ahead of its showing.
        bool ahead = false;
    };

    void enter(const Node& node);
    std::string keyOf(QSize wanted, const std::string& looks) const;
    /// The size of the bitmap that painting would make, if it would make one.
    std::optional<QSize> surveyed(const Raster& raster, Rect area, const std::string& looks) const;
    bool needsNewBitmap(Raster& raster, QSize wanted);
    void add(PlacedBitmap bitmap, QRgb fill, QSizeF size);

    Pictures& pictures_;
    BitmapCache& cache_;
    Pace pace_;
    std::vector<PictureWish>* wishes_;
    State state_;
    DisplayList list_;
    int sharpened_ = 0;
    bool unsharp_ = false;
};

} // namespace quimbrell
