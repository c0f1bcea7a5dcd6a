/*
 * Hands each job to a private Qt pool, which queues those that exceed its thread limit.
 */
#include "engine/platform/workers.h"

#include <QThreadPool>

namespace quimbrell {

Workers::Workers(int threads) : pool_(std::make_unique<QThreadPool>()) {
    pool_->setMaxThreadCount(threads);
}

Workers::~Workers() {
    pool_->waitForDone();
}

void Workers::start(std::function<void()> job) {
    pool_->start(std::move(job));
}

} // namespace quimbrell
