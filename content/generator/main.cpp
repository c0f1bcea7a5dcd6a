// quimbrell-content: generates the catalogue, pictures, sounds and fonts that ship with the game.

#include "content/catalogue/catalogue_jobs.h"
#include "content/generator/files.h"
#include "content/generator/runner.h"
#include "content/interface/interface_jobs.h"
#include "content/sounds/sound_jobs.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QThread>

#include <cstdio>

namespace quimbrell::content {
namespace {

// The fonts are read while the plan is drawn up, because addFile() takes the bytes themselves and
// derives the fingerprint from them.
void addFontJobs(Plan& plan) {
    for (const QString& path : Sources::fontFiles())
        plan.addFile("fonts/" + QFileInfo(path).fileName(), readFile(path));
    plan.credits.add(
        {"PT Serif and PT Sans by ParaType (Debian fonts-paratype)", "ParaType Free Font License"},
        "fonts/ and the lettering of the pictures");
}

// Draws up the whole plan even when --only is given: runJobs() deletes the recorded files that no
// job claims, so a shortened list would cost the others their files. The filter is applied there
// instead.
void generate(const QCommandLineParser& arguments) {
    const RunOptions options{.output = arguments.value("output"),
                             .only = QRegularExpression(arguments.value("only")),
                             .threads = arguments.value("threads").toInt()};
    if (!options.only.isValid())
        throw Error("--only: " + options.only.errorString());
    // toInt() gives 0 for text that is no number, so this catches "--threads many" as well as 0
    // and negative counts.
    if (options.threads < 1)
        throw Error("--threads must be a number above 0");

    // Declared before the plan, which refers to it. Both last until runJobs() returns, and that
    // waits for its jobs.
    const Sources sources(arguments.value("content"), arguments.value("npm"));
    Plan plan{sources};
    // The music takes longest, so it starts first.
    addSoundJobs(plan);
    addInterfaceJobs(plan);
    addCatalogueJobs(plan);
    addFontJobs(plan);
    // Must follow all the calls that add credits: the text is fixed here, and a later credit would
    // be missing from the file.
    plan.addFile("credits.txt", plan.credits.text().toUtf8());
    runJobs(plan.jobs, options);
}

} // namespace
} // namespace quimbrell::content

int main(int argc, char** argv) {
    // Has to be set before the application object is made, which is when Qt loads its platform
    // plugin. "offscreen" needs no display, so the generator also runs on a build server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Some source photographs carry a broken colour profile, which is of no use to us anyway.
    QLoggingCategory::setFilterRules("qt.gui.icc=false");
    const QGuiApplication application(argc, argv);

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Generates the files that ship with Quimbrell.");
    arguments.addHelpOption();
    arguments.addOptions({
        {"content", "Our own sources.", "DIR", "content"},
        {"npm", "The folder that holds node_modules.", "DIR", "build/npm"},
        {"output", "The resources folder.", "DIR", "build/resources"},
        {"only", "Only the files whose path matches.", "REGEX"},
        {"threads", "How many jobs run at once.", "N", QString::number(QThread::idealThreadCount())},
    });
    // Ends the program by itself after --help or an unknown option.
    arguments.process(application);

    try {
        quimbrell::content::generate(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quimbrell-content: %s\n", error.what());
        return 1;
    }
}
