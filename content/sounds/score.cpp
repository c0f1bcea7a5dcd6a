/*
 * Turns notes written as text into a MIDI file and has FluidSynth play it into samples. play()
 * reads the text and files each note as an on and an off message under its tick, and channelOf()
 * gives an instrument its channel when it is first heard. The multimap keeps the messages in order
 * of time, so voices can be added one after another though they sound together. perform() then
 * writes the file, runs the synthesiser and cuts off the silence at the end.
 */
#include "content/sounds/score.h"

#include "content/generator/files.h"
#include "content/generator/job.h"
#include "content/generator/sources.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quimbrell::content {
namespace {

constexpr int kTicksPerBeat = 480;
// About 68 decibels below full scale.
constexpr float kInaudible = 0.0004f;
constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xb0, kProgram = 0xc0;
constexpr int kPan = 10, kReverb = 91;

QByteArray bytes(std::initializer_list<int> values) {
    // Keeps the low eight bits of each value, which midiFile() relies on when it splits the tempo
    // into three bytes.
    QByteArray result;
    for (const int value : values)
        result += char(value);
    return result;
}

/// MIDI's variable-length number.
QByteArray delay(int ticks) {
    // Seven bits to a byte, the highest first, with the top bit set on all but the last: 480
    // becomes 0x83 0x60. The number must not be negative, or the shifting would never reach zero.
    QByteArray result = bytes({ticks & 0x7f});
    while (ticks >>= 7)
        result.prepend(char(0x80 | (ticks & 0x7f)));
    return result;
}

int keyOf(const QString& pitch) {
    const auto match = QRegularExpression("^([A-G])([#b]?)([0-8])$").match(pitch);
    if (!match.hasMatch())
        throw Error(QString("\"%1\" is not a pitch").arg(pitch));
    const int accidental = match.captured(2) == "#" ? 1 : match.captured(2) == "b" ? -1 : 0;
    // A letter's place in the string is its distance from C in semitones, with blanks for the
    // black keys. Bb3 gives 12 * 4 + 11 - 1 = 58.
    return 12 * (match.captured(3).toInt() + 1) + int(QString("C D EF G A B").indexOf(match.captured(1))) +
           accidental;
}

} // namespace

int Score::channelOf(const Voice& voice) {
    // Channels are handed out from 0 in order of first use. Channel 9 is for drums in General
    // MIDI, so a score has room for nine instruments. The pan is sent only on first use: a later
    // voice with the same instrument keeps it, whatever its own pan says.
    const auto [entry, isNew] = channels_.emplace(voice.instrument, int(channels_.size()));
    const int channel = entry->second;
    if (isNew) {
        events_.emplace(0, bytes({kProgram | channel, int(voice.instrument)}));
        events_.emplace(0, bytes({kControl | channel, kPan, voice.pan}));
        events_.emplace(0, bytes({kControl | channel, kReverb, 70}));
    }
    return channel;
}

double Score::play(const Voice& voice, double beat, const QString& notes) {
    const int channel = channelOf(voice);
    double now = beat;
    for (const QString& note : notes.split(' ', Qt::SkipEmptyParts)) {
        const QString pitches = note.section(':', 0, 0);
        // A missing or unreadable length comes out as 0 and is refused below.
        const double length = note.section(':', 1).toDouble();
        if (length <= 0)
            throw Error(QString("the note \"%1\" has no length").arg(note));
        if (pitches != "-") {
            for (const QString& pitch : pitches.split('+')) {
                // No two notes are struck quite alike, or it would sound like a machine.
                const int unevenness = int(events_.size() * 7 % 11);
                const int start = qRound(now * kTicksPerBeat), key = keyOf(pitch);
                // The unevenness runs from 0 to 10 and depends only on the number of events so
                // far, so the same score gives the same file. It delays the note by that many
                // ticks and shifts its force by -5 to 5; a force from 6 to 122 therefore stays
                // within MIDI's range.
                events_.emplace(start + unevenness,
                                bytes({kNoteOn | channel, key, voice.force + unevenness - 5}));
                // Let go a little early, so that the same key can be struck again: a quarter of a
                // beat ends after 115 ticks, and the next note starts at 120 or later.
                events_.emplace(start + qRound(0.96 * length * kTicksPerBeat),
                                bytes({kNoteOff | channel, key, 0}));
            }
        }
        now += length;
    }
    return now - beat;
}

QByteArray Score::midiFile() const {
    const int microseconds = 60'000'000 / beatsPerMinute_;
    QByteArray track = delay(0) + bytes({0xff, 0x51, 3, microseconds >> 16, microseconds >> 8, microseconds});
    int now = 0;
    for (const auto& [tick, message] : events_) {
        // MIDI stores the time since the previous message, which is never negative because the map
        // is sorted by tick.
        track += delay(tick - now) + message;
        now = tick;
    }
    track += delay(kTicksPerBeat) + bytes({0xff, 0x2f, 0});

    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.writeRawData("MThd", 4);
    out << quint32(6) << quint16(0) << quint16(1) << quint16(kTicksPerBeat); // format 0, one track
    out.writeRawData("MTrk", 4);
    out << quint32(track.size());
    return header + track;
}

Recording Score::perform() const {
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Error("cannot make a temporary folder: " + scratch.errorString());
    const QString midi = scratch.filePath("score.mid"), raw = scratch.filePath("score.raw");
    writeFile(midi, midiFile());
    runProgram("fluidsynth",
               {"-niq", "-C", "0", "-r", QString::number(kSampleRate), "-T", "raw", "-O", "float", "-F", raw,
                Sources::debianFile("timgm6mb-soundfont", "/usr/share/sounds/sf2/TimGM6mb.sf2"), midi});

    const QByteArray samples = readFile(raw);
    // Two channels, as the synthesiser writes left and right in turn.
    Recording recording{2, std::vector<float>(std::size_t(samples.size()) / sizeof(float))};
    std::memcpy(recording.samples.data(), samples.data(), recording.samples.size() * sizeof(float));
    // The synthesiser plays on in silence after the last echo.
    const auto lastHeard = std::find_if(recording.samples.rbegin(), recording.samples.rend(),
                                        [](float sample) { return std::abs(sample) > kInaudible; });
    // Counts the samples up to the last audible one and rounds down to whole pairs, so that left
    // and right stay together. If nothing was audible, the recording ends up empty, and levelled()
    // refuses it.
    recording.samples.resize(std::size_t(recording.samples.rend() - lastHeard) / 2 * 2);
    return recording;
}

} // namespace quimbrell::content
