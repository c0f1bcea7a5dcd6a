/*
 * Pipes an SVG document through the program rsvg-convert and decodes the PNG that it prints. A
 * program that fails to start or prints no picture ends in the same null image, and so in an
 * Error.
 */
#include "content/catalogue/stamps/svg.h"

#include "content/generator/job.h"
#include "content/generator/sources.h"

#include <QProcess>

namespace quimbrell::content {

QImage renderSvg(const QByteArray& svg, QSize size) {
    QProcess process;
    process.start(Sources::debianProgram("librsvg2-bin", "rsvg-convert"),
                  {"--width", QString::number(size.width()), "--height", QString::number(size.height())});
    process.write(svg);
    // Marks the end of the input; without it the program would wait for more, and the unlimited
    // wait below would not end.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    const QImage image = QImage::fromData(process.readAllStandardOutput(), "png");
    if (image.isNull())
        throw Error("rsvg-convert failed: " + QString::fromUtf8(process.readAllStandardError()).trimmed());
    return image;
}

} // namespace quimbrell::content
