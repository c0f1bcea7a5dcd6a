// The rules of the safe: the hidden code, the keypad's entry, the colours of a wrong try and the clock.
#pragma once

#include "rules/random.h"

#include <chrono>
#include <deque>
#include <vector>

namespace quimbrell::games {

struct SafeRules {
    std::size_t codeLength;
    std::int64_t seconds;
};

SafeRules safeRules(int difficulty);

/// Distinct digits; the first may be 0.
std::vector<int> drawCode(std::size_t length, Random& random);

enum class DigitColour { Green, Yellow, Red };

/// Green in its place, yellow elsewhere in the code, red not in it.
std::vector<DigitColour> judgeTry(const std::vector<int>& code, const std::vector<int>& attempt);

/// What the keypad has typed since the last clear or try: distinct digits, never more than the code has.
class SafeEntry {
public:
    explicit SafeEntry(std::size_t length) : length_(length) {}

    /// False when the digit is already typed or the entry is full.
    bool push(int digit);
    /// The digit taken away, if any.
    std::optional<int> undo();
    void clear() { digits_.clear(); }

    const std::vector<int>& digits() const { return digits_; }
    bool full() const { return digits_.size() == length_; }
    bool used(int digit) const;

private:
    std::size_t length_;
    std::vector<int> digits_;
};

struct TriedRow {
    std::vector<int> digits;
    std::vector<DigitColour> colours;
};

/// The last five wrong tries, oldest first.
class Attempts {
public:
    static constexpr std::size_t kRows = 5;
    void add(TriedRow row);
    const std::deque<TriedRow>& rows() const { return rows_; }

private:
    std::deque<TriedRow> rows_;
};

/// The clock steps every half second; every second step counts a second.
class SafeClock {
public:
    static constexpr std::chrono::milliseconds kStep{500};

    explicit SafeClock(std::int64_t seconds) : remaining_(seconds) {}

    struct Step {
        std::int64_t shown;
        bool colon;
        bool timeUp = false;
        /// The ten-second warning starts now.
        bool warn = false;
    };
    Step step();

private:
    std::int64_t remaining_;
    bool counts_ = true;
    bool colon_ = true;
    bool warned_ = false;
};

} // namespace quimbrell::games
