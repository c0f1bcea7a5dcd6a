// The jobs that paint the small and the large picture of a stamp.
#pragma once

#include "content/catalogue/stamps/styles.h"
#include "content/generator/plan.h"

#include <memory>

namespace quimbrell::content {

class StampJobs {
public:
    explicit StampJobs(Plan& plan);

    /// `stem` is the file name without "_small" and the suffix.
    void add(const QString& stem, const Design& design);

private:
    Plan& plan_;
    std::shared_ptr<const Library> library_;
    QByteArray code_;
};

} // namespace quimbrell::content
