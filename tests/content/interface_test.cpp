// Holds the generated interface pictures to what the game expects of them.

#include "engine/paint/pixel_file.h"

#include <gmock/gmock.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>

namespace quimbrell {
namespace {

const QDir kResources{QUIMBRELL_RESOURCES_DIR};

TEST(InterfaceContent, EveryPixelFileHoldsThePixelsOfItsPng) {
    int checked = 0;
    for (QDirIterator entry(kResources.path(), {QString("*") + kPixelFileSuffix}, QDir::Files,
                            QDirIterator::Subdirectories);
         entry.hasNext(); ++checked) {
        const QString path = entry.next();
        // The name filter guarantees the suffix, so cutting off its length leaves the stem that
        // the PNG shares.
        QImage png(path.chopped(qstrlen(kPixelFileSuffix)) + ".png");
        ASSERT_FALSE(png.isNull()) << path.toStdString() << " has no PNG";
        // QImage compares the format as well as the pixels, so the PNG is first brought to the
        // format expected of the pixel file: premultiplied if it has alpha, plain RGB32 if not.
        png.convertTo(png.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        EXPECT_EQ(readPixelFile(path), png) << path.toStdString();
    }
    // Without this a wrong directory or suffix would find no files and pass.
    EXPECT_GT(checked, 100);
}

TEST(InterfaceContent, EveryLargeInterfacePngShipsItsPixelsReady) {
    QFile index(kResources.filePath("images/index.txt"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    while (!index.atEnd()) {
        // The stem, the format and the size in content units, which the double-size file doubles.
        const QStringList columns = QString(index.readLine()).simplified().split(' ');
        // The length is tested first because the later conditions read columns 1 and 4.
        if (columns.size() < 5 || columns[1] != ".png" || columns[4] == "mask:")
            continue;
        const QStringList sides = columns[2].split('x');
        // Doubling both sides gives four times the area: 600x420 becomes 1,008,000 pixels and
        // needs a pixel file, while 500x400 becomes 800,000 and is skipped.
        if (sides[0].toDouble() * sides[1].toDouble() * 4 < 1'000'000)
            continue;
        EXPECT_TRUE(kResources.exists(columns[0] + "@2x" + kPixelFileSuffix)) << columns[0].toStdString();
    }
}

} // namespace
} // namespace quimbrell
