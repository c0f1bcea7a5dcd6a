// Finds the file of a picture, at the resolution that suits the screen, and decodes it.
#pragma once

#include "engine/display/geometry.h"
#include "engine/paint/bitmap_cache.h"

#include <filesystem>
#include <map>

namespace quimbrell {

/// Smoothly scaled, in a format that is quick to paint. QPainter's own scaling aliases below half size.
QImage resampled(const QImage& image, QSize pixels);

class Pictures {
public:
    Pictures(std::filesystem::path resources, bool highResolution, BitmapCache& cache);

    bool exists(const std::string& picture) { return !find(picture).path.isEmpty(); }
    Size size(const std::string& picture);

    /// Each gives a null image when the picture is missing or damaged.
    QImage decoded(const std::string& picture);
    QImage scaled(const std::string& picture, QSize pixels);
    /// The picture's brightness as opacity.
    QImage mask(const std::string& picture);

private:
    struct File {
        QString path;
        int density = 1;
    };

    /// A single-density file where there is one, since a double one decodes four times slower.
    struct Single {
        QString path;
        QSize pixels;
    };

    File find(const std::string& picture);
    /// The file of least density that need not be enlarged to `pixels`, else the densest one.
    File findFor(const std::string& picture, QSize pixels);
    QImage decodedFile(const QString& path);

    std::filesystem::path resources_;
    bool highResolution_;
    BitmapCache& cache_;
    std::map<std::string, File> shipped_;
    std::map<std::string, Single> singles_;
    std::map<std::string, Size> sizes_;
};

} // namespace quimbrell
