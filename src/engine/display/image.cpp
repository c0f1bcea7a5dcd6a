/*
 * Keeps a picture name and, for sheets, a frame number, and turns them into pixels on demand.
 * Changes of picture or frame go through show, which passes the sprite a size and a key of
 * picture, revision and frame; rasterise then makes the bitmap for a given pixel size.
 */
#include "engine/display/image.h"

#include "engine/display/stage.h"
#include "engine/paint/pictures.h"

namespace quimbrell {

Image::Image(Stage& stage, std::string picture, Size size) : Sprite(stage), picture_(std::move(picture)) {
    show(size == Size{} ? stage.pictureSize(picture_) : size);
}

Image::Image(Stage& stage, std::string picture, const ImageSheet& sheet, int frame)
    : Sprite(stage), picture_(std::move(picture)), sheet_(&sheet) {
    setFrame(frame);
}

void Image::setPicture(std::string picture) {
    picture_ = std::move(picture);
    show(size());
}

void Image::setFrame(int frame) {
    frame_ = frame;
    // Frame 3 reads frames[2]; at throws for numbers outside the sheet.
    show(sheet_->frames.at(frame - 1).size());
}

void Image::show(Size size) {
    if (!stage().hasPicture(picture_))
        stage().reportFault("missing picture " + picture_);
    setLooks(size, "image " + picture_ + Pictures::revision(picture_) + '#' + std::to_string(frame_));
}

QImage Image::rasterise(QSize pixels) const {
    if (!sheet_)
        return stage().pictures().scaled(picture_, pixels);
    const Rect frame = sheet_->frames[frame_ - 1];
    const QImage whole = stage().pictures().decoded(picture_);
    // Converts sheet units to decoded pixels: a sheet 512 wide decoded at 1024 gives 2, so a frame
    // at left 100 is cut from pixel 200.
    const double across = whole.width() / sheet_->sheetContentWidth;
    const double down = whole.height() / sheet_->sheetContentHeight;
    const QRectF part(frame.left * across, frame.top * down, frame.width * across, frame.height * down);
    return resampled(whole.copy(part.toRect()), pixels);
}

} // namespace quimbrell
