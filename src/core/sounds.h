// The named sound effects and the two alternating pieces of background music.
#pragma once

#include "engine/platform/audio.h"
#include "engine/runtime/scheduler.h"

namespace quimbrell {

enum class Sound { click, coins, open_packet, shuffle, timer, buttons, open, allow, deny };

class Sounds {
public:
    using Channel = std::optional<int>;

    Sounds(Audio& audio, Scheduler& scheduler, std::filesystem::path folder);

    /// Returns the channel, except while muted and for the timer, which has a channel of its own.
    Channel play(Sound effect);
    void playLogo();

    /// Without a channel, stops the timer effect.
    void stop(Channel channel = {});
    /// Without a channel, these two act on all.
    void pause(Channel channel = {});
    void resume(Channel channel = {});

    /// Starts the music unless it is playing.
    void music1() { playTrack(0); }
    /// Stops the effects too.
    void stopMusic();

    bool soundsDisabled = false;

private:
    void playTrack(std::size_t track);

    Audio& audio_;
    Scheduler& scheduler_;
    std::filesystem::path folder_;
    Lifetime music_;
};

} // namespace quimbrell
