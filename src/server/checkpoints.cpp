#include "server/checkpoints.h"

#include <utility>

namespace quimbrell::server {
namespace {

/// Requests that come within this time of each other share one checkpoint.
constexpr auto kGathering = std::chrono::milliseconds(250);
/// In pages: a few seconds of the heaviest load. Requests wait for the last of the copying only this often.
constexpr int kLongestLog = 8192;

} // namespace

Checkpoints::Checkpoints(const std::filesystem::path& world, std::mutex& turn)
    : db_(world, Database::Access::ReadWrite), turn_(turn), thread_([this] { copyWhileRunning(); }) {}

Checkpoints::~Checkpoints() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Checkpoints::afterRequest() {
    {
        const std::scoped_lock lock(mutex_);
        if (std::exchange(due_, true))
            return;
    }
    wake_.notify_one();
}

void Checkpoints::copyWhileRunning() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return due_ || stopping_; });
        if (wake_.wait_for(lock, kGathering, [this] { return stopping_; }))
            return;
        due_ = false;
        lock.unlock();
        if (db_.checkpoint() > kLongestLog) {
            // Under a steady stream of requests the log would never start afresh, and only grow. What came
            // while the rest was copied is little, and once it is copied too the next commit starts it anew.
            const std::scoped_lock turn(turn_);
            db_.checkpoint();
        }
        lock.lock();
    }
}

} // namespace quimbrell::server
