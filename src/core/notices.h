// What the core must tell the player. The shell draws these; the core draws nothing.
#pragma once

#include <functional>

namespace quimbrell {

class Notices {
public:
    enum class Identity { GameNetwork, Vk };

    virtual ~Notices() = default;

    virtual void showClockRejected() = 0;
    virtual void showBan() = 0;
    virtual void showNoConnection(std::function<void()> dismissed) = 0;
    /// The identity is bound to another account, which the player may go on with.
    virtual void showAlreadyPlaying(Identity identity, std::function<void()> accepted) = 0;
    /// The last action could not be written and has been undone.
    virtual void showSaveFailed() = 0;
    virtual void showTourStep() = 0;
};

} // namespace quimbrell
