// quimbrell-gallery: pictures every screen and window in each language and size, with contact sheets.

#include "tools/gallery/scripts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>

#include <iostream>

namespace quimbrell::gallery {
namespace {

constexpr int kSheetColumns = 4;
constexpr int kSheetRows = 2;
constexpr int kThumbnailWidth = 480;
constexpr int kCaptionHeight = 26;
constexpr int kGap = 8;
constexpr int kPngQuality = 80;

struct Thumbnail {
    QString name;
    QImage image;
};

/// Writes "<stem>-1.png", "<stem>-2.png" and so on.
void writeContactSheets(std::span<const Thumbnail> thumbnails, const QString& stem) {
    for (int number = 1; !thumbnails.empty(); ++number) {
        const int count = std::min<int>(kSheetColumns * kSheetRows, std::ssize(thumbnails));
        // The first thumbnail sets the cell for the whole sheet, so the images on one sheet should
        // share a size.
        const QSize cell = thumbnails.front().image.size() + QSize(kGap, kCaptionHeight);
        // A sheet that is not full shrinks: 11 thumbnails make one of 8 in 4 columns and 2 rows,
        // then one of 3 in 3 columns and (3 + 3) / 4 = 1 row.
        QImage sheet(cell.width() * std::min(count, kSheetColumns),
                     cell.height() * ((count + kSheetColumns - 1) / kSheetColumns), QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        painter.setPen(Qt::white);
        for (int i = 0; i < count; ++i) {
            // Cells fill row by row, both counted from 0: i = 5 lands in column 1 of row 1.
            const QPoint corner(i % kSheetColumns * cell.width(), i / kSheetColumns * cell.height());
            painter.drawText(QRect(corner, QSize(cell.width(), kCaptionHeight)), Qt::AlignCenter,
                             thumbnails[i].name);
            painter.drawImage(corner + QPoint(kGap / 2, kCaptionHeight), thumbnails[i].image);
        }
        sheet.save(stem + '-' + QString::number(number) + ".png", "PNG", kPngQuality);
        thumbnails = thumbnails.subspan(count);
    }
}

bool pictureVariant(const Variant& variant, const QDir& output, const std::string& only) {
    const QString folder = QString::fromStdString(variant.name());
    bool sound = output.mkpath(folder) && output.mkpath("sheets");
    std::map<QString, std::vector<Thumbnail>> byArea;
    for (const Script& script : allScripts()) {
        // An empty text is found in every name, so without --only no script is passed over.
        if (script.name.find(only) == std::string::npos)
            continue;
        // The area is the part before the first dash: "shell-menu" gives "shell".
        const QString area = QString::fromStdString(script.name).section('-', 0, 0);
        const Outcome outcome = play(script, variant, [&](const std::string& shot, Stage& stage) {
            const QString name = QString::fromStdString(shot);
            const QImage picture = stage.shot();
            // The operator &= does not short-circuit, so pictures go on being saved after a
            // failure.
            sound &=
                picture.save(output.filePath(folder + '/' + area + '-' + name + ".png"), "PNG", kPngQuality);
            byArea[area].push_back({name, picture.scaledToWidth(kThumbnailWidth, Qt::SmoothTransformation)});
        });
        for (const std::string& fault : outcome.faults)
            std::cerr << concat(variant.name(), " ", script.name, ": ", fault, "\n");
        sound &= outcome.faults.empty();
    }
    // Sheets come last, when the scripts of an area have all added their thumbnails. The first may
    // be "sheets/shell-ru-768x1024-1.png".
    for (const auto& [area, thumbnails] : byArea)
        writeContactSheets(thumbnails, output.filePath("sheets/" + area + '-' + folder));
    // Joined into one string and flushed at once, as several workers may write to the same output.
    std::cout << variant.name() + (sound ? ": done\n" : ": FAILED\n") << std::flush;
    return sound;
}

/// Each variant gets a process of its own, since a game lives on one thread.
bool pictureSideBySide(const std::vector<Variant>& variants, const QString& output, const QString& only) {
    // A QProcess can be neither copied nor moved; a list builds it in place and does not relocate
    // it.
    std::list<QProcess> workers;
    for (const Variant& variant : variants) {
        QProcess& worker = workers.emplace_back();
        worker.setProcessChannelMode(QProcess::ForwardedChannels);
        // The program starts itself with a single --variant, which sends the child down the
        // pictureVariant() branch of main() instead of starting workers again. The workers are all
        // started before the first is awaited, so they run at the same time.
        worker.start(QCoreApplication::applicationFilePath(),
                     {output, "--only", only, "--variant", QString::fromStdString(variant.name())});
    }
    bool sound = true;
    // Each worker is waited for, without a time limit, even after another has failed. The exit
    // status is asked before the code, because the code means nothing after a crash.
    for (QProcess& worker : workers)
        sound &= worker.waitForFinished(-1) && worker.exitStatus() == QProcess::NormalExit &&
                 worker.exitCode() == 0;
    return sound;
}

} // namespace
} // namespace quimbrell::gallery

int main(int argc, char** argv) {
    using namespace quimbrell::gallery;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keeps local times in the pictures independent of the machine's time zone. The workers
    // inherit both variables.
    qputenv("TZ", "UTC");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Pictures every screen and window. Fails on a missing picture or text, and on "
        "a text that does not fit.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "Where the pictures go.");
    parser.addOptions(
        {{"only", "Play only the scripts whose name contains this.", "TEXT"},
         {"variant", "Only this language and size, such as ru-768x1024; may be repeated.", "NAME"}});
    parser.process(application);

    std::vector<Variant> variants = allVariants();
    std::erase_if(variants, [&](const Variant& variant) {
        return parser.isSet("variant") &&
               !parser.values("variant").contains(QString::fromStdString(variant.name()));
    });
    // A --variant that matches nothing leaves the list empty and ends here too. showHelp() exits
    // the program and does not return.
    if (parser.positionalArguments().size() != 1 || variants.empty())
        parser.showHelp(EXIT_FAILURE);

    const QString output = parser.positionalArguments().front();
    const bool sound = variants.size() == 1
                           ? pictureVariant(variants.front(), output, parser.value("only").toStdString())
                           : pictureSideBySide(variants, output, parser.value("only"));
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
