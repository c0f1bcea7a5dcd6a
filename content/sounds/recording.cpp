/*
 * Brings raw samples to a chosen loudness and turns them into files. A recording goes through
 * levelled() first, which keeps its peaks below full scale; the writers then make 16-bit integers
 * of it, and these cannot hold a sample beyond -1 to 1. MP3 is left to the lame program, fed
 * through its standard input, while the CAF header is put together here field by field.
 */
#include "content/sounds/recording.h"

#include "content/generator/files.h"
#include "content/generator/job.h"
#include "content/generator/sources.h"

#include <QDataStream>
#include <QProcess>

#include <algorithm>
#include <cmath>

namespace quimbrell::content {
namespace {

/// Leaves room for the overshoot of MP3 decoding.
constexpr double kHighestPeak = 0.8;

/// 16 bits a sample, big-endian.
QByteArray pcm(const Recording& recording) {
    QByteArray bytes;
    // QDataStream is big-endian unless told otherwise, and both lame's arguments and the CAF flags
    // count on that.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const float sample : recording.samples)
        out << qint16(std::lround(sample * 32767));
    return bytes;
}

} // namespace

Recording levelled(Recording recording, double decibels) {
    std::vector<float>& samples = recording.samples;
    // Counts the samples of all channels: 4410 in mono, 8820 in stereo.
    const auto window = std::size_t(recording.channels * kSampleRate / 10);
    double energy = 0, mostEnergy = 0, peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum of squares: the newest sample comes in and the one a window earlier drops
        // out, so a single pass finds the loudest stretch.
        energy += std::pow(samples[i], 2) - (i < window ? 0 : std::pow(samples[i - window], 2));
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, double(std::abs(samples[i])));
    }
    if (peak == 0)
        throw Error("a sound came out silent");

    // For -18 decibels the target is 0.126. If the loudest stretch averages 0.05, that asks for a
    // gain of 2.52, but a peak of 0.5 allows only 0.8 / 0.5 = 1.6, and the smaller one wins.
    const double gain =
        std::min(std::pow(10, decibels / 20) / std::sqrt(mostEnergy / double(window)), kHighestPeak / peak);
    // The last fiftieth fades in a straight line: of 100000 samples, the final 2000.
    const double fade = double(samples.size()) / 50;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= float(gain * std::min(1.0, double(samples.size() - i) / fade));
    return recording;
}

void writeMp3(const QString& path, const Recording& recording) {
    runProgram("lame",
               {"--quiet", "-r", "--big-endian", "-s", QString::number(kSampleRate / 1000.0), "-m",
                recording.channels == 1 ? "m" : "j", "-b", "128", "-", path},
               pcm(recording));
}

void writeCaf(const QString& path, const Recording& recording) {
    const QByteArray samples = pcm(recording);
    const auto channels = quint32(recording.channels);
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.writeRawData("caff", 4);
    out << quint16(1) << quint16(0); // version, flags
    out.writeRawData("desc", 4);
    // The chunk's 32 bytes are 8 for the rate, 4 for the format's name and five numbers of 4.
    out << qint64(32) << double(kSampleRate);
    out.writeRawData("lpcm", 4);
    // Flags (big-endian integers), bytes and frames in a packet, channels, bits in a sample.
    out << quint32(0) << 2 * channels << quint32(1) << channels << quint32(16);
    out.writeRawData("data", 4);
    out << qint64(4 + samples.size()) << quint32(0); // the size includes this edit count
    writeFile(path, header + samples);
}

void runProgram(const QString& name, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Sources::debianProgram(name, name), arguments);
    process.write(input);
    // Ends the program's input. lame reads until then, so without this both sides would wait for
    // each other.
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw Error(QString("%1 failed: %2").arg(name, QString::fromUtf8(process.readAll())));
}

} // namespace quimbrell::content
