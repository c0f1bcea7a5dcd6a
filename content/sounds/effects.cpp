/*
 * Synthesises short sound effects from decaying sine waves and filtered noise. Each public
 * function makes a Tape of fixed length, mixes strikes and puffs of noise into it at given times,
 * and returns its samples as a Recording. Random variation and noise draw on the tape's one
 * generator, so adding, removing or reordering such calls changes what follows them on that tape.
 */
#include "content/sounds/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quimbrell::content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// One way in which a struck body rings: its pitch as a multiple of the lowest, and its share of the sound.
struct Mode {
    // Multiplies the pitch given to a strike, so one body can be struck at any pitch.
    double ratio;
    double share;
};
using Body = std::initializer_list<Mode>;

// Fractional ratios make a struck, clanging tone, while the whole ones of `kReed` blend into a
// steady buzz.
constexpr Body kWood{{1, 1}, {2.57, 0.4}, {4.64, 0.15}};
constexpr Body kCoin{{1, 1}, {1.73, 0.7}, {2.33, 0.5}, {3.91, 0.2}};
constexpr Body kSteel{{1, 1}, {1.47, 0.8}, {2.76, 0.6}, {5.4, 0.3}};
constexpr Body kBell{{1, 1}, {2, 0.35}, {3.01, 0.12}, {4.2, 0.06}};
constexpr Body kReed{{1, 1}, {2, 0.3}, {3, 0.55}, {5, 0.3}, {7, 0.14}};

/// A stretch of silence to add sounds to. Times are in seconds and pitches in hertz.
class Tape {
public:
    explicit Tape(double seconds) : samples_(std::size_t(seconds * kSampleRate)) {}

    /// Always the same sequence, on any machine.
    double chance(double low, double high) { return std::lerp(low, high, double(dice_()) / dice_.max()); }

    /// `decay` is the time in which the lowest mode falls to a third; the higher ones die sooner.
    void strike(double start, Body body, double pitch, double decay, double gain) {
        // Sounding stops after 8 decays, when the lowest mode is down to about 0.0003. The first
        // millisecond ramps up from zero to avoid a click. The square root makes a mode of ratio 4
        // fade twice as fast as the lowest.
        for (const Mode& mode : body)
            add(start, 8 * decay, [&](double t) {
                const double envelope =
                    std::min(1.0, t / 0.001) * std::exp(-t * std::sqrt(mode.ratio) / decay);
                return gain * mode.share * envelope * std::sin(kTurn * pitch * mode.ratio * t);
            });
    }

    /// A puff of noise around `pitch` that swells quickly and fades.
    void rustle(double start, double length, double pitch, double gain) {
        // The coefficient of a two-stage resonant filter, which lets through mostly noise near
        // `pitch`. `low` and `band` carry over from sample to sample, so the wave must be
        // evaluated once per sample and in order.
        const double tuning = 2 * std::sin(kTurn / 2 * pitch / kSampleRate);
        double low = 0, band = 0;
        add(start, length, [&](double t) {
            low += tuning * band;
            band += tuning * (chance(-1, 1) - low - band);
            // The square root moves the peak of the swell to a quarter of the length; the puff is
            // silent at both ends.
            return gain * band * std::pow(std::sin(kTurn / 2 * std::sqrt(t / length)), 2);
        });
    }

    [[nodiscard]] Recording recording() const { return {1, samples_}; }

private:
    // Mixes a wave into what is already there. `valueAt` gets the time since the sound's own
    // start, not the tape's. Starts must not be negative, because they are converted to an
    // unsigned index.
    template <typename Wave>
    void add(double start, double length, const Wave& valueAt) {
        const auto first = std::size_t(start * kSampleRate);
        // A sound that runs past the tape is cut off, and one that starts after its end adds
        // nothing.
        const auto end = std::min(samples_.size(), first + std::size_t(length * kSampleRate));
        for (std::size_t i = first; i < end; ++i)
            samples_[i] += float(valueAt(double(i - first) / kSampleRate));
    }

    std::vector<float> samples_;
    // Left at its default seed, whose output the C++ standard fixes, whereas the standard
    // distributions may differ between libraries.
    std::mt19937 dice_;
};

Recording bells(double seconds, std::initializer_list<double> pitches, double interval) {
    Tape tape(seconds);
    double start = 0;
    for (const double pitch : pitches) {
        // The decay follows from the tape's length. In the rising chime it is 0.3 s, so the last
        // note, struck at 0.33 s, has almost five decays to fade before the end.
        tape.strike(start, kBell, pitch, seconds / 6, 1);
        start += interval;
    }
    return tape.recording();
}

} // namespace

