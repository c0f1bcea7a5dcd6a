// Runs, in parallel, the jobs whose outputs are missing or out of date.
#pragma once

#include "content/generator/job.h"

#include <QDir>
#include <QRegularExpression>

#include <vector>

namespace quimbrell::content {

struct RunOptions {
    QDir output;
    /// Only the jobs with an output that matches; the empty pattern matches all.
    QRegularExpression only;
    int threads = 1;
};

/// Also deletes what an earlier run wrote and no job writes now. After a failure it keeps the finished work
/// and throws the first Error.
void runJobs(const std::vector<Job>& jobs, const RunOptions& options);

} // namespace quimbrell::content
