/*
 * Turns stamp designs into jobs of the plan, each of which writes a small and a large JPEG. The
 * constructor loads the library of pictures and takes a fingerprint of everything that the stamps
 * share; add() combines it with the bytes of one design, so a change to either gives the job a new
 * fingerprint. The painting itself waits in a function that the job carries, while credits are
 * entered at once.
 */
#include "content/catalogue/stamps/stamp_jobs.h"

#include "content/generator/files.h"
#include "content/painting/canvas.h"

#include <QDataStream>

namespace quimbrell::content {
namespace {

constexpr qreal kGrain = 0.035;
constexpr int kSmallQuality = 88;
constexpr int kLargeQuality = 84;

Style* styleNamed(const QString& name) {
    static const QHash<QString, Style*> styles{
        {"airmail", paintAirmail}, {"cameo", paintCameo},       {"deco", paintDeco},
        {"gallery", paintGallery}, {"intaglio", paintIntaglio}, {"mosaic", paintMosaic},
        {"night", paintNight},     {"photo", paintPhoto},       {"plate", paintPlate}};
    // Checked while the plan is made, so a misspelt style fails before its job is queued.
    if (!styles.contains(name))
        throw Error("unknown stamp style " + name);
    return styles[name];
}

/// The bindings stop compiling when a field is added, so that none can be left out of the fingerprint.
QByteArray bytesOf(const Design& design) {
    const auto& [style, portrait, palette, sky, scenery, picture, caption, note, value, seed] = design;
    const auto& [ink, tone, light, accent] = palette;
    const auto& [kind, name, focus, zoom, figure, listedAs, piece] = picture;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The order and choice of fields decide the bytes, so changing them changes the fingerprint of
    // every stamp.
    stream << style << portrait << sky << scenery << caption << note << value << seed << ink << tone << light
           << accent << kind << name << focus << zoom << figure << piece;
    return bytes;
}

Credit creditOf(const Picture& picture, const Library& library) {
    switch (picture.kind) {
    case Picture::Kind::Silhouette:
        return Sources::silhouetteCredit();
    case Picture::Kind::Coloured:
        return Sources::colouredCredit();
    case Picture::Kind::Constellation:
        return StarAtlas::credit();
    default:
        return library.photos.credit(picture);
    }
}

} // namespace

// The fingerprint reads the digest of the library's photographs, so library_ has to be initialised
// before code_.
StampJobs::StampJobs(Plan& plan)
    : plan_(plan), library_(std::make_shared<Library>(plan.sources, PhotoArchive(), StarAtlas(plan.sources))),
      code_(fingerprint(
          {plan.sources.paintingFingerprint({"catalogue/stamps"}), library_->photos.digest(),
           QByteArray::number(kNumberCornerWidth) + " " + QByteArray::number(kNumberCornerHeight)})) {
    plan.credits.add(Sources::silhouetteCredit(),
                     "the scenery, ornaments and constellation figures of stamps");
}

void StampJobs::add(const QString& stem, const Design& design) {
    Style* const paint = styleNamed(design.style);
    plan_.jobs.push_back(
        {{"images/stamps/" + stem + "_small.jpg", "static/quimbrell/stamps/" + stem + ".jpg"},
         fingerprint({code_, bytesOf(design)}),
         [paint, design, library = library_](const QStringList& paths) {
             Canvas canvas(design.bounds().size(), kPixelsPerUnit);
             canvas.painter().fillRect(design.bounds(), kPaper);
             paint(canvas.painter(), design, *library);
             QImage large = canvas.finish();
             // Added before the image is scaled down, so both files come from the same grained
             // picture; the design's seed is passed for the grain as well.
             addGrain(large, kGrain, design.seed);
             writeImage(paths[0],
                        large.scaled(design.bounds().size().toSize(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation),
                        kSmallQuality);
             writeImage(paths[1], large, kLargeQuality);
         }});
    plan_.credits.add(creditOf(design.picture, *library_), QString("%1 (%2)").arg(stem, design.caption));
}

} // namespace quimbrell::content
