// The list of everything to generate, which each kind of content adds its jobs and credits to.
#pragma once

#include "content/generator/credits.h"
#include "content/generator/job.h"
#include "content/generator/sources.h"

#include <vector>

namespace quimbrell::content {

/// Drawn up on every run, so adding a job must be cheap: the work belongs in Job::run.
struct Plan {
    /// Outlives the jobs, which may keep a reference to it.
    const Sources& sources;
    std::vector<Job> jobs;
    Credits credits;

    /// Adds a job that writes the given bytes.
    void addFile(const QString& output, const QByteArray& bytes);
};

} // namespace quimbrell::content
