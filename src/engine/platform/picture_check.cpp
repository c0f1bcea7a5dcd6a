#include "engine/platform/picture_check.h"

#include <QBuffer>
#include <QImageReader>

namespace quimbrell {

bool decodesAsPicture(std::string_view bytes) {
    // The JPEG decoder makes up the rest of a file that was cut off, so its end marker is looked for here.
    const bool jpeg = bytes.starts_with("\xFF\xD8");
    if (jpeg &&
        bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 64)).find("\xFF\xD9") == bytes.npos)
        return false;
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, jpeg ? "JPEG" : "PNG");
    // An eighth of a JPEG still reads the whole of its data, many times faster than all of it.
    constexpr int kJpegScale = 8;
    if (const QSize whole = reader.size(); jpeg && whole.isValid())
        reader.setScaledSize(QSize(1, 1).expandedTo(whole / kJpegScale));
    return !reader.read().isNull();
}

} // namespace quimbrell
