#include "engine/desktop/sdl_audio.h"

#include <QThreadPool>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <utility>

namespace quimbrell {
namespace {

constexpr int kChannels = 32;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kSilentBufferSamples = 8192; // Nobody hears the delay, and the mixer wakes seldom.
// The mixer's own hook for the end of a track runs on its thread and carries no context, so we look instead.
constexpr Millis kTrackWatchPeriod = 250ms;

using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Track = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

/// The mixer counts from 0, and takes -1 for all channels.
int mixerChannel(int channel) {
    return channel - 1;
}

bool openDriver(int bufferSamples) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0)
        return Mix_AllocateChannels(kChannels) == kChannels;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openMixer() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With no card only a sound server can help, and asking ALSA would fill the terminal with complaints.
    if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
    if (openDriver(kBufferSamples))
        return true;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDriver(kSilentBufferSamples);
}

template <class Work>
auto runOn(QThreadPool& pool, Work work) {
    const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto result = task->get_future().share();
    pool.start([task] {
        (*task)();
        SDL_TLSCleanup(); // SDL does this by itself only for its own threads.
    });
    return result;
}

} // namespace

struct SdlAudio::State {
    QThreadPool loader;
    std::shared_future<bool> opened;
    std::map<std::filesystem::path, std::shared_future<Effect>> effects;

    Track track{nullptr, Mix_FreeMusic};
    int trackChannel = 0;
    std::function<void()> trackEnded;
    QTimer trackWatch;
};

SdlAudio::SdlAudio(Scheduler& scheduler) : scheduler_(scheduler), state_(std::make_unique<State>()) {
    // One thread, so that effects are decoded after the mixer has settled on a format.
    state_->loader.setMaxThreadCount(1);
    state_->opened = runOn(state_->loader, openMixer);
    state_->trackWatch.callOnTimeout([this] { noticeTrackEnd(); });
}

SdlAudio::~SdlAudio() {
    state_->loader.waitForDone();
    stop(kAllChannels);
    state_->effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

void SdlAudio::load(const std::filesystem::path& file) {
    if (!state_->effects.contains(file))
        state_->effects[file] =
            runOn(state_->loader, [file] { return Effect(Mix_LoadWAV(file.c_str()), Mix_FreeChunk); });
}

std::optional<int> SdlAudio::play(const std::filesystem::path& file, std::optional<int> channel,
                                  int repeats) {
    load(file);
    Mix_Chunk* effect = state_->effects[file].get().get();
    if (!channel || channel == kAllChannels)
        channel = freeChannel();
    if (!effect || !channel || !has(*channel))
        return std::nullopt;
    stop(*channel);
    return Mix_PlayChannel(mixerChannel(*channel), effect, repeats) < 0 ? std::nullopt : channel;
}

void SdlAudio::stream(const std::filesystem::path& file, int channel, std::function<void()> ended) {
    if (!has(channel))
        return;
    dropTrack();
    state_->track.reset(Mix_LoadMUS(file.c_str()));
    Mix_ResumeMusic(); // A pause outlasts the track it was meant for.
    if (!state_->track || Mix_PlayMusic(state_->track.get(), 0) != 0)
        return dropTrack();
    state_->trackChannel = channel;
    state_->trackEnded = std::move(ended);
    state_->trackWatch.start(kTrackWatchPeriod);
}

bool SdlAudio::isBusy(int channel) const {
    return has(channel) && (holdsTrack(channel) || Mix_Playing(mixerChannel(channel)) > 0);
}

void SdlAudio::stop(int channel) {
    if (has(channel))
        Mix_HaltChannel(mixerChannel(channel));
    if (holdsTrack(channel))
        dropTrack();
}

void SdlAudio::pause(int channel) {
    if (has(channel))
        Mix_Pause(mixerChannel(channel));
    if (holdsTrack(channel))
        Mix_PauseMusic();
}

void SdlAudio::resume(int channel) {
    if (has(channel))
        Mix_Resume(mixerChannel(channel));
    if (holdsTrack(channel))
        Mix_ResumeMusic();
}

void SdlAudio::fadeOut(int channel, Millis duration) {
    const int milliseconds = static_cast<int>(duration.count());
    if (has(channel))
        Mix_FadeOutChannel(mixerChannel(channel), milliseconds);
    if (holdsTrack(channel)) {
        state_->trackEnded = nullptr;
        Mix_FadeOutMusic(milliseconds);
    }
}

bool SdlAudio::has(int channel) const {
    return state_->opened.get() && channel >= kAllChannels && channel <= kChannels;
}

bool SdlAudio::holdsTrack(int channel) const {
    return state_->track && (channel == kAllChannels || channel == state_->trackChannel);
}

std::optional<int> SdlAudio::freeChannel() const {
    // From the top, since the channels that callers name are the low ones.
    for (int channel = kChannels; channel > kAllChannels; --channel)
        if (!isBusy(channel))
            return channel;
    return std::nullopt;
}

void SdlAudio::dropTrack() {
    Mix_HaltMusic(); // Freeing alone would wait for a fade to finish.
    state_->track.reset();
    state_->trackEnded = nullptr;
    state_->trackWatch.stop();
}

void SdlAudio::noticeTrackEnd() {
    if (Mix_PlayingMusic())
        return;
    const auto ended = std::move(state_->trackEnded);
    dropTrack();
    if (ended)
        scheduler_.perform(ended);
}

} // namespace quimbrell
