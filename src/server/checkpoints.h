// Copies the world's log into its file on a thread of its own, so that no request waits for it.
#pragma once

#include "rules/database.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quimbrell::server {

class Checkpoints {
public:
    /// `world` is the file that the server's connection commits to in the turns that `turn` guards; it must
    /// exist already, and that connection must leave its checkpoints to this.
    Checkpoints(const std::filesystem::path& world, std::mutex& turn);
    Checkpoints(const Checkpoints&) = delete;
    Checkpoints& operator=(const Checkpoints&) = delete;
    ~Checkpoints();

    /// After a request: the log may have grown, and a checkpoint follows soon.
    void afterRequest();

private:
    void copyWhileRunning();

    Database db_;
    std::mutex& turn_;
    std::mutex mutex_; ///< guards what follows
    std::condition_variable wake_;
    bool due_ = false;
    bool stopping_ = false;
    std::thread thread_; ///< last, so that it starts after everything it uses
};

} // namespace quimbrell::server
