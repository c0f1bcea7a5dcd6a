/*
 * Turns ready-made bytes into a job whose fingerprint is their digest, so unchanged bytes are not
 * written again.
 */
#include "content/generator/plan.h"

#include "content/generator/files.h"

namespace quimbrell::content {

void Plan::addFile(const QString& output, const QByteArray& bytes) {
    jobs.push_back(
        {{output}, fingerprint({bytes}), [bytes](const QStringList& paths) { writeFile(paths[0], bytes); }});
}

} // namespace quimbrell::content
