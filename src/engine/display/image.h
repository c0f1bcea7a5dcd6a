// A picture, or one frame of a sheet of pictures, drawn at a size in content units.
#pragma once

#include "engine/display/sprite.h"

#include <vector>

namespace quimbrell {

/// How a sheet picture is cut up, in the units of its single-resolution form.
struct ImageSheet {
    std::vector<Rect> frames;
    double sheetContentWidth = 0;
    double sheetContentHeight = 0;
};

class Image : public Sprite {
public:
    /// `picture` is a shipped picture's stem such as "images/bar", or the absolute path of a file.
    /// Without a size the picture has its own, at single resolution.
    Image(Stage& stage, std::string picture, Size size = {});
    /// Frames count from 1. The sheet must outlive the image.
    Image(Stage& stage, std::string picture, const ImageSheet& sheet, int frame);

    const std::string& picture() const { return picture_; }
    /// Shows another picture at the same size.
    void setPicture(std::string picture);

    int frame() const { return frame_; }
    void setFrame(int frame);

protected:
    QImage rasterise(QSize pixels) const override;
    const std::string* scaledPicture() const override { return sheet_ ? nullptr : &picture_; }

private:
    void show(Size size);

    std::string picture_;
    const ImageSheet* sheet_ = nullptr;
    int frame_ = 0;
};

} // namespace quimbrell
