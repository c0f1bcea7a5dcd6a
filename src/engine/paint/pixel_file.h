// A picture's pixels as they are painted, packed by LZ4: large interface pictures ship in this form beside
// their PNG, since a PNG of a million pixels takes tens of milliseconds to decode and this a millisecond or
// two.
#pragma once

#include <QImage>
#include <QString>

namespace quimbrell {

/// The suffix of such a file, which stands where a picture's ".png" would.
inline constexpr auto kPixelFileSuffix = ".pixels";

/// Writes the image as `Format_RGB32` when it is opaque, else as `Format_ARGB32_Premultiplied`; false when
/// the file cannot be written.
bool writePixelFile(const QString& path, const QImage& image);

/// A null image when the file is missing, damaged or not of this form.
QImage readPixelFile(const QString& path);

/// The image's size as its header gives it; invalid when the header is not of this form.
QSize pixelFileSize(const QString& path);

} // namespace quimbrell
