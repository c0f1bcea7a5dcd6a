/*
 * Finds and reads the input of the jobs, and computes the digests that tell when a picture is out
 * of date. The constructor parses both icon sets, registers the fonts and digests what all
 * pictures share; after that the const methods only read this state. Silhouettes are drawn onto a
 * recording paint device to get their outline, while coloured pictures are handed out as SVG text.
 */
#include "content/generator/sources.h"

#include "content/generator/files.h"
#include "content/generator/job.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QPaintEngine>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace quimbrell::content {
namespace {

constexpr auto kSilhouettePackage = "@iconify-json/game-icons";
constexpr auto kColouredPackage = "@iconify-json/noto";
constexpr int kSilhouetteSize = 512;
constexpr int kColouredSize = 128;

QByteArray iconSvg(const QJsonObject& icons, const QString& package, const QString& name, int size) {
    const QString body = icons[name]["body"].toString();
    // A name that is not in the set yields an empty string here, not a failure, so it has to be
    // checked.
    if (body.isEmpty())
        throw Error(QString("the npm package %1 has no picture \"%2\"").arg(package, name));
    // One arg() call fills in both values and does not search the inserted text for markers, so a
    // percent sign in the body stays as it is.
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %1 %1">%2</svg>)")
        .arg(QString::number(size), body)
        .toUtf8();
}

/// A paint device that keeps the outlines drawn on it: Qt offers its SVG path reader in no other way.
class OutlineRecorder : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QPainterPath& outline() const { return engine_.outline; }

private:
    struct Engine : QPaintEngine {
        // Claims every feature, so that QPainter passes the shapes on as they are and does not
        // emulate what an engine lacks.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The painter holds the transforms of the SVG's nested groups, so each path is mapped
        // before it joins the outline. Colours and pens are dropped, and the fill rule of the last
        // path applies to the whole outline.
        void drawPath(const QPainterPath& path) override {
            outline.setFillRule(path.fillRule());
            outline.addPath(painter()->transform().map(path));
        }
        QPainterPath outline;
    };

    // Width and height are both 512, matching the square that silhouette() renders into, and the
    // pixel ratio is 1, so outlines are recorded without further scaling.
    int metric(PaintDeviceMetric metric) const override {
        if (metric == PdmDevicePixelRatioScaled)
            return static_cast<int>(devicePixelRatioFScale());
        return metric == PdmDevicePixelRatio ? 1 : kSilhouetteSize;
    }

    // Mutable because paintEngine() is const but must return a pointer through which QPainter
    // changes the engine.
    mutable Engine engine_;
};

} // namespace

Sources::Sources(const QString& contentDir, const QString& npmDir)
    : content_(QDir(contentDir).absolutePath()), npm_(npmDir) {
    const auto icons = [this](const QString& package) {
        return QJsonDocument::fromJson(readFile(npmFile(package, "icons.json")))["icons"].toObject();
    };
    silhouettes_ = icons(kSilhouettePackage);
    coloured_ = icons(kColouredPackage);

    // The base of all painting fingerprints. Each font is then chained onto it, so a change to a
    // helper, the package lock or a typeface makes every picture that uses it due again.
    paintingFingerprint_ = ownFingerprint({"painting", "package-lock.json"});
    for (const QString& path : fontFiles()) {
        if (QFontDatabase::addApplicationFont(path) < 0)
            throw Error("cannot load the font " + path);
        paintingFingerprint_ = fingerprint({paintingFingerprint_, readFile(path)});
    }
}

QString Sources::ownFile(const QString& path) const {
    return content_.filePath(path);
}

// Chains one digest through all the files. The name goes in beside the content, so renaming a file
// changes the result even if its bytes stay the same.
QByteArray Sources::ownFingerprint(const QStringList& paths) const {
    QStringList files;
    for (const QString& path : paths) {
        // A path that does not exist also counts as a file here, so readFile() raises an Error for
        // it below and it is not silently left out.
        if (!QFileInfo(ownFile(path)).isDir())
            files << path;
        for (QDirIterator entry(ownFile(path), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
            files << content_.relativeFilePath(entry.next());
    }
    // A folder is listed in no fixed order; without sorting, the same files could give different
    // digests on two machines.
    files.sort();
    QByteArray digest;
    for (const QString& file : files)
        digest = fingerprint({digest, file.toUtf8(), readFile(ownFile(file))});
    return digest;
}

// The shared part was computed once in the constructor, so each call reads only the files it is
// given.
QByteArray Sources::paintingFingerprint(const QStringList& paths) const {
    return fingerprint({paintingFingerprint_, ownFingerprint(paths)});
}

QString Sources::debianFile(const QString& package, const QString& path) {
    if (!QFileInfo::exists(path))
        throw Error(QString("%1 is missing: install the Debian package %2").arg(path, package));
    return path;
}

QString Sources::debianProgram(const QString& package, const QString& name) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        throw Error(QString("the program %1 is missing: install the Debian package %2").arg(name, package));
    return path;
}

QString Sources::npmFile(const QString& package, const QString& path) const {
    const QString full = npm_.filePath("node_modules/" + package + '/' + path);
    if (!QFileInfo::exists(full))
        throw Error(QString("%1 is missing: install the npm package %2").arg(full, package));
    return full;
}

// The order matters to the chained digest in the constructor: rearranging the names would make all
// painting fingerprints change.
QStringList Sources::fontFiles() {
    QStringList paths;
    // PT Serif regular, bold and bold italic; PT Sans regular and bold; PT Sans Narrow bold.
    for (const char* name : {"PTF55F", "PTF75F", "PTF76F", "PTS55F", "PTS75F", "PTN77F"})
        paths << debianFile("fonts-paratype", QString("/usr/share/fonts/truetype/paratype/%1.ttf").arg(name));
    return paths;
}

QPainterPath Sources::silhouette(const QString& name) const {
    QSvgRenderer svg(iconSvg(silhouettes_, kSilhouettePackage, name, kSilhouetteSize));
    OutlineRecorder recorder;
    // Declared after the recorder, so that it is destroyed first, while its paint device still
    // exists.
    QPainter painter(&recorder);
    // The target is as large as the SVG's view box, so one unit of the picture stays one unit of
    // the outline.
    svg.render(&painter, QRectF(0, 0, kSilhouetteSize, kSilhouetteSize));
    return recorder.outline();
}

Credit Sources::silhouetteCredit() {
    return {"Silhouettes by Lorc, Delapouite and the other authors of game-icons.net "
            "(npm @iconify-json/game-icons)",
            "CC BY 3.0"};
}

QByteArray Sources::colouredSvg(const QString& name) const {
    return iconSvg(coloured_, kColouredPackage, name, kColouredSize);
}

Credit Sources::colouredCredit() {
    return {"Noto Emoji by Google (npm @iconify-json/noto)", "Apache-2.0"};
}

} // namespace quimbrell::content
