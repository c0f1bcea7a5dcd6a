// Renders SVG with librsvg: flags and Noto drawings rely on clipping, which Qt's own renderer ignores.
#pragma once

#include <QImage>

namespace quimbrell::content {

QImage renderSvg(const QByteArray& svg, QSize size);

} // namespace quimbrell::content
