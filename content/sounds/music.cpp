/*
 * Writes tunes as text and has them played. A tune is a set of phrases, each a list of bars with a
 * chord and a melody. An Arrangement sets them one behind the other: a lead plays the melody while
 * a band turns the chord into its own figures. The notes gather in one Score, which perform()
 * renders once the last phrase is in. The short horn call has no chords, so it writes to a Score
 * directly, with start beats set by hand.
 */
#include "content/sounds/music.h"

#include "content/generator/job.h"
#include "content/sounds/score.h"

namespace quimbrell::content {
namespace {

// Holds bare pointers, so the text must outlive the bar, as the string literals below do.
struct Bar {
    /// Five pitches, which an accompaniment calls a to e: the root and the fifth in the bass, then the chord.
    const char* chord;
    const char* melody;
};
using Phrase = std::vector<Bar>;

struct Accompaniment {
    Voice voice;
    /// Notes as for Score::play, with a to e for pitches.
    const char* figure;
};

/// Writes phrases one after another.
class Arrangement {
public:
    Arrangement(int beatsPerMinute, int beatsPerBar) : score_(beatsPerMinute), beatsPerBar_(beatsPerBar) {}

    // Lays the bars from beat_ on, for lead and band alike, and moves beat_ one bar ahead after
    // each, so the next call carries on where this one stopped.
    void add(std::initializer_list<Phrase> phrases, const Voice& lead,
             const std::vector<Accompaniment>& band) {
        for (const Phrase& phrase : phrases)
            for (const Bar& bar : phrase) {
                // The comparison is exact, which works because the melodies use multiples of half
                // a beat, and these add up without rounding. Only the melody is measured; a figure
                // of the wrong length would overlap the next bar or leave a gap.
                if (score_.play(lead, beat_, bar.melody) != beatsPerBar_)
                    throw Error(
                        QString("the bar \"%1\" is not %2 beats long").arg(bar.melody).arg(beatsPerBar_));
                for (const Accompaniment& player : band)
                    score_.play(player.voice, beat_, voiced(player.figure, QString(bar.chord).split(' ')));
                beat_ += beatsPerBar_;
            }
    }

    [[nodiscard]] Recording perform() const { return score_.perform(); }

private:
    // Puts the chord's pitches in place of the lower-case letters and copies the other signs: with
    // the chord F2 C2 A3 C4 E4, c+d+e:4 becomes A3+C4+E4:4. What is put in is not read again, so
    // the b of a Bb3 stays a flat.
    static QString voiced(const QString& figure, const QStringList& chord) {
        QString notes;
        for (const QChar sign : figure)
            notes += sign.isLower() ? chord.value(sign.unicode() - 'a') : sign;
        return notes;
    }

