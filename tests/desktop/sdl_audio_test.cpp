/*
 * Plays generated sound files through the audio class and watches which channels are busy. The
 * first test covers effects and the separate control of channels, the second a streamed track and
 * when its end is reported. Playing takes real time, so the tests wait on the event loop with a
 * condition instead of moving the virtual clock. Sounds are silent files whose length decides
 * which one should end first.
 */
#include "engine/desktop/sdl_audio.h"
#include "rules/files.h"
#include "rules/temporary_folder.h"
#include "tests/desktop/scoped_variable.h"
#include "tests/support/event_loop.h"

#include <gmock/gmock.h>

namespace quimbrell {
namespace {

constexpr int kMusic = 10;

struct SdlAudioTest : testing::Test {
    /// A WAV file of 8,000 one-byte samples a second.
    std::filesystem::path sound(Millis length) {
        // Copies the number in the machine's own byte order, which is right for WAV only where
        // that is little-endian.
        const auto bytes = [](std::uint32_t number) {
            return std::string(reinterpret_cast<char*>(&number), 4);
        };
        // Eight samples make a millisecond, so 50ms gives 400 samples and the file 400.wav. Equal
        // lengths share one file.
        const std::uint32_t samples = length.count() * 8;
        const auto file = folder.path() / (std::to_string(samples) + ".wav");
        // Two 16-bit fields are packed into one number twice: 0x10001 is PCM with one channel,
        // 0x80001 is one byte per frame with 8 bits per sample. The RIFF size is the data plus 36
        // bytes of header, and 0x80 is silence for unsigned samples.
        EXPECT_TRUE(writeFile(file, "RIFF" + bytes(36 + samples) + "WAVEfmt " + bytes(16) + bytes(0x10001) +
                                        bytes(8000) + bytes(8000) + bytes(0x80001) + "data" + bytes(samples) +
                                        std::string(samples, '\x80')));
        return file;
    }

    // Stands before the audio field so that the variable is set before that is built and put back
    // only after it is gone.
    const ScopedVariable noSoundCard{"SDL_AUDIODRIVER", "none"};
    const TemporaryFolder folder;
    VirtualClock clock{0};
    Scheduler scheduler{clock};
    SdlAudio audio{scheduler};
};

TEST_F(SdlAudioTest, EffectsKeepToTheirChannels) {
    EXPECT_FALSE(audio.play(folder.path() / "missing.wav"));
    EXPECT_FALSE(audio.play(sound(50ms), 1000));

    // With 10'000 as the last argument this 50ms sound has to outlast the 600ms one below.
    ASSERT_EQ(audio.play(sound(50ms), 1, 10'000), 1);
    // Unpaused, this 400ms sound would end before the 600ms one, so finding it busy later proves
    // that the pause held.
    const int paused = audio.play(sound(400ms)).value();
    audio.pause(paused);
    const int plain = audio.play(sound(600ms)).value();
    ASSERT_TRUE(eventually([&] { return !audio.isBusy(plain); }));
    EXPECT_TRUE(audio.isBusy(1));
    EXPECT_TRUE(audio.isBusy(paused));

    audio.stop(1);
    EXPECT_FALSE(audio.isBusy(1));
    audio.resume(Audio::kAllChannels);
    // Asked about all channels, isBusy stays true while any one plays, so this waits for the
    // resumed sound to finish.
    EXPECT_TRUE(eventually([&] { return !audio.isBusy(Audio::kAllChannels); }));
}

TEST_F(SdlAudioTest, OnlyATrackThatPlayedOutReportsItsEnd) {
    const auto cutShort = [] { ADD_FAILURE() << "the track did not play to its end"; };
    const auto silence = [&] { return !audio.isBusy(kMusic); };

    audio.stream(sound(100s), kMusic, cutShort);
    // Stopping the neighbouring channel must leave the track alone.
    audio.stop(kMusic + 1);
    EXPECT_TRUE(audio.isBusy(kMusic));
    audio.fadeOut(kMusic, 100ms);
    EXPECT_TRUE(eventually(silence));

    audio.stream(sound(100s), kMusic, cutShort);
    audio.pause(kMusic);
    // Stopping also frees a channel that is paused, again without reporting an end.
    audio.stop(Audio::kAllChannels);
    EXPECT_TRUE(silence());

    int ends = 0;
    // The end listener starts a second track on the same channel. The channel must not look idle
    // in between, or the wait below would return with ends still 0.
    audio.stream(sound(100ms), kMusic, [&] { audio.stream(sound(100ms), kMusic, [&] { ++ends; }); });
    EXPECT_TRUE(eventually(silence));
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace quimbrell
