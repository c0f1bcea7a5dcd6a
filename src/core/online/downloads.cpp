#include "core/online/downloads.h"

#include "engine/platform/picture_check.h"
#include "rules/files.h"

namespace quimbrell {
namespace {

/// Checking a large JPEG takes a few milliseconds; two side by side keep up with a packet's worth.
constexpr int kMostSavers = 2;

} // namespace

Downloads::Downloads(Gateway& gateway, Scheduler& scheduler)
    : gateway_(gateway), scheduler_(scheduler), savers_(kMostSavers) {}

Downloads::~Downloads() {
    // What is still being saved hands its result to an owner that has gone. The savers, the last member, end
    // first, and wait for it.
    lifetime_.end();
}

void Downloads::fetch(HttpRequest request, const std::filesystem::path& file, Listener listener) {
    if (const auto waiting = running_[file].lock())
        return waiting->push_back(std::move(listener));

    const auto waiting = std::make_shared<Waiting>(1, std::move(listener));
    running_[file] = waiting;
    gateway_.send(std::move(request), [this, file, waiting](const Reply& reply) {
        if (!reply.arrived)
            return finish(file, waiting, false);
        scheduler_.expect();
        // The listeners go with the result, so that they end on the loop's thread.
        savers_.start([this, file, waiting, body = reply.body, owner = Owner(lifetime_)]() mutable {
            const bool saved = decodesAsPicture(body) && writeFile(file, body);
            scheduler_.arrive(
                owner, [this, file, waiting = std::move(waiting), saved] { finish(file, waiting, saved); });
        });
    });
}

void Downloads::finish(const std::filesystem::path& file, const std::shared_ptr<Waiting>& waiting,
                       bool saved) {
    // A later request for the file may already have begun a download of its own.
    if (const auto known = running_.find(file); known != running_.end() && known->second.lock() == waiting)
        running_.erase(known);
    for (const Listener& waiter : *waiting)
        if (waiter)
            waiter(saved);
}

} // namespace quimbrell
