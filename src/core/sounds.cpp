/*
 * Plays short effects, loaded on construction, and streams two music tracks in turn on a channel
 * of their own. Each track's end schedules the next one under the music_ lifetime, and renewing
 * that lifetime breaks the chain. The mute flag is read when something starts or resumes, so
 * setting it does not silence what is already playing.
 */
#include "core/sounds.h"

#include <array>

namespace quimbrell {
namespace {

/// In the order of Sound.
constexpr std::array kEffectFiles = {"click.mp3",     "coins.mp3", "tearingletter-1.mp3",
                                     "shuffling.mp3", "timer.mp3", "buttons.mp3",
                                     "open.mp3",      "allow.mp3", "deny.mp3"};
constexpr std::array kTrackFiles = {"groove_grove.mp3", "mining_by_moonlight.mp3"};

// Fixed, so that stop() can find the timer effect without a channel from the caller.
constexpr int kTimerChannel = 1;
constexpr int kTimerRepeats = 2;
constexpr int kMusicChannel = 10;
constexpr Millis kPauseBetweenTracks = 1000ms;

} // namespace

Sounds::Sounds(Audio& audio, Scheduler& scheduler, std::filesystem::path folder)
    : audio_(audio), scheduler_(scheduler), folder_(std::move(folder)) {
    for (const char* file : kEffectFiles)
        audio_.load(folder_ / file);
}

Sounds::Channel Sounds::play(Sound effect) {
    if (soundsDisabled)
        return std::nullopt;
    // The enum value is the index, so a new Sound needs its file at the same position in
    // kEffectFiles.
    const auto file = folder_ / kEffectFiles[static_cast<std::size_t>(effect)];
    if (effect != Sound::timer)
        return audio_.play(file);
    audio_.play(file, kTimerChannel, kTimerRepeats);
    return std::nullopt;
}

void Sounds::playLogo() {
    if (!soundsDisabled)
        audio_.play(folder_ / "logo.mp3");
}

void Sounds::stop(Channel channel) {
    audio_.stop(channel.value_or(kTimerChannel));
}

void Sounds::pause(Channel channel) {
    audio_.pause(channel.value_or(Audio::kAllChannels));
}

void Sounds::resume(Channel channel) {
    if (!soundsDisabled)
        audio_.resume(channel.value_or(Audio::kAllChannels));
}

void Sounds::stopMusic() {
    // Renewed before the stop, so that a track ended by it cannot queue the next one.
    music_.renew();
    audio_.stop(Audio::kAllChannels);
}

void Sounds::playTrack(std::size_t track) {
    // If the sound is muted when the next track is due, the chain ends here until music1() is
    // called again.
    if (soundsDisabled || audio_.isBusy(kMusicChannel))
        return;
    // The index wraps round: 0 is followed by 1, and 1 by 0.
    const auto playNext = [this, next = (track + 1) % kTrackFiles.size()] {
        scheduler_.after(music_, kPauseBetweenTracks, [this, next] { playTrack(next); });
    };
    audio_.stream(folder_ / kTrackFiles[track], kMusicChannel, Guarded<>(whileAlive(music_, playNext)));
}

} // namespace quimbrell
