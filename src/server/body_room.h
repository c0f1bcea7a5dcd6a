// The memory that request bodies may hold together, handed out as they grow. Used on one thread.
#pragma once

#include <cstddef>
#include <utility>

namespace quimbrell::server {

class BodyRoom {
public:
    explicit BodyRoom(std::size_t size) : left_(size) {}
    BodyRoom(const BodyRoom&) = delete;

    std::size_t left() const { return left_; }

private:
    friend class RoomClaim;
    std::size_t left_;
};

/// What one request holds of the room, given back when it is released or goes.
class RoomClaim {
public:
    explicit RoomClaim(BodyRoom& room) : room_(room) {}
    RoomClaim(const RoomClaim&) = delete;
    ~RoomClaim() { release(); }

    std::size_t held() const { return held_; }
    std::size_t left() const { return room_.left_; }

    /// False, taking nothing, when there is not that much left.
    [[nodiscard]] bool grow(std::size_t bytes) {
        if (bytes > room_.left_)
            return false;
        room_.left_ -= bytes;
        held_ += bytes;
        return true;
    }

    void release() { room_.left_ += std::exchange(held_, 0); }

private:
    BodyRoom& room_;
    std::size_t held_ = 0;
};

} // namespace quimbrell::server
