// Sound through SDL_mixer. Without a sound card everything takes its usual time, in silence.
#pragma once

#include "engine/platform/audio.h"
#include "engine/runtime/scheduler.h"

namespace quimbrell {

/// The mixer belongs to the process, so there can be one of these at a time. It opens the sound card and
/// decodes effects on a thread of its own, so that neither delays the launch.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(Scheduler& scheduler);
    ~SdlAudio() override;

    void load(const std::filesystem::path& file) override;
    std::optional<int> play(const std::filesystem::path& file, std::optional<int> channel = {},
                            int repeats = 0) override;
    void stream(const std::filesystem::path& file, int channel, std::function<void()> ended) override;

    bool isBusy(int channel) const override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void fadeOut(int channel, Millis duration) override;

private:
    struct State;

    /// Waits until the mixer is open, and says whether it has this channel.
    bool has(int channel) const;
    bool holdsTrack(int channel) const;
    std::optional<int> freeChannel() const;
    void dropTrack();
    void noticeTrackEnd();

    Scheduler& scheduler_;
    std::unique_ptr<State> state_;
};

} // namespace quimbrell
