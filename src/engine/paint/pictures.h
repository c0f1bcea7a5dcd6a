// Finds the file of a picture, at the resolution that suits the screen, and decodes it.
#pragma once

#include "engine/display/geometry.h"
#include "engine/paint/bitmap_cache.h"

#include <QThreadPool>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace quimbrell {

/// Smoothly scaled, in a format that is quick to paint. QPainter's own scaling aliases below half size.
QImage resampled(const QImage& image, QSize pixels);

/// A picture that a frame is about to need at a size in pixels.
struct PictureWish {
    std::string picture;
    QSize pixels;
    /// For a node that is yet to show: decoded off the frame, which does not wait for it.
    bool ahead = false;
    /// The picture's mask, whatever the size, rather than the picture itself.
    bool mask = false;
};

class Pictures {
public:
    /// Decoded JPEGs are kept apart, up to `decodedBudget` bytes, so that they push out no other bitmap.
    Pictures(std::filesystem::path resources, bool highResolution, BitmapCache& cache,
             std::size_t decodedBudget = 0);
    ~Pictures();

    bool exists(const std::string& picture) { return !find(picture).path.isEmpty(); }
    /// Tells one state of a file given by its full path from another, so that a file written anew is read
    /// anew; empty for a picture that ships with the game, which never changes.
    static std::string revision(const std::string& picture);
    Size size(const std::string& picture);

    /// Each gives a null image when the picture is missing or damaged.
    QImage decoded(const std::string& picture);
    QImage scaled(const std::string& picture, QSize pixels);
    /// The picture's brightness as opacity.
    QImage mask(const std::string& picture);
    bool hasMask(const std::string& picture) const;

    /// Decodes and scales the wished pictures side by side, for `scaled` to hand out during this frame, and
    /// makes the wished masks, for `mask` to hand out from then on.
    /// Those wished ahead are left to decode on their own, for `scaled` to hand out when they show.
    void prepare(const std::vector<PictureWish>& wishes);
    /// Forgets what was prepared for this frame and not asked for.
    void dropPrepared() { prepared_.clear(); }
    /// Forgets too what was wished ahead, and the JPEGs kept decoded.
    void dropAhead();

private:
    struct File {
        QString path;
        int density = 1;
    };

    /// A single-density file where there is one, since a double one decodes four times slower.
    struct Single {
        QString path;
        QSize pixels;
    };

    /// Where a file decoded for a size is kept, and how many times smaller than the file it is decoded. A
    /// JPEG is decoded only as large as it is needed, but then kept too: copies that grow or shrink a little
    /// need it again.
    struct Decoding {
        std::string file;
        /// Empty for a JPEG whose size is not known yet.
        std::string key;
        int divisor = 1;
        /// Of a JPEG, once known.
        QSize whole;
    };

    struct Job;
    using Key = std::tuple<std::string, int, int>;

    File find(const std::string& picture);
    /// Waits for a picture wished ahead, if it was.
    std::optional<QImage> claimAhead(const Key& key);
    /// The file of least density that need not be enlarged to `pixels`, else the densest one.
    File findFor(const std::string& picture, QSize pixels);
    /// `revision` tells apart the versions of a file that is given by its path and may be rewritten.
    QImage decodedFile(const QString& path, const std::string& revision);
    Decoding decodingOf(const QString& path, const std::string& revision, QSize pixels) const;
    /// Safe on any thread.
    static QImage decode(const QString& path, QSize pixels, Decoding& decoding);
    void keep(const Decoding& decoding, const QImage& whole);
    BitmapCache& cacheFor(const Decoding& decoding);

    std::filesystem::path resources_;
    bool highResolution_;
    BitmapCache& cache_;
    BitmapCache decodedJpegs_;
    std::map<std::string, File> shipped_;
    std::map<std::string, Single> singles_;
    std::map<std::string, Size> sizes_;
    std::map<std::string, QSize> jpegSizes_;
    std::map<Key, QImage> prepared_;
    std::map<Key, std::shared_ptr<Job>> ahead_;
    /// Not the global pool, which QPainter itself waits for.
    QThreadPool nowPool_, aheadPool_;
};

} // namespace quimbrell
