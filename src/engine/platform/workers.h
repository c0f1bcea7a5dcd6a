// A few threads of one's own for work that would hold up the loop.
#pragma once

#include <functional>
#include <memory>

class QThreadPool;

namespace quimbrell {

/// Not Qt's global pool, which QPainter itself waits for.
class Workers {
public:
    explicit Workers(int threads);
    /// Waits for every job that was started.
    ~Workers();

    /// The job's captures end on the worker's thread.
    void start(std::function<void()> job);

private:
    std::unique_ptr<QThreadPool> pool_;
};

} // namespace quimbrell
