/*
 * Turns the list of interface pictures into jobs of the generator's plan and writes an index of
 * them. Each picture's format and size decide which files it ships as; a job then paints it once
 * at double size and derives all of those files from that painting. The order of the file names is
 * the contract between the two halves: `outputs` lists them and `paint` picks them by position.
 * Fingerprints combine the shared painting code with the picture's own source file.
 */
#include "content/interface/interface_jobs.h"

#include "content/generator/files.h"
#include "content/interface/pictures.h"
#include "engine/paint/pixel_file.h"

#include <QFileInfo>

#include <map>

namespace quimbrell::content {
namespace {

using art::Format;
using art::Picture;

constexpr int kJpegQuality = 90;
/// A PNG of this many pixels or more also ships as a pixel file, which the game decodes far faster.
constexpr double kQuickArea = 1 << 17;

art::Pictures allPictures() {
    using namespace art;
    Pictures pictures;
    for (const auto add :
         {addCommonPictures, addSplashPictures, addMenuPictures, addStampFramePictures, addSheetPictures,
          addCollectionPictures, addPacketPictures, addShopPictures, addAuctionPictures, addCommunityPictures,
          addExhibitionPictures, addLotteryPictures, addGamePictures, addBannerPictures})
        add(pictures);
    return pictures;
}

bool isMask(const Picture& picture) {
    return picture.format == Format::Mask || picture.format == Format::JpegMask;
}

QString extension(const Picture& picture) {
    return picture.format == Format::Jpeg || picture.format == Format::JpegMask ? ".jpg" : ".png";
}

/// The single-size file, then the double-size one, then the pixel files of those that are large.
QStringList outputs(const Picture& picture) {
    // A large picture is judged at each scale by itself. At 240x254 the single size has 60960
    // pixels and gets no pixel file, but the double size has 243840, above the limit of 131072,
    // and does. Masks have no double size, and formats other than PNG have no pixel files.
    QStringList files{picture.stem + extension(picture)};
    if (!isMask(picture))
        files << picture.stem + "@2x" + extension(picture);
    if (picture.format == Format::Png) {
        const double area = picture.size.width() * picture.size.height();
        for (const auto& [scale, suffix] : {std::pair(1, ""), std::pair(2, "@2x")})
            if (area * scale * scale >= kQuickArea)
                files << picture.stem + suffix + kPixelFileSuffix;
    }
    return files;
}

void paint(const Picture& picture, const Sources& sources, const QStringList& paths) {
    art::Easel easel(picture.size, 2, [&sources](const QString& name) { return sources.silhouette(name); });
    // The formats other than PNG need an opaque ground, laid before the picture: black under a
    // mask, white under a JPEG.
    if (picture.format != Format::Png)
        easel.fill(easel.all(), isMask(picture) ? 0 : art::kWhite);
    picture.paint(easel);

    const QImage twice = easel.finish();
    // The single size is scaled down from the double one, so both show the same painting.
    const QImage once = twice.scaled(picture.size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (isMask(picture)) {
        writeImage(paths[0], once.convertToFormat(QImage::Format_Grayscale8), kJpegQuality);
    } else {
        writeImage(paths[0], once, kJpegQuality);
        writeImage(paths[1], twice, kJpegQuality);
    }
    // Skips the one or two images written above. What is left are pixel files, so for masks and
    // JPEGs the loop has nothing to do.
    for (const QString& path : paths.sliced(isMask(picture) ? 1 : 2))
        writePixelsOfPng(path);
}

QString indexLine(const Picture& picture, const QString& file) {
    return QString("%1 %2 %3 %4 %5%6\n")
        .arg(picture.stem.leftJustified(38), extension(picture),
             QString("%1x%2").arg(picture.size.width()).arg(picture.size.height()).leftJustified(10),
             file.leftJustified(17), isMask(picture) ? "mask: " : "", picture.note);
}

} // namespace

void addInterfaceJobs(Plan& plan) {
    const Sources& sources = plan.sources;
    const QByteArray kit = sources.paintingFingerprint(
        {"interface/kit", "interface/interface_jobs.cpp", "../src/engine/paint/pixel_file.cpp"});
    std::map<QString, QByteArray> fingerprints;
    QString index = "# stem, format, size in content units, its source in content/interface/, what it is\n";

    const art::Pictures pictures = allPictures();
    for (const Picture& picture : pictures.all()) {
        const QString file = QFileInfo(picture.file).fileName();
        // Pictures from the same source file share a fingerprint, so it is worked out once per
        // file.
        if (!fingerprints.contains(file))
            fingerprints[file] = fingerprint({kit, sources.ownFingerprint({"interface/" + file})});
        // The job holds its own copy of the picture, because `pictures` ends with this function.
        // `sources` is held by reference and belongs to the plan, which must therefore outlive its
        // jobs and stay where it is.
        plan.jobs.push_back(
            {outputs(picture), fingerprints[file],
             [picture, &sources](const QStringList& paths) { paint(picture, sources, paths); }});
        index += indexLine(picture, file);
    }
    plan.addFile("images/index.txt", index.toUtf8());
    plan.credits.add(Sources::silhouetteCredit(), "interface icons");
}

} // namespace quimbrell::content
