#include "engine/platform/picture_check.h"

#include <QImage>

namespace quimbrell {

bool decodesAsPicture(std::string_view bytes) {
    // The JPEG decoder makes up the rest of a file that was cut off, so its end marker is looked for here.
    const bool jpeg = bytes.starts_with("\xFF\xD8");
    if (jpeg &&
        bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 64)).find("\xFF\xD9") == bytes.npos)
        return false;
    return !QImage::fromData(QByteArrayView(bytes.data(), std::ssize(bytes)), jpeg ? "JPEG" : "PNG").isNull();
}

} // namespace quimbrell
