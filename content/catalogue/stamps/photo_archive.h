// The photographs and paintings of the gcompris-qt-data package.
#pragma once

#include "content/catalogue/stamps/design.h"
#include "content/generator/credits.h"

#include <QImage>

namespace quimbrell::content {

/// A Photo is named "activity/path", without the "resource" folder and the suffix. A Board, which the package
/// keeps as the pieces of a puzzle, is named "activity/number".
class PhotoArchive {
public:
    PhotoArchive();

    /// Changes when the package's pictures do.
    const QByteArray& digest() const { return digest_; }
    QImage whole(const Picture& picture) const;
    /// The part around the picture's focus that has the given proportions, at that size in pixels.
    QImage cropped(const Picture& picture, QSize size) const;
    Credit credit(const Picture& picture) const;

private:
    QByteArray digest_;
};

} // namespace quimbrell::content
