/*
 * Draws the hidden code, collects and judges the typed digits, and runs the countdown. The code
 * and the entry both hold distinct digits, so judging needs no counting of repeats. The clock is
 * driven from outside, one call for each half second.
 */
#include "games/safe.h"

#include <algorithm>
#include <utility>

namespace quimbrell::games {
namespace {

constexpr SafeRules kRules[] = {{3, 45}, {5, 60}, {7, 90}};
constexpr std::int64_t kWarning = 10;

} // namespace

SafeRules safeRules(int difficulty) {
    return kRules[std::clamp(difficulty, 1, 3) - 1];
}

std::vector<int> drawCode(std::size_t length, Random& random) {
    std::vector<int> pool{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> code;
    // The pool has ten digits, so a longer length still yields ten.
    while (code.size() < length && !pool.empty()) {
        const auto drawn = pool.begin() + random.between(0, std::ssize(pool) - 1);
        code.push_back(*drawn);
        pool.erase(drawn);
    }
    return code;
}

std::vector<DigitColour> judgeTry(const std::vector<int>& code, const std::vector<int>& attempt) {
    std::vector<DigitColour> colours;
    for (std::size_t i = 0; i < attempt.size(); ++i) {
        // Code 1 2 3 against 1 3 5 gives green, yellow, red.
        if (i < code.size() && code[i] == attempt[i])
            colours.push_back(DigitColour::Green);
        else if (std::ranges::count(code, attempt[i]) > 0)
            colours.push_back(DigitColour::Yellow);
        else
            colours.push_back(DigitColour::Red);
    }
    return colours;
}

bool SafeEntry::push(int digit) {
    if (full() || used(digit))
        return false;
    digits_.push_back(digit);
    return true;
}

std::optional<int> SafeEntry::undo() {
    if (digits_.empty())
        return std::nullopt;
    const int last = digits_.back();
    digits_.pop_back();
    return last;
}

bool SafeEntry::used(int digit) const {
    return std::ranges::count(digits_, digit) > 0;
}

void Attempts::add(TriedRow row) {
    if (rows_.size() == kRows)
        rows_.pop_front();
    rows_.push_back(std::move(row));
}

SafeClock::Step SafeClock::step() {
    // The value shown is taken before counting, so a 45-second clock first shows 45.
    Step step{.shown = remaining_, .colon = colon_};
    colon_ = !colon_;
    // Steps 1, 3, 5 and so on count. From 45, zero is reached at step 89 and time is up at step
    // 91, 45 seconds after the first step.
    if (std::exchange(counts_, !counts_)) {
        if (remaining_ == 0) {
            step.timeUp = true;
        } else {
            --remaining_;
            // Fires once, when remaining_ falls to 9; that step still shows 10.
            step.warn = remaining_ < kWarning && !std::exchange(warned_, true);
        }
    }
    return step;
}

} // namespace quimbrell::games
