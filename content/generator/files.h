// Reading and writing whole files, with an Error for every failure.
#pragma once

#include <QImage>
#include <QString>

namespace quimbrell::content {

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
/// The suffix chooses the format; `quality` applies to JPEG only.
void writeImage(const QString& path, const QImage& image, int quality = 88);

} // namespace quimbrell::content
