/*
 * Wraps Qt's file and image classes so that a failure to open, write or encode becomes an Error
 * with the path and, where Qt gives one, the reason.
 */
#include "content/generator/files.h"

#include "content/generator/job.h"
#include "engine/paint/pixel_file.h"

#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

namespace quimbrell::content {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // commit() is reached only after a complete write. Until then the bytes are in a temporary
    // file, so a failure leaves an older file at `path` as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(QString("cannot write %1: %2").arg(path, file.errorString()));
}

void writeImage(const QString& path, const QImage& image, int quality) {
    QImageWriter writer(path);
    if (path.endsWith(".jpg")) {
        writer.setQuality(quality);
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(image))
        throw Error(QString("cannot write %1: %2").arg(path, writer.errorString()));
}

void writePixelsOfPng(const QString& path) {
    // Swaps the suffix for ".png"; `path` must end in kPixelFileSuffix, since its length is cut
    // off unchecked.
    const QString png = path.chopped(qstrlen(kPixelFileSuffix)) + ".png";
    const QImage image(png);
    if (image.isNull() || !writePixelFile(path, image))
        throw Error(QString("cannot write %1 from %2").arg(path, png));
}

} // namespace quimbrell::content