Recording woodenTap() {
    Tape tape(0.16);
    tape.strike(0, kWood, 620, 0.016, 1);
    tape.strike(0, kWood, 210, 0.022, 0.5);
    tape.rustle(0, 0.012, 2600, 0.5);
    return tape.recording();
}

Recording fallingCoins() {
    Tape tape(1.1);
    for (const double start : {0.0, 0.07, 0.12, 0.21, 0.26, 0.3, 0.39, 0.44, 0.53, 0.6}) {
        // Later coins are quieter, the last at 0.4 of its drawn gain. Pitch and gain are drawn
        // once and reused, so the bounce 35 ms later sounds like the same coin.
        const double pitch = tape.chance(2100, 3300), gain = tape.chance(0.6, 1) * (1 - start);
        tape.strike(start, kCoin, pitch, 0.09, gain);
        tape.strike(start + 0.035, kCoin, pitch, 0.05, 0.4 * gain);
        tape.strike(start, kWood, 380, 0.012, 0.4 * gain);
    }
    return tape.recording();
}

Recording tearingPaper() {
    Tape tape(2.2);
    // Fibres snap one by one, in surges as the hand pulls.
    for (double start = 0; start < 2.05; start += tape.chance(0.002, 0.012)) {
        // The sine makes the pull surge between 0.4 and 1. The second factor eases it off from
        // about 1.77 s, down to 0.15 near 2.05 s.
        const double pull = (0.7 + 0.3 * std::sin(start * 13)) * std::min(1.0, 3 * (2.1 - start));
        const double pitch = tape.chance(1100, 4200);
        tape.rustle(start, 0.012, pitch, pull * tape.chance(0.2, 1));
    }
    tape.rustle(0, 2.1, 900, 0.2);
    return tape.recording();
}

Recording shufflingCards() {
    Tape tape(10.4);
    for (int pass = 0; pass < 24; ++pass) {
        // The last pass starts at 9.66 s and ends at 10 s, inside the tape. Within a pass the last
        // flick is over by 0.31 s, before its rustle ends at 0.34 s.
        const double start = 0.42 * pass;
        tape.rustle(start, 0.34, tape.chance(1300, 2100), 0.5);
        for (int card = 0; card < 6; ++card) {
            const double flick = start + 0.1 + 0.035 * card + tape.chance(0, 0.012);
            tape.rustle(flick, 0.022, tape.chance(1800, 3400), 0.9);
            tape.strike(flick, kWood, tape.chance(170, 240), 0.008, 0.15);
        }
    }
    return tape.recording();
}

Recording tickingClock() {
    Tape tape(3);
    // Six ticks half a second apart fill the 3 s exactly, so the recording keeps its beat when
    // played end to end. Alternate pitches tell tick from tock.
    for (int tick = 0; tick < 6; ++tick) {
        tape.strike(0.5 * tick, kWood, tick % 2 ? 820 : 1100, 0.022, 1);
        tape.strike(0.5 * tick + 0.012, kSteel, 2300, 0.008, 0.2);
    }
    return tape.recording();
}

Recording keyPress() {
    Tape tape(0.22);
    tape.strike(0, kSteel, 940, 0.012, 0.6);
    tape.strike(0, kWood, 300, 0.025, 1);
    // A second, lighter click 60 ms later is the key coming back up.
    tape.strike(0.06, kSteel, 1350, 0.01, 0.45);
    return tape.recording();
}

Recording turningBolts() {
    Tape tape(1.4);
    // The last tooth falls at 0.75 s, which leaves a short pause before the heavy clunk at 0.86 s.
    for (int tooth = 0; tooth < 11; ++tooth)
        tape.strike(0.075 * tooth, kSteel, tape.chance(1050, 1200), 0.012, 0.55);
    tape.rustle(0, 0.9, 420, 0.6);
    tape.strike(0.86, kSteel, 190, 0.07, 0.6);
    tape.strike(0.86, kWood, 95, 0.08, 0.6);
    return tape.recording();
}

Recording risingChime() {
    return bells(1.8, {523.25, 659.26, 783.99, 1046.5}, 0.11);
}

Recording refusingBuzz() {
    Tape tape(0.8);
    tape.strike(0, kReed, 196, 0.08, 1);
    // The second note is a fourth lower and rings longer; the fall makes it sound like a refusal.
    tape.strike(0.19, kReed, 146.83, 0.12, 1);
    return tape.recording();
}

Recording doorBell() {
    return bells(2, {880, 1046.5, 1396.91}, 0.2);
}

} // namespace quimbrell::content
