/*
 * Reads photographs and jigsaw boards from resource bundles, cuts them to the size a stamp needs
 * and finds their credits. The constructor must succeed first, because it registers the bundles
 * under whose paths the other methods read. A picture's name holds the activity before its first
 * slash and the file or board after it. whole loads or assembles the picture, cropped works on the
 * result of whole, and credit searches the README files near the same source file. Failures are
 * thrown as Error.
 */
#include "content/catalogue/stamps/photo_archive.h"

#include "content/generator/files.h"
#include "content/generator/job.h"
#include "content/generator/sources.h"

#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>

#include <algorithm>

namespace quimbrell::content {
namespace {

constexpr auto kPackage = "gcompris-qt-data";
constexpr auto kActivities = {
    "details",   "erase",       "explore_farm_animals", "explore_monuments", "explore_world_animals",
    "paintings", "solar_system"};
/// The area in whose shares a board without a background places its pieces.
constexpr QSize kJigsawSize(708, 519);

QString folderOf(const Picture& picture) {
    return QString(":/gcompris/src/activities/%1/resource/").arg(picture.name.section('/', 0, 0));
}

QString photoFile(const Picture& picture) {
    return Sources::debianFile(kPackage, folderOf(picture) + picture.name.section('/', 1) + ".webp");
}

// Transparency is kept, and the premultiplied format is the one QPainter composes fastest.
QImage load(const QString& path) {
    const QImage image(path);
    if (image.isNull())
        throw Error("cannot decode " + path);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct Piece {
    QString file;
    /// In shares of the board; a background has none.
    std::optional<QPointF> centre;
};

std::vector<Piece> piecesOf(const Picture& board) {
    const QString layout = QString::fromUtf8(readFile(Sources::debianFile(
        kPackage, folderOf(board) + QString("board/board%1_0.qml").arg(board.name.section('/', 1)))));
    std::vector<Piece> pieces;
    // Cutting at opening braces leaves the fields of one object in one entry, as long as no other
    // brace comes between them. The layout is thus searched as text and not parsed as QML.
    for (const QString& entry : layout.split('{')) {
        const auto field = [&](const QString& name) {
            return QRegularExpression(QString(R"re("%1"\s*:\s*"?([^",\s]+))re").arg(name))
                .match(entry)
                .captured(1);
        };
        // field returns an empty string when a name is missing, so the text before the first
        // object is skipped here as well.
        if (!field("pixmapfile").endsWith(".webp"))
            continue;
        pieces.push_back({folderOf(board) + field("pixmapfile")});
        if (!field("x").isEmpty())
            pieces.back().centre = QPointF(field("x").toDouble(), field("y").toDouble());
    }
    // assemble and credit read the first piece without a check and rely on this.
    if (pieces.empty())
        throw Error("the board " + board.name + " has no pieces");
    return pieces;
}

QImage assemble(const std::vector<Piece>& pieces) {
    // Just the first piece can set the board's size as a background. The loop below draws it again
    // at the default centre of one half, which fills the board exactly.
    const QImage background = pieces[0].centre ? QImage() : load(pieces[0].file);
    const QSize size = background.isNull() ? kJigsawSize : background.size();
    QImage joined(size, QImage::Format_ARGB32_Premultiplied);
    joined.fill(Qt::transparent);
    QPainter painter(&joined);
    QRect covered;
    for (const Piece& piece : pieces) {
        const QImage image = load(piece.file);
        const QPointF centre = piece.centre.value_or(QPointF(0.5, 0.5));
        // The layout gives middles, while drawing needs corners: on a board 708 wide, a piece 200
        // wide centred at 0.25 starts at 177 - 100 = 77.
        const QPoint corner(qRound(centre.x() * size.width() - image.width() / 2.0),
                            qRound(centre.y() * size.height() - image.height() / 2.0));
        painter.drawImage(corner, image);
        covered |= QRect(corner, image.size());
    }
    // The seams between the pieces are filled with shifted copies from beneath.
    const QImage seamed = joined.copy();
    // From here on, drawing goes beneath what is there, so the copies show just through
    // transparent places. The nearest shifts come first and therefore win. Copies from both sides
    // close a straight gap of up to 10 pixels.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    for (int reach = 1; reach <= 5; ++reach) {
        for (const QPoint direction : {QPoint(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}})
            painter.drawImage(direction * reach, seamed);
    }
    painter.end();
    // Trimming 3 pixels from each side removes uneven outer edges; the intersection leaves out
    // pieces that overhang the board.
    return joined.copy((covered & joined.rect()).adjusted(3, 3, -3, -3));
}

/// The paragraph that lists the file, in the README of its folder or of the one above.
QString noticeOf(const QString& file, const QString& listedAs) {
    const QFileInfo info(file);
    // The space or slash before the name keeps a file from matching the end of a longer name:
    // owl.webp is not found in barn_owl.webp.
    const QRegularExpression listing(
        QString(R"([\s/]%1\.webp)").arg(listedAs.isEmpty() ? info.completeBaseName() : listedAs));
    for (const QString& readme : {info.path() + "/README", QFileInfo(info.path()).path() + "/README"}) {
        if (!QFileInfo::exists(readme))
            continue;
        for (const QString& paragraph :
             QString::fromUtf8(readFile(readme)).split(QRegularExpression(R"(\n\s*\n)"))) {
            if (paragraph.contains(listing))
                return paragraph;
        }
    }
    throw Error("no README tells the licence of " + file);
}

} // namespace

PhotoArchive::PhotoArchive() {
    if (!QImageReader::supportedImageFormats().contains("webp"))
        throw Error("WebP pictures cannot be read: install the Debian package qt6-image-formats-plugins");
    for (const char* activity : kActivities) {
        const QString path =
            Sources::debianFile(kPackage, QString("/usr/share/gcompris-qt/rcc/%1.rcc").arg(activity));
        if (!QResource::registerResource(path))
            throw Error("cannot open " + path);
        // The digest is chained through the bundles, so it depends on the content of each and on
        // their order in kActivities.
        digest_ = fingerprint({digest_, readFile(path)});
    }
}

QImage PhotoArchive::whole(const Picture& picture) const {
    return picture.kind == Picture::Kind::Board ? assemble(piecesOf(picture)) : load(photoFile(picture));
}

QImage PhotoArchive::cropped(const Picture& picture, QSize size) const {
    const QImage image = whole(picture);
    // This is the largest part with the target's proportions, divided by the zoom; a zoom below 1
    // counts as 1. For a picture of 2000 by 1000 and a target of 1210 by 786 it is 1539 by 1000,
    // and at zoom 2 it is 770 by 500.
    const QSize part = size.scaled(image.size(), Qt::KeepAspectRatio) / std::max(picture.zoom, 1.0);
    const auto start = [](qreal focus, int length, int kept) {
        // The clamp keeps the part inside the picture: with 770 of 2000 kept, a focus of 0.9 asks
        // for 1415 and gets 1230.
        return std::clamp(qRound(focus * length - kept / 2.0), 0, length - kept);
    };
    const QPoint corner(start(picture.focus.x(), image.width(), part.width()),
                        start(picture.focus.y(), image.height(), part.height()));
    // The proportions already agree except for rounding. Ignoring them here guarantees exactly the
    // requested size.
    return image.copy({corner, part}).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Credit PhotoArchive::credit(const Picture& picture) const {
    const QString file =
        picture.kind == Picture::Kind::Board ? piecesOf(picture)[0].file : photoFile(picture);
    const QString notice = noticeOf(file, picture.listedAs);
    const auto field = [&](const QString& name) {
        // A field runs on over indented lines.
        return QRegularExpression(name + R"(:(.*(\n[ \t]+.*)*))").match(notice).captured(1).simplified();
    };
    QStringList parts{field("Copyright"), field("Source"), field("Comment")};
    // Missing fields are dropped, so that no stray semicolons appear between the rest.
    parts.removeAll(QString());
    return {QString("© %1 (Debian %2)").arg(parts.join("; "), kPackage), field("License")};
}

} // namespace quimbrell::content
