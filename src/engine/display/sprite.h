// The base of everything that is painted once into a bitmap and then only copied to the screen.
#pragma once

#include "engine/display/node.h"

class QImage;
class QPainter;
class QSize;

namespace quimbrell {

struct Raster;

class Sprite : public Node {
public:
    explicit Sprite(Stage& stage);
    ~Sprite() override;

    Size size() const { return size_; }
    /// Chooses the point of the sprite that lies at its position and about which it turns: the centre at
    /// first.
    Sprite& setAnchor(Anchor anchor);

    Rect localBounds() const override;
    void draw(Canvas& canvas) override;

protected:
    /// Sprites with equal `looks` share their bitmaps; an empty text shares with nobody.
    void setLooks(Size size, std::string looks);

    /// Paints the sprite from (0, 0) to its size.
    virtual void paint(QPainter& painter) const;
    virtual QImage rasterise(QSize pixels) const;
    /// The shipped picture that `rasterise` only scales, if that is what it does.
    virtual const std::string* scaledPicture() const { return nullptr; }

private:
    Size size_;
    Anchor anchor_ = Anchor::Center;
    std::string looks_;
    std::unique_ptr<Raster> raster_;
};

} // namespace quimbrell
