// The windows through which the core speaks to the player, above whatever screen is shown.
#pragma once

#include "shell/windows/window.h"

namespace quimbrell {

class ServiceWindows final : public Notices {
public:
    /// The shell needs the game and the game needs these windows, so the shell is named later.
    void attachTo(Shell& shell) { shell_ = &shell; }

    void showClockRejected() override;
    void showBan() override;
    void showNoConnection(std::function<void()> dismissed) override;
    void showAlreadyPlaying(Identity identity, std::function<void()> accepted) override;
    void showSaveFailed() override;
    void showTourStep() override;

private:
    Shell* shell_ = nullptr;
    NodeRef<Window> saveFailed_;
};

/// A short window with the texts `<stem>1` to `<stem><count>`, one under the other.
Window& showNumberedLines(Shell& shell, Group& layer, std::string_view stem, int count, double centerY = 0);

} // namespace quimbrell
