/*
 * Keeps a file whose allocated size follows the number of live claims. claim() grows it before a
 * trade is sent, release() empties it for a commit, and refill() grows it again.
 */
#include "core/storage/reserve.h"

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace quimbrell {
namespace {

/// Grown in steps, so that a nearly full disk still gives what it has.
constexpr std::uintmax_t kStep = 64 * 1024;

} // namespace

Reserve::Reserve(std::filesystem::path file) : file_(std::move(file)) {
    refill();
}

Reserve::Claim Reserve::claim() {
    const std::uintmax_t needed = (inFlight() + 1) * kPerReply;
    // With five replies in flight, a sixth needs 6 * 256 KiB = 1.5 MiB. With none, 1 MiB is asked
    // for, but 256 KiB is enough for success.
    growTo(std::max(needed, kSpareReplies * kPerReply));
    if (size() < needed)
        return nullptr;
    Claim claim = std::make_shared<char>();
    // Only a weak reference stays here, so the caller's copies alone decide how long the room
    // counts as taken.
    claims_.push_back(claim);
    return claim;
}

void Reserve::release() {
    std::error_code ignored;
    std::filesystem::resize_file(file_, 0, ignored);
}

void Reserve::refill() {
    growTo(std::max(inFlight(), kSpareReplies) * kPerReply);
}

std::uintmax_t Reserve::size() const {
    std::error_code missing;
    const std::uintmax_t bytes = std::filesystem::file_size(file_, missing);
    return missing ? 0 : bytes;
}

int Reserve::inFlight() {
    std::erase_if(claims_, [](const auto& claim) { return claim.expired(); });
    return static_cast<int>(claims_.size());
}

bool Reserve::growTo(std::uintmax_t target) {
    std::uintmax_t reached = size();
    if (reached >= target)
        return true;
    const int file = open(file_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    // Blocks really taken, not a sparse length that a full disk could not back.
    for (std::uintmax_t step; reached < target; reached += step) {
        step = std::min(kStep, target - reached);
        // A failed step ends the loop, but earlier steps stay allocated, and a later call goes on
        // from there.
        if (posix_fallocate(file, static_cast<off_t>(reached), static_cast<off_t>(step)) != 0)
            break;
    }
    close(file);
    return reached >= target;
}

} // namespace quimbrell
