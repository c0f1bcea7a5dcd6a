#include "core/online/downloads.h"

#include "engine/platform/picture_check.h"
#include "rules/files.h"

namespace quimbrell {

void Downloads::fetch(HttpRequest request, const std::filesystem::path& file, Listener listener) {
    if (const auto waiting = running_[file].lock())
        return waiting->push_back(std::move(listener));

    const auto waiting = std::make_shared<Waiting>(1, std::move(listener));
    running_[file] = waiting;
    gateway_.send(std::move(request), [this, file, waiting](const Reply& reply) {
        running_.erase(file);
        const bool saved = decodesAsPicture(reply.body) && writeFile(file, reply.body);
        for (const Listener& waiter : *waiting)
            if (waiter)
                waiter(saved);
    });
}

} // namespace quimbrell
