// Room on the disk kept for the replies to trades: once the server has settled a trade, its reply must be
// saved even when the disk has filled up in the meantime.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace quimbrell {

/// A file of allocated blocks beside the player's database. It is given back to the disk just before a reply
/// is committed, and taken again afterwards.
class Reserve {
public:
    /// What one reply may need: a few pages of the database, and their frames in its log, many times over.
    static constexpr std::uintmax_t kPerReply = 256 * 1024;
    /// Kept even while nothing is in flight, so that the file is not remade for every trade.
    static constexpr int kSpareReplies = 4;

    /// Room for one reply, held while the last copy of the claim lives; so it is enough to capture it in the
    /// listener of the request.
    using Claim = std::shared_ptr<const void>;

    /// Makes the file, as far as the disk allows.
    explicit Reserve(std::filesystem::path file);

    /// Room for one more reply beside those in flight, or null when the disk cannot give it; then the trade
    /// must not be sent.
    [[nodiscard]] Claim claim();
    /// Gives the room back to the disk, for the commit that follows at once.
    void release();
    /// Takes back what the replies in flight need, and the spare room, as far as the disk allows.
    void refill();

    /// The bytes the file holds.
    std::uintmax_t size() const;

private:
    int inFlight();
    /// Grows the file towards `size`, and says whether it got there.
    bool growTo(std::uintmax_t size);

    std::filesystem::path file_;
    std::vector<std::weak_ptr<const void>> claims_;
};

} // namespace quimbrell
