#include "engine/paint/pixel_file.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <lz4.h>
#include <lz4hc.h>

#include <array>
#include <cstring>
#include <optional>

namespace quimbrell {
namespace {

// A file is the magic, the width and the height as little-endian 32-bit numbers, a byte that is 1 for
// premultiplied alpha and 0 for opaque, and then one LZ4 block of all the rows, four bytes a pixel.
constexpr std::array<char, 4> kMagic{'Q', 'P', 'X', '1'};
constexpr int kHeaderSize = 13;
/// Larger than any picture the game ships, and small enough that the bytes of a picture stay within the int
/// that LZ4 counts them in.
constexpr int kLargestSide = 16384;

struct Header {
    int width = 0;
    int height = 0;
    bool alpha = false;

    QImage::Format format() const {
        return alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    }
    qsizetype bytes() const { return qsizetype{4} * width * height; }
};

std::optional<Header> readHeader(const QByteArray& bytes) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.constData(), kMagic.data(), kMagic.size()) != 0)
        return std::nullopt;
    const auto* const numbers = reinterpret_cast<const uchar*>(bytes.constData()) + kMagic.size();
    const Header header{.width = static_cast<int>(qFromLittleEndian<quint32>(numbers)),
                        .height = static_cast<int>(qFromLittleEndian<quint32>(numbers + 4)),
                        .alpha = numbers[8] == 1};
    const auto sideOk = [](int side) { return side > 0 && side <= kLargestSide; };
    if (!sideOk(header.width) || !sideOk(header.height) || numbers[8] > 1)
        return std::nullopt;
    return header;
}

} // namespace

bool writePixelFile(const QString& path, const QImage& image) {
    if (image.isNull() || image.width() > kLargestSide || image.height() > kLargestSide)
        return false;
    const Header header{.width = image.width(), .height = image.height(), .alpha = image.hasAlphaChannel()};
    const QImage pixels = image.convertToFormat(header.format());
    // Rows of four-byte pixels are never padded, so the bits are the rows one after another.
    const int size = static_cast<int>(header.bytes());
    QByteArray bytes(kHeaderSize + LZ4_compressBound(size), Qt::Uninitialized);
    std::memcpy(bytes.data(), kMagic.data(), kMagic.size());
    auto* const numbers = reinterpret_cast<uchar*>(bytes.data()) + kMagic.size();
    qToLittleEndian<quint32>(header.width, numbers);
    qToLittleEndian<quint32>(header.height, numbers + 4);
    numbers[8] = header.alpha ? 1 : 0;
    const int packed =
        LZ4_compress_HC(reinterpret_cast<const char*>(pixels.constBits()), bytes.data() + kHeaderSize, size,
                        static_cast<int>(bytes.size()) - kHeaderSize, LZ4HC_CLEVEL_DEFAULT);
    if (packed <= 0)
        return false;
    bytes.truncate(kHeaderSize + packed);

    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QImage readPixelFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const std::optional<Header> header = readHeader(bytes);
    if (!header)
        return {};
    QImage image(header->width, header->height, header->format());
    if (image.isNull() || image.sizeInBytes() != header->bytes())
        return {};
    const int size = static_cast<int>(header->bytes());
    const int unpacked =
        LZ4_decompress_safe(bytes.constData() + kHeaderSize, reinterpret_cast<char*>(image.bits()),
                            static_cast<int>(bytes.size()) - kHeaderSize, size);
    return unpacked == size ? image : QImage();
}

QSize pixelFileSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<Header> header = readHeader(file.read(kHeaderSize));
    return header ? QSize(header->width, header->height) : QSize();
}

} // namespace quimbrell
