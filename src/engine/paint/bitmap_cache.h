// Keeps the bitmaps that were used last, up to a budget in bytes.
#pragma once

#include <QCache>
#include <QImage>

#include <string>

namespace quimbrell {

class BitmapCache {
public:
    explicit BitmapCache(std::size_t budget) : bitmaps_(static_cast<qsizetype>(budget)) {}

    /// The bitmap kept under `key`, or else the one that `make` gives, which is then kept.
    template <class Make>
    QImage obtain(const std::string& key, const Make& make) {
        const QByteArray bytes = QByteArray::fromStdString(key);
        if (const QImage* kept = bitmaps_.object(bytes))
            return *kept;
        QImage made = make();
        if (!made.isNull())
            bitmaps_.insert(bytes, new QImage(made), made.sizeInBytes());
        return made;
    }

    bool has(const std::string& key) const { return bitmaps_.contains(QByteArray::fromStdString(key)); }
    /// The bitmap kept under `key`, or else a null one.
    QImage kept(const std::string& key) {
        const QImage* const kept = bitmaps_.object(QByteArray::fromStdString(key));
        return kept ? *kept : QImage();
    }

    void clear() { bitmaps_.clear(); }

private:
    QCache<QByteArray, QImage> bitmaps_;
};

} // namespace quimbrell
