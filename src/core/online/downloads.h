// Fetches pictures into files. A file appears only when it is complete and really is a picture.
#pragma once

#include "core/online/gateway.h"
#include "engine/platform/workers.h"

#include <filesystem>

namespace quimbrell {

class Downloads {
public:
    using Listener = std::function<void(bool saved)>;

    Downloads(Gateway& gateway, Scheduler& scheduler);
    ~Downloads();

    /// While a file is on its way or being saved, further requests for it wait for the same download. The
    /// download is checked and saved off the loop, and the listeners hear of it as an action of its own.
    /// The caller sees to it that a name from outside is a plain file name.
    void fetch(HttpRequest request, const std::filesystem::path& file, Listener listener = {});

private:
    using Waiting = std::vector<Listener>;

    void finish(const std::filesystem::path& file, const std::shared_ptr<Waiting>& waiting, bool saved);

    Gateway& gateway_;
    Scheduler& scheduler_;
    /// Each request holds its own list, so one that was never sent leaves nothing behind to wait for.
    std::map<std::filesystem::path, std::weak_ptr<Waiting>> running_;
    Lifetime lifetime_;
    Workers savers_;
};

} // namespace quimbrell
