// The seed of a test's random part, which --gtest_random_seed=N sets, so that any failure can be run again.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

namespace quimbrell {

inline std::uint64_t testSeed(std::uint64_t fallback) {
    const int given = GTEST_FLAG_GET(random_seed);
    return given ? static_cast<std::uint64_t>(given) : fallback;
}

} // namespace quimbrell
