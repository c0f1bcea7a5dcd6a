/*
 * Writes small generated images to a temporary folder, reads them back, and damages the bytes in
 * between to see what the reader refuses. The last test goes one level up, through the picture
 * loader and its cache, where a pixel file and a PNG of the same name compete.
 */
#include "engine/paint/pictures.h"
#include "engine/paint/pixel_file.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

namespace quimbrell {
namespace {

/// Half-transparent and opaque pixels of different colours, which a lossy or misaligned form would blur.
QImage sample(QSize size, bool alpha) {
    QImage image(size, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // setPixel stores the 32-bit value as given in both formats, so the colour is multiplied by
    // its alpha first. With alpha 255 the multiplication changes nothing.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qPremultiply(qRgba(x * 7 % 256, y * 13 % 256, (x ^ y) % 256,
                                              alpha ? (x + y) * 5 % 256 : 255)));
    return image;
}

class PixelFileTest : public testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }
    // Opening for writing truncates, so one name can serve case after case. A failed ASSERT only
    // leaves this helper, and the calling test runs on.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder_;
};

TEST_F(PixelFileTest, GivesBackThePixelsExactlyInTheFormatThatIsPainted) {
    for (const bool alpha : {true, false}) {
        // An odd width shows rows that run into each other.
        const QImage image = sample({37, 21}, alpha);
        ASSERT_TRUE(writePixelFile(path("picture.pixels"), image));
        const QImage back = readPixelFile(path("picture.pixels"));
        EXPECT_EQ(back.format(), image.format());
        EXPECT_EQ(back, image);
        EXPECT_EQ(pixelFileSize(path("picture.pixels")), QSize(37, 21));
    }
}

// The two patched copies keep their full length, so only the width in the header disagrees with
// the pixels that follow.
TEST_F(PixelFileTest, ADamagedFileGivesNothing) {
    ASSERT_TRUE(writePixelFile(path("whole.pixels"), sample({64, 48}, true)));
    const QByteArray whole = read("whole.pixels");
    QByteArray otherSize = whole;
    otherSize[4] = 65;
    QByteArray huge = whole;
    huge[7] = '\x7f';
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"empty", {}},
        {"header only", whole.left(13)},
        {"cut short", whole.left(whole.size() / 2)},
        {"not this form", "PNG and then some more bytes"},
        {"another width", otherSize},
        {"an absurd width", huge},
    };
    for (const auto& [what, bytes] : cases) {
        write("damaged.pixels", bytes);
        EXPECT_TRUE(readPixelFile(path("damaged.pixels")).isNull()) << what;
    }
    EXPECT_TRUE(readPixelFile(path("missing.pixels")).isNull());
    EXPECT_FALSE(pixelFileSize(path("missing.pixels")).isValid());
}

TEST_F(PixelFileTest, PicturesPaintThePixelFileBesideAPngAndThePngWhenItIsDamaged) {
    QDir(path(".")).mkpath("images");
    ASSERT_TRUE(sample({20, 10}, true).save(path("images/card.png")));
    // Another picture than the PNG, to tell which of the two was read.
    const QImage quick = sample({20, 10}, false);
    ASSERT_TRUE(writePixelFile(path("images/card.pixels"), quick));

    BitmapCache cache(1 << 20);
    Pictures pictures(path(".").toStdString(), false, cache);
    EXPECT_EQ(pictures.decoded("images/card"), quick);
    EXPECT_EQ(pictures.size("images/card"), Size(20, 10));

    // Twenty bytes are far fewer than 20 x 10 pixels need, so the loader has to fall back to the
    // PNG.
    write("images/card.pixels", read("images/card.pixels").left(20));
    // A second cache, so that the picture decoded above cannot answer for the damaged file.
    BitmapCache fresh(1 << 20);
    // Compared with the PNG as read back, not with the sample: PNG keeps colours unmultiplied, and
    // the way there and back can round them.
    EXPECT_EQ(Pictures(path(".").toStdString(), false, fresh).decoded("images/card"),
              QImage(path("images/card.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace
} // namespace quimbrell
