// Fetches pictures into files. A file appears only when it is complete and really is a picture.
#pragma once

#include "core/online/gateway.h"

#include <filesystem>

namespace quimbrell {

class Downloads {
public:
    using Listener = std::function<void(bool saved)>;

    explicit Downloads(Gateway& gateway) : gateway_(gateway) {}

    /// While a file is on its way, further requests for it wait for the same download.
    /// The caller sees to it that a name from outside is a plain file name.
    void fetch(HttpRequest request, const std::filesystem::path& file, Listener listener = {});

private:
    using Waiting = std::vector<Listener>;

    Gateway& gateway_;
    /// Each request holds its own list, so one that was never sent leaves nothing behind to wait for.
    std::map<std::filesystem::path, std::weak_ptr<Waiting>> running_;
};

} // namespace quimbrell
