// The list of interface pictures. Each area of the game adds its own from a file named after it.
#pragma once

#include "content/interface/kit/fittings.h"

#include <source_location>
#include <vector>

namespace quimbrell::content::art {

enum class Format {
    Png,     ///< stem.png and stem@2x.png
    Jpeg,    ///< stem.jpg and stem@2x.jpg, on white
    Mask,    ///< stem.png alone, grey on black: white shows, black hides
    JpegMask ///< the same as stem.jpg
};

struct Picture {
    QString stem; ///< the name the game asks for, such as "images/bar"
    QSizeF size;  ///< in content units
    QString note; ///< its line in images/index.txt: what it is and where things go on it
    std::function<void(Easel&)> paint;
    Format format;
    const char* file; ///< the source that paints it; the picture is redone when that changes
};

class Pictures {
public:
    void add(QString stem, QSizeF size, QString note, std::function<void(Easel&)> paint,
             Format format = Format::Png, std::source_location caller = std::source_location::current()) {
        all_.push_back(
            {std::move(stem), size, std::move(note), std::move(paint), format, caller.file_name()});
    }
    [[nodiscard]] const std::vector<Picture>& all() const { return all_; }

private:
    std::vector<Picture> all_;
};

void addCommonPictures(Pictures& pictures);
void addSplashPictures(Pictures& pictures);
void addMenuPictures(Pictures& pictures);
void addStampFramePictures(Pictures& pictures);
void addSheetPictures(Pictures& pictures);
void addCollectionPictures(Pictures& pictures);
void addPacketPictures(Pictures& pictures);
void addShopPictures(Pictures& pictures);
void addAuctionPictures(Pictures& pictures);
void addCommunityPictures(Pictures& pictures);
void addExhibitionPictures(Pictures& pictures);
void addGamePictures(Pictures& pictures);
void addLotteryPictures(Pictures& pictures);
void addBannerPictures(Pictures& pictures);

} // namespace quimbrell::content::art
