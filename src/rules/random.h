// The source of chance. The same seed gives the same draws.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace quimbrell {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// Both ends included.
    int between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(engine_); }
    /// From 0 up to, but not including, 1.
    double fraction() { return std::uniform_real_distribution(0.0, 1.0)(engine_); }

    /// One item of a list that is not empty.
    template <class List>
    auto pick(const List& items) {
        return items[between(0, static_cast<int>(std::size(items)) - 1)];
    }

    template <class List>
    void shuffle(List& items) {
        std::ranges::shuffle(items, engine_);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace quimbrell
