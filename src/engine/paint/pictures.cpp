/*
 * Turns a picture's name or full path into pixels of the size asked for. `scaled` takes the first
 * source that has them: images prepared for this frame, a job wished ahead, a bitmap kept whole in
 * one of two caches, and last the file itself. `prepare` fills the first two by running jobs on
 * two thread pools. A job works on its own fields only, and the calling thread waits on the job's
 * semaphore before it moves the outcome into the maps and caches. Those maps have no lock here, so
 * calls are expected from one thread.
 */
#include "engine/paint/pictures.h"

#include "engine/paint/pixel_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSemaphore>

#include <array>
#include <cstring>
#include <set>

namespace quimbrell {
namespace {

/// A frame waits for what it needs now, and nothing else is painted meanwhile.
constexpr int kMostDecodersNow = 8;
/// What is wished ahead is decoded while frames are painted in bands, which need the other cores.
constexpr int kMostDecodersAhead = 4;

// Goes by the format, not the pixels: an image that could hold alpha but is opaque throughout
// still becomes premultiplied.
QImage paintable(QImage image) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

/// Qt would take "@2x" in a file name as a reason to paint the picture at half size.
QImage read(QImageReader& reader) {
    QImage image = reader.read();
    image.setDevicePixelRatio(1);
    return paintable(std::move(image));
}

bool isPixelFile(const QString& path) {
    return path.endsWith(kPixelFileSuffix);
}

QImage readFile(const QString& path) {
    if (isPixelFile(path)) {
        // A damaged one still has its PNG beside it.
        QImage image = readPixelFile(path);
        // The inner call cannot recurse again, since its path ends in ".png": "map.pixels" is
        // retried as "map.png".
        return image.isNull() ? readFile(path.chopped(std::strlen(kPixelFileSuffix)) + ".png") : image;
    }
    QImageReader reader(path);
    return read(reader);
}

QSize sizeOfFile(const QString& path) {
    return isPixelFile(path) ? pixelFileSize(path) : QImageReader(path).size();
}

/// The forms in which a picture may ship, the quickest to decode first.
constexpr std::array kExtensions{kPixelFileSuffix, ".png", ".jpg"};

// Goes by the name alone, and by its case: a full path ending in ".JPG" or ".jpeg" is decoded
// whole and kept in the shared cache.
bool isJpeg(const QString& path) {
    return path.endsWith(".jpg");
}

/// A JPEG decodes much faster at a half, a quarter or an eighth of its size.
int jpegDivisor(QSize whole, QSize pixels) {
    int divisor = 1;
    // Doubles only while the decoded image still covers `pixels` on both sides, so that it is
    // never enlarged afterwards. For a file of 4000x3000 wanted at 900x700, 2 and 4 pass, but 8
    // would need a width of 7200; the result is 4, which decodes to 1000x750.
    while (divisor < 8 && whole.width() >= 2 * divisor * pixels.width() &&
           whole.height() >= 2 * divisor * pixels.height())
        divisor *= 2;
    return divisor;
}

// The divisor belongs to the key, so that one file can be kept at several sizes, as "jpeg
// /art/sky.jpg /2" and "jpeg /art/sky.jpg /4". `cacheFor` relies on the first word.
std::string jpegKey(const std::string& file, int divisor) {
    return "jpeg " + file + " /" + std::to_string(divisor);
}

std::tuple<std::string, int, int> wishKey(const std::string& picture, QSize pixels) {
    return {picture, pixels.width(), pixels.height()};
}

std::string maskKey(const std::string& picture) {
    return "mask " + picture;
}

QImage maskOf(const QImage& picture) {
    // The picture's own alpha is dropped first, so that brightness alone counts. The gray bytes
    // are then relabelled as alpha, which works because both formats have eight bits a pixel:
    // white becomes opaque and black fully transparent.
    QImage opacity = picture.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8);
    opacity.reinterpretAsFormat(QImage::Format_Alpha8);
    return opacity.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage resampled(const QImage& image, QSize pixels) {
    if (image.isNull() || image.size() == pixels)
        return image;
    return paintable(image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Pictures::Pictures(std::filesystem::path resources, bool highResolution, BitmapCache& cache,
                   std::size_t decodedBudget)
    : resources_(std::move(resources)), highResolution_(highResolution), cache_(cache),
      decodedJpegs_(decodedBudget) {
    // With a pool of its own, a job that the frame waits for never queues behind those wished
    // ahead.
    nowPool_.setMaxThreadCount(kMostDecodersNow);
    aheadPool_.setMaxThreadCount(kMostDecodersAhead);
}

Pictures::File Pictures::find(const std::string& picture) {
    // A full path is looked up on each call, as its file may come or go, and counts as density 1.
    // For shipped pictures only a find is remembered, not a miss.
    if (picture.starts_with('/')) {
        const QString path = QString::fromStdString(picture);
        return QFileInfo(path).isFile() ? File{path} : File{};
    }
    if (const auto known = shipped_.find(picture); known != shipped_.end())
        return known->second;

    const QString stem = QString::fromStdString(resources_ / picture);
    // Density outranks the extension: on a high resolution screen "@2x.jpg" is taken before a
    // plain ".pixels".
    for (int density = highResolution_ ? 2 : 1; density >= 1; --density)
        for (const char* extension : kExtensions)
            if (const QString path = stem + (density == 2 ? "@2x" : "") + extension; QFileInfo::exists(path))
                return shipped_[picture] = {path, density};
    return {};
}

std::string Pictures::revision(const std::string& picture) {
    std::error_code failed;
    const std::filesystem::path file(picture);
    if (!picture.starts_with('/') || !std::filesystem::is_regular_file(file, failed))
        return {};
    // The overloads with an error code do not throw, so a file that vanishes after the check above
    // still yields some text. The leading space parts it from the path it is appended to.
    return ' ' + std::to_string(std::filesystem::last_write_time(file, failed).time_since_epoch().count()) +
           ' ' + std::to_string(std::filesystem::file_size(file, failed));
}

Pictures::File Pictures::findFor(const std::string& picture, QSize pixels) {
    const File densest = find(picture);
    // This also returns a missing picture, whose empty `File` has density 1.
    if (densest.density == 1)
        return densest;
    auto known = singles_.find(picture);
    if (known == singles_.end()) {
        Single single;
        const QString stem = QString::fromStdString(resources_ / picture);
        for (const char* extension : kExtensions)
            if (const QString path = stem + extension; QFileInfo::exists(path)) {
                single = {path, sizeOfFile(path)};
                break;
            }
        // Remembered even when no file was found, with an empty path, so that the disk is searched
        // once for each picture.
        known = singles_.emplace(picture, single).first;
    }
    const Single& single = known->second;
    // Both sides must suffice: a single file of 120x90 serves 100x80, but 130x80 goes to the
    // densest. An unreadable size is negative and so never suffices.
    const bool enough = single.pixels.width() >= pixels.width() && single.pixels.height() >= pixels.height();
    return !single.path.isEmpty() && enough ? File{single.path} : densest;
}

Size Pictures::size(const std::string& picture) {
    const auto key = picture + revision(picture);
    if (const auto known = sizes_.find(key); known != sizes_.end())
        return known->second;
    const File file = find(picture);
    const QSize pixels = file.path.isEmpty() ? QSize() : sizeOfFile(file.path);
    if (!pixels.isValid())
        return {};
    // In units of density 1: a double file of 200x100 pixels gives 100x50. A failure is not
    // stored, so the next call tries again.
    return sizes_[key] = Size(pixels.width(), pixels.height()) * (1.0 / file.density);
}

QImage Pictures::decoded(const std::string& picture) {
    return decodedFile(find(picture).path, revision(picture));
}

QImage Pictures::decodedFile(const QString& path, const std::string& revision) {
    return cache_.obtain("file " + path.toStdString() + revision, [&] { return readFile(path); });
}

/// Decodes the file for `pixels`, and works out the decoding of a JPEG whose size was not known.
QImage Pictures::decode(const QString& path, QSize pixels, Decoding& decoding) {
    if (!isJpeg(path))
        return readFile(path);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    decoding.whole = reader.size();
    // A key that is already set keeps its divisor, so that the key always names the size really
    // decoded. Otherwise both are worked out here, often on a pool's thread, and `keep` records
    // them later.
    if (decoding.key.empty()) {
        decoding.divisor = jpegDivisor(decoding.whole, pixels);
        decoding.key = jpegKey(decoding.file, decoding.divisor);
    }
    if (decoding.divisor > 1)
        reader.setScaledSize(
            {decoding.whole.width() / decoding.divisor, decoding.whole.height() / decoding.divisor});
    return read(reader);
}

Pictures::Decoding Pictures::decodingOf(const QString& path, const std::string& revision,
                                        QSize pixels) const {
    // The "file " key is the same one that `decodedFile` uses, so a picture that is not a JPEG is
    // shared between `decoded` and `scaled`.
    const std::string file = path.toStdString() + revision;
    if (!isJpeg(path))
        return {file, "file " + file};
    // A JPEG seen for the first time is measured where it is decoded, off the loop when it can be.
    const auto known = jpegSizes_.find(file);
    if (known == jpegSizes_.end())
        return {file};
    const int divisor = jpegDivisor(known->second, pixels);
    return {file, jpegKey(file, divisor), divisor, known->second};
}

void Pictures::keep(const Decoding& decoding, const QImage& whole) {
    // A failed decoding is not kept, so the file is read again at the next request.
    if (whole.isNull())
        return;
    if (decoding.whole.isValid())
        jpegSizes_.emplace(decoding.file, decoding.whole);
    cacheFor(decoding).obtain(decoding.key, [&] { return whole; });
}

BitmapCache& Pictures::cacheFor(const Decoding& decoding) {
    return decoding.key.starts_with("jpeg ") ? decodedJpegs_ : cache_;
}

QImage Pictures::scaled(const std::string& picture, QSize pixels) {
    // A prepared image is handed out once and its entry erased; a second request for the same size
    // falls back on the kept bitmap.
    if (const auto ready = prepared_.find(wishKey(picture, pixels)); ready != prepared_.end()) {
        QImage image = std::move(ready->second);
        prepared_.erase(ready);
        return image;
    }
    // A null image means that the job failed, and the file is then tried once more below.
    if (std::optional<QImage> ready = claimAhead(wishKey(picture, pixels)); ready && !ready->isNull())
        return std::move(*ready);
    const QString path = findFor(picture, pixels).path;
    if (path.isEmpty())
        return {};
    Decoding decoding = decodingOf(path, revision(picture), pixels);
    if (QImage kept = decoding.key.empty() ? QImage() : cacheFor(decoding).kept(decoding.key); !kept.isNull())
        return resampled(kept, pixels);
    const QImage whole = decode(path, pixels, decoding);
    keep(decoding, whole);
    return resampled(whole, pixels);
}

// The fields up to `decodes` and `mask` are set before the job starts. Once it runs, the other
// thread may read its results only after acquiring `done`.
struct Pictures::Job {
    std::string picture;
    QSize pixels;
    QString path;
    /// Kept as `scaled` would keep it.
    QImage whole;
    Decoding decoding;
    bool decodes = false;
    /// Makes the mask of the whole file instead.
    bool mask = false;
    QImage result;
    QSemaphore done;

    void run() {
        if (mask) {
            result = maskOf(readFile(path));
            done.release();
            return;
        }
        if (decodes)
            whole = decode(path, pixels, decoding);
        result = resampled(whole, pixels);
        done.release();
    }
};

// `dropAhead` forgets jobs without stopping them, so some may still be queued or running here.
Pictures::~Pictures() {
    nowPool_.waitForDone();
    aheadPool_.waitForDone();
}

std::optional<QImage> Pictures::claimAhead(const Key& key) {
    const auto pending = ahead_.find(key);
    if (pending == ahead_.end())
        return std::nullopt;
    const std::shared_ptr<Job> job = std::move(pending->second);
    ahead_.erase(pending);
    // Blocks until the job has finished, and must come before its fields are read. Keeping the
    // whole image is left to this thread because jobs do not touch the caches.
    job->done.acquire();
    if (job->decodes)
        keep(job->decoding, job->whole);
    return std::move(job->result);
}

void Pictures::dropAhead() {
    // A job still decoding holds its own share, and ends unseen.
    ahead_.clear();
    decodedJpegs_.clear();
}

void Pictures::prepare(const std::vector<PictureWish>& wishes) {
    std::vector<std::shared_ptr<Job>> jobs;
    std::set<Key> seen;
    for (const auto& [picture, pixels, ahead, mask] : wishes) {
        const Key key = mask ? Key{maskKey(picture), 0, 0} : wishKey(picture, pixels);
        // A picture already wished ahead is not started twice, even if the frame needs it now:
        // `scaled` will wait for the running job.
        if (ahead_.contains(key) || !seen.insert(key).second)
            continue;
        auto job = std::make_shared<Job>();
        job->picture = picture;
        job->pixels = pixels;
        if (mask) {
            job->path = find(picture).path;
            job->mask = !job->path.isEmpty() && !hasMask(picture);
            if (job->mask)
                jobs.push_back(std::move(job));
            continue;
        }
        job->path = findFor(picture, pixels).path;
        if (job->path.isEmpty())
            continue;
        job->decoding = decodingOf(job->path, revision(picture), pixels);
        if (!job->decoding.key.empty())
            job->whole = cacheFor(job->decoding).kept(job->decoding.key);
        // With a kept bitmap at hand the job only scales it.
        job->decodes = job->whole.isNull();
        if (ahead) {
            // The lambda copies the pointer before the next line moves it away, so the job lives
            // on if `ahead_` drops it.
            aheadPool_.start([job] { job->run(); });
            ahead_[key] = std::move(job);
        } else {
            jobs.push_back(std::move(job));
        }
    }
    // One picture alone gains nothing from another thread.
    if (jobs.size() < 2)
        return;

    for (const std::shared_ptr<Job>& job : jobs)
        nowPool_.start([job = job.get()] { job->run(); });
    for (const std::shared_ptr<Job>& job : jobs) {
        job->done.acquire();
        if (job->mask) {
            cache_.obtain(maskKey(job->picture), [&] { return job->result; });
            continue;
        }
        if (job->decodes)
            keep(job->decoding, job->whole);
        // `scaled` returns a prepared image without checking it, so a null one is left out and the
        // file gets another try there.
        if (!job->result.isNull())
            prepared_[wishKey(job->picture, job->pixels)] = std::move(job->result);
    }
}

QImage Pictures::mask(const std::string& picture) {
    return cache_.obtain(maskKey(picture), [&] { return maskOf(decoded(picture)); });
}

bool Pictures::hasMask(const std::string& picture) const {
    return cache_.has(maskKey(picture));
}

} // namespace quimbrell
