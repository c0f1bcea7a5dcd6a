// Music written as text and played on the instruments of a General MIDI sound font.
#pragma once

#include "content/sounds/recording.h"

#include <map>

namespace quimbrell::content {

/// Numbered as in General MIDI, from 0.
enum class Instrument {
    Piano = 0,
    Celesta = 8,
    Vibraphone = 11,
    Guitar = 24,
    Bass = 32,
    Harp = 46,
    Strings = 49,
    Horn = 60,
    Clarinet = 71,
    Flute = 73
};

struct Voice {
    Instrument instrument;
    /// How hard it is played, from 1 to 127.
    int force;
    /// From 0 (left) to 127 (right).
    int pan = 64;
};

class Score {
public:
    explicit Score(int beatsPerMinute) : beatsPerMinute_(beatsPerMinute) {}

    /// Adds notes one after another from `beat` and returns how many beats they take. Each is a pitch and a
    /// length in beats: "Bb4:1.5"; "C4+E4:2" is a chord and "-:1" a rest.
    double play(const Voice& voice, double beat, const QString& notes);
    /// In stereo, until the last notes have died away.
    [[nodiscard]] Recording perform() const;

private:
    int channelOf(const Voice& voice);
    [[nodiscard]] QByteArray midiFile() const;

    int beatsPerMinute_;
    std::map<Instrument, int> channels_;
    /// MIDI messages by their time in ticks.
    std::multimap<int, QByteArray> events_;
};

} // namespace quimbrell::content
