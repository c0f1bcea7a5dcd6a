#include "engine/paint/pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace quimbrell {
namespace {

QImage paintable(QImage image) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

/// Qt would take "@2x" in a file name as a reason to paint the picture at half size.
QImage read(QImageReader& reader) {
    QImage image = reader.read();
    image.setDevicePixelRatio(1);
    return paintable(std::move(image));
}

} // namespace

QImage resampled(const QImage& image, QSize pixels) {
    if (image.isNull() || image.size() == pixels)
        return image;
    return paintable(image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Pictures::Pictures(std::filesystem::path resources, bool highResolution, BitmapCache& cache)
    : resources_(std::move(resources)), highResolution_(highResolution), cache_(cache) {}

Pictures::File Pictures::find(const std::string& picture) {
    if (picture.starts_with('/')) {
        const QString path = QString::fromStdString(picture);
        return QFileInfo(path).isFile() ? File{path} : File{};
    }
    if (const auto known = shipped_.find(picture); known != shipped_.end())
        return known->second;

    const QString stem = QString::fromStdString(resources_ / picture);
    for (int density = highResolution_ ? 2 : 1; density >= 1; --density)
        for (const char* extension : {".png", ".jpg"})
            if (const QString path = stem + (density == 2 ? "@2x" : "") + extension; QFileInfo::exists(path))
                return shipped_[picture] = {path, density};
    return {};
}

std::string Pictures::revision(const std::string& picture) {
    std::error_code failed;
    const std::filesystem::path file(picture);
    if (!picture.starts_with('/') || !std::filesystem::is_regular_file(file, failed))
        return {};
    return ' ' + std::to_string(std::filesystem::last_write_time(file, failed).time_since_epoch().count()) +
           ' ' + std::to_string(std::filesystem::file_size(file, failed));
}

Size Pictures::size(const std::string& picture) {
    const auto key = picture + revision(picture);
    if (const auto known = sizes_.find(key); known != sizes_.end())
        return known->second;
    const File file = find(picture);
    const QSize pixels = file.path.isEmpty() ? QSize() : QImageReader(file.path).size();
    if (!pixels.isValid())
        return {};
    return sizes_[key] = Size(pixels.width(), pixels.height()) * (1.0 / file.density);
}

QImage Pictures::decoded(const std::string& picture) {
    return cache_.obtain("file " + picture + revision(picture), [&] {
        QImageReader reader(find(picture).path);
        return read(reader);
    });
}

QImage Pictures::scaled(const std::string& picture, QSize pixels) {
    const QString path = find(picture).path;
    if (path.isEmpty())
        return {};
    if (!path.endsWith(".jpg"))
        return resampled(decoded(picture), pixels);

    // A JPEG decodes much faster at a half, a quarter or an eighth of its size, and is seldom needed twice.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize whole = reader.size();
    int divisor = 1;
    while (divisor < 8 && whole.width() >= 2 * divisor * pixels.width() &&
           whole.height() >= 2 * divisor * pixels.height())
        divisor *= 2;
    if (divisor > 1)
        reader.setScaledSize({whole.width() / divisor, whole.height() / divisor});
    return resampled(read(reader), pixels);
}

QImage Pictures::mask(const std::string& picture) {
    return cache_.obtain("mask " + picture, [&] {
        QImage opacity =
            decoded(picture).convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8);
        opacity.reinterpretAsFormat(QImage::Format_Alpha8);
        return opacity.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
}

} // namespace quimbrell
