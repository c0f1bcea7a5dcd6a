// Sound effects and streamed music on numbered channels.
#pragma once

#include "engine/runtime/clock.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace quimbrell {

class Audio {
public:
    /// Channels count from 1; where a function takes a channel, this stands for all of them.
    static constexpr int kAllChannels = 0;

    virtual ~Audio() = default;

    /// Loads an effect whole, so that playing it later does not wait for the disk.
    virtual void load(const std::filesystem::path& file) = 0;
    /// Plays an effect `repeats` + 1 times, on `channel` or else on a free one. Returns the channel.
    virtual std::optional<int> play(const std::filesystem::path& file, std::optional<int> channel = {},
                                    int repeats = 0) = 0;

    /// Streams one track at a time. `ended` is performed as an action, and only if the track played to its
    /// end.
    virtual void stream(const std::filesystem::path& file, int channel, std::function<void()> ended) = 0;

    virtual bool isBusy(int channel) const = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void fadeOut(int channel, Millis duration) = 0;
};

} // namespace quimbrell