    Score score_;
    int beatsPerBar_;
    double beat_ = 0;
};

} // namespace

Recording groveStroll() {
    constexpr auto kF = "F2 C2 A3 C4 E4", kF6 = "F2 C2 A3 C4 D4", kDm = "D2 A2 A3 C4 F4",
                   kGm = "G2 D2 Bb3 D4 F4", kC7 = "C2 G2 G3 Bb3 E4", kAm = "A2 E2 G3 C4 E4",
                   kBb = "Bb2 F2 A3 D4 F4", kBbm = "Bb2 F2 G3 Db4 F4", kD7 = "D2 A2 A3 C4 F#4";
    // The lead rests here, but a rest counts towards the length of the bar, so the band plays the
    // opening alone.
    const Phrase opening{{kF, "-:4"}, {kC7, "-:4"}};
    const Phrase theme{{kF, "A4:1.5 C5:.5 E5:1 D5:.5 C5:.5"},   {kDm, "D5:1.5 A4:.5 A4:2"},
                       {kGm, "Bb4:1.5 D5:.5 F5:1 E5:.5 D5:.5"}, {kC7, "E5:1.5 C5:.5 G4:2"},
                       {kAm, "C5:1 E5:1 G5:1.5 E5:.5"},         {kDm, "F5:1 E5:.5 D5:.5 A4:2"}};
    // Question and answer are two endings for the theme, whose six bars they fill up to eight. The
    // question stops on C7, which wants to go on; the answer comes home to F.
    const Phrase question{{kGm, "Bb4:1 D5:1 F5:1 D5:1"}, {kC7, "C5:3 -:1"}};
    const Phrase answer{{kC7, "Bb4:1 D5:.5 C5:.5 G4:1 E4:1"}, {kF6, "F4:3 -:1"}};
    const Phrase bridge{{kBb, "D5:1 F5:1 A5:2"},          {kBbm, "G5:1.5 F5:.5 Db5:2"},
                        {kAm, "C5:1 E5:1 G5:2"},          {kD7, "F#5:1.5 E5:.5 D5:1 C5:1"},
                        {kGm, "Bb4:1 D5:1 F5:1.5 G5:.5"}, {kAm, "E5:2 C5:2"},
                        {kBb, "D5:1 F5:1 A5:1 G5:1"},     {kC7, "G5:2 E5:1 -:1"}};
    const Phrase close{{kF, "A4:.5 C5:.5 E5:.5 A5:2.5"}};

    constexpr Voice kVibes{Instrument::Vibraphone, 78, 74}, kFlute{Instrument::Flute, 66, 70},
        kGuitar{Instrument::Guitar, 58, 46}, kBass{Instrument::Bass, 70};
    const Accompaniment bass{kBass, "a:1.5 a:.5 b:1.5 b:.5"};
    const Accompaniment strum{kGuitar, "c+d+e:1 c+d+e:1.5 c+d+e:1 c+d+e:.5"};
    const Accompaniment picking{kGuitar, "c:.5 d:.5 e:1 c:.5 d:.5 e:.5 d:.5"};
    const Accompaniment strings{{Instrument::Strings, 38, 84}, "c+d+e:4"};

    Arrangement piece(92, 4);
    // The calls add up to 51 bars, so 204 beats, or about 133 seconds at 92 beats a minute.
    piece.add({opening, theme, question}, kVibes, {bass, picking});
    piece.add({theme, answer}, kVibes, {bass, strum});
    piece.add({bridge}, kFlute, {bass, picking, strings});
    piece.add({theme, question}, kFlute, {bass, strum});
    piece.add({bridge, theme, answer}, kVibes, {bass, picking, strings});
    piece.add({close}, kVibes, {{kBass, "a:4"}, {kGuitar, "c+d+e:4"}, strings});
    return piece.perform();
}

Recording moonlightWaltz() {
    constexpr auto kAm = "A2 E3 A3 C4 E4", kF = "F2 C3 A3 C4 F4", kC = "C3 G3 G3 C4 E4",
                   kG = "G2 D3 G3 B3 D4", kDm = "D3 A3 A3 D4 F4", kE7 = "E2 B2 G#3 B3 D4";
    const Phrase opening{{kAm, "-:3"}, {kE7, "-:3"}};
    const Phrase theme{{kAm, "E5:2 C5:1"}, {kF, "A4:1 C5:1 F5:1"},     {kC, "E5:2 G5:1"},
                       {kG, "D5:3"},       {kDm, "F5:1.5 E5:.5 D5:1"}, {kAm, "C5:1 E5:1 A4:1"}};
    const Phrase question{{kDm, "B4:1 D5:1 F5:1"}, {kE7, "E5:2 G#4:1"}};
    const Phrase answer{{kE7, "B4:1.5 C5:.5 B4:1"}, {kAm, "A4:3"}};
    const Phrase trio{{kF, "A5:2 G5:.5 F5:.5"}, {kG, "G5:2 D5:1"},  {kC, "E5:1 G5:1 C6:1"},  {kAm, "A5:3"},
                      {kDm, "F5:1 A5:1 F5:1"},  {kAm, "E5:2 C5:1"}, {kDm, "D5:1 E5:1 F5:1"}, {kE7, "E5:3"}};
    const Phrase close{{kAm, "C5:.5 E5:.5 A5:2"}};

    constexpr Voice kClarinet{Instrument::Clarinet, 62, 72}, kCelesta{Instrument::Celesta, 80, 78},
        kPiano{Instrument::Piano, 52, 54};
    const Accompaniment bass{kPiano, "a:3"};
    // Shares the piano with the bass, and so its channel: the root falls on the first beat, the
    // chord on the other two.
    const Accompaniment afterBeats{kPiano, "-:1 c+d+e:1 c+d+e:1"};
    const Accompaniment ripple{{Instrument::Harp, 58, 42}, "-:.5 b:.5 d:.5 e:.5 d:.5 c:.5"};
    const Accompaniment strings{{Instrument::Strings, 40, 86}, "c+d+e:3"};

    Arrangement piece(96, 3);
    piece.add({opening, theme, question}, kCelesta, {bass, afterBeats});
    piece.add({theme, answer}, kClarinet, {bass, afterBeats});
    piece.add({trio}, kCelesta, {bass, ripple, strings});
    piece.add({theme, question, trio}, kClarinet, {bass, ripple, strings});
    piece.add({theme, answer}, kCelesta, {bass, afterBeats, strings});
    piece.add({close}, kCelesta, {{kPiano, "a+c+d+e:3"}, strings});
    return piece.perform();
}

Recording postHornCall() {
    Score score(132);
    score.play({Instrument::Horn, 88}, 0, "C4:.5 F4:.75 F4:.25 A4:.5 F4:.5 C5:2.5");
    // Four quarter-beat notes from 1.5 bring the harp to its chord at 2.5, just where the horn
    // reaches its long C5 and the strings come in.
    score.play({Instrument::Harp, 80, 44}, 1.5, "F3:.25 A3:.25 C4:.25 F4:.25 F2+A4+C5:3");
    score.play({Instrument::Strings, 56, 84}, 2.5, "F3+C4+A4:2.5");
    score.play({Instrument::Celesta, 76, 80}, 3.5, "F5:.25 A5:.25 C6:.25 F6:1");
    return score.perform();
}

} // namespace quimbrell::content
