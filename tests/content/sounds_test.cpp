// Decodes the shipped sounds and holds them to one level, without clipping.
#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The rate is not read from the files, so a sound at another rate would be measured with the wrong
// length and window.
constexpr int kRate = 44100;

struct Measure {
    double seconds = 0;
    double peak = 0;
    /// Of the loudest tenth of a second, in decibels of full scale.
    double level = -100;
};

// Brings either kind of file to interleaved 16-bit big-endian samples, then finds the length, the
// peak and the loudest window in one pass.
Measure measure(const QString& file, int channels) {
    const QString path = QUIMBRELL_RESOURCES_DIR "/sounds/" + file;
    QByteArray bytes;
    if (file.endsWith(".caf")) {
        QFile caf(path);
        EXPECT_TRUE(caf.open(QIODevice::ReadOnly));
        bytes = caf.readAll();
        EXPECT_TRUE(bytes.startsWith("caff"));
        // Skips the chunk's name (4 bytes), its size (8) and the edit count (4), which precede the
        // samples in a CAF file.
        bytes = bytes.mid(bytes.indexOf("data") + 16);
    } else {
        QProcess decoder;
        // Without a WAV header (-t) the output starts at the first sample; -x swaps the bytes into
        // the order that sample() reads.
        decoder.start("lame", {"--quiet", "--decode", "-t", "-x", path, "-"});
        EXPECT_TRUE(decoder.waitForFinished());
        bytes = decoder.readAllStandardOutput();
    }

    // Channels are interleaved, so a tenth of a second is 4410 samples in mono and 8820 in stereo.
    const qsizetype count = bytes.size() / 2, window = channels * kRate / 10;
    const auto sample = [&](qsizetype i) {
        // Positions before the start count as silence, which lets the sliding window begin at
        // sample 0.
        return i < 0 ? 0 : qFromBigEndian<qint16>(bytes.constData() + 2 * i) / 32768.0;
    };
    Measure result{.seconds = double(count) / channels / kRate};
    double energy = 0, most = 0;
    for (qsizetype i = 0; i < count; ++i) {
        // Keeps the sum of squares over the last window by adding the newest sample and taking off
        // the one that has just left.
        energy += sample(i) * sample(i) - sample(i - window) * sample(i - window);
        most = std::max(most, energy);
        result.peak = std::max(result.peak, std::abs(sample(i)));
    }
    // Ten times the logarithm of the mean square: a mean square of 0.01 gives -20, the level the
    // test asks for.
    result.level = 10 * std::log10(most / double(window));
    return result;
}

TEST(Sounds, AreLevelUnclippedAndOfAFittingLength) {
    const struct {
        const char* file;
        int channels;
        double shortest, longest;
    } sounds[] = {
        {"click.mp3", 1, 0.05, 0.5},
        {"buttons.mp3", 1, 0.05, 0.5},
        {"coins.mp3", 1, 0.5, 3},
        {"tearingletter-1.mp3", 1, 1, 5},
        {"shuffling.mp3", 1, 9.7, 15}, // outlasts the longest shuffle
        {"timer.mp3", 1, 2.9, 3.4},    // three of them fill the last ten seconds
        {"open.mp3", 1, 0.5, 4.5},
        {"allow.mp3", 1, 0.5, 3},
        {"deny.mp3", 1, 0.3, 1},
        {"alarm.caf", 1, 1, 30},
        {"logo.mp3", 2, 2, 6},
        {"groove_grove.mp3", 2, 60, 300},
        {"mining_by_moonlight.mp3", 2, 60, 300},
    };
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.file);
        const Measure heard = measure(sound.file, sound.channels);
        EXPECT_GE(heard.seconds, sound.shortest);
        EXPECT_LE(heard.seconds, sound.longest);
        EXPECT_LT(heard.peak, 0.95);
        EXPECT_NEAR(heard.level, -20, 3);
    }
}

} // namespace
