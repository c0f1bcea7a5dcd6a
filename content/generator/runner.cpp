/*
 * Brings the resources folder in line with the list of jobs. Under a lock on the folder, runJobs()
 * reads the manifest, deletes what no job writes any more, marks the jobs that are due as
 * unfinished and runs them on a pool of its own. Each finished job records its fingerprint, and
 * the manifest is saved again at the end, after a failure too, so the next run repeats only what
 * is still missing.
 */
#include "content/generator/runner.h"

#include "content/generator/files.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include <unistd.h>

namespace quimbrell::content {
namespace {

/// The fingerprint that each file of the resources folder was made with.
class Manifest {
public:
    explicit Manifest(const QDir& folder) : folder_(folder) {
        if (folder_.exists(kName))
            entries_ = QJsonDocument::fromJson(readFile(folder_.filePath(kName))).object();
    }

    // A job is done as a whole: if one of its two outputs is missing, both are written again.
    bool isCurrent(const Job& job) const {
        return std::ranges::all_of(job.outputs, [&](const QString& output) {
            return entries_[output].toString().toLatin1() == job.fingerprint && folder_.exists(output);
        });
    }

    void record(const Job& job, const QByteArray& fingerprint) {
        for (const QString& output : job.outputs)
            entries_[output] = QString::fromLatin1(fingerprint);
    }

    // Only files named in the manifest can be deleted; anything else in the folder stays. keys()
    // returns a list of its own, so entries can be removed inside the loop.
    void deleteAllBut(const QSet<QString>& outputs) {
        for (const QString& output : entries_.keys()) {
            if (!outputs.contains(output)) {
                folder_.remove(output);
                entries_.remove(output);
            }
        }
    }

    void save() const { writeFile(folder_.filePath(kName), QJsonDocument(entries_).toJson()); }

private:
    static constexpr auto kName = ".manifest";
    QDir folder_;
    QJsonObject entries_;
};

QSet<QString> outputsOf(const std::vector<Job>& jobs) {
    QSet<QString> outputs;
    for (const Job& job : jobs) {
        for (const QString& output : job.outputs) {
            if (outputs.contains(output))
                throw Error("two jobs write " + output);
            outputs << output;
        }
    }
    return outputs;
}

void run(const Job& job, const QDir& folder) {
    QStringList paths;
    for (const QString& output : job.outputs) {
        paths << folder.absoluteFilePath(output);
        folder.mkpath(QFileInfo(output).path());
        // With the old file gone, the check after the job proves that the job itself wrote the
        // output.
        QFile::remove(paths.last());
    }
    job.run(paths);
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path))
            throw Error("the job did not write " + path);
    }
}

/// A running count on a terminal, a line for every tenth in a log.
void showProgress(size_t done, size_t total) {
    if (isatty(STDOUT_FILENO))
        std::printf("\rContent: %zu of %zu%s", done, total, done == total ? "\n" : "");
    else if (done * 10 / total != (done - 1) * 10 / total)
        std::printf("Content: %zu of %zu\n", done, total);
    std::fflush(stdout);
}

} // namespace

void runJobs(const std::vector<Job>& jobs, const RunOptions& options) {
    // Several build folders may share one resources folder.
    QLockFile lock(options.output.filePath(".lock"));
    // Keeps a lock from being judged stale by its age, since a run may well last longer than Qt's
    // default of 30 seconds.
    lock.setStaleLockTime(0);
    if (!options.output.mkpath(".") || !lock.lock())
        throw Error("cannot write to " + options.output.path());

    Manifest manifest(options.output);
    // outputsOf() throws if two jobs share an output, and does so before anything is deleted.
    manifest.deleteAllBut(outputsOf(jobs));
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (!job.outputs.filter(options.only).isEmpty() && !manifest.isCurrent(job)) {
            due.push_back(&job);
            // If the run is cut short, a half-written file must not pass for its older self.
            manifest.record(job, "unfinished");
        }
    }
    // Must reach the disk before the first job starts, or a run cut short would leave the old
    // fingerprints in place.
    manifest.save();

    std::mutex mutex;
    std::atomic<bool> failed = false;
    QString failure;
    size_t done = 0;
    // QPainter waits for the global pool, so jobs on that pool could starve it.
    QThreadPool pool;
    pool.setMaxThreadCount(options.threads);
    for (const Job* job : due) {
        // `job` is copied because the loop moves on; the other variables are shared, and
        // waitForDone() keeps them alive long enough.
        pool.start([&, job] {
            if (failed)
                return;
            try {
                run(*job, options.output);
                // Taken only after the job has run, so the work itself stays parallel while the
                // manifest and the count change in one thread at a time.
                const std::lock_guard guard(mutex);
                manifest.record(*job, job->fingerprint);
                showProgress(++done, due.size());
            } catch (const std::exception& error) {
                // exchange() returns false to the first failing job alone, so `failure` is written
                // once. Jobs not yet started then return at once, and those already running finish
                // and are recorded.
                if (!failed.exchange(true))
                    failure = job->outputs.first() + ": " + error.what();
            }
        });
    }
    pool.waitForDone();
    manifest.save();
    if (failed)
        throw Error(failure);
}

} // namespace quimbrell::content
