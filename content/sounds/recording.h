// Sound as samples: bringing it to a common level, and writing it in the formats that ship.
#pragma once

#include <QStringList>

#include <vector>

namespace quimbrell::content {

inline constexpr int kSampleRate = 44100;

struct Recording {
    int channels = 1;
    /// Interleaved; full scale is -1 to 1.
    std::vector<float> samples;
};

/// Scales the recording so that its loudest tenth of a second has this level, in decibels of full scale, or
/// as near as its peaks allow. Also fades its very end, so that it never stops with a click.
Recording levelled(Recording recording, double decibels);

void writeMp3(const QString& path, const Recording& recording);
/// Core Audio format, which notifications need.
void writeCaf(const QString& path, const Recording& recording);

/// Runs a program from a Debian package of the same name to its end; throws an Error if it fails.
void runProgram(const QString& name, const QStringList& arguments, const QByteArray& input = {});

} // namespace quimbrell::content
