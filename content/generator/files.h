// Reading and writing whole files, with an Error for every failure.
#pragma once

#include <QImage>
#include <QString>

namespace quimbrell::content {

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
/// The suffix chooses the format; `quality` applies to JPEG only.
void writeImage(const QString& path, const QImage& image, int quality = 88);
/// Writes the pixel file at `path` from the PNG of the same name that is already written, so that the game
/// paints the same pixels from either.
void writePixelsOfPng(const QString& path);

} // namespace quimbrell::content
