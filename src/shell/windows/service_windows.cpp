/*
 * Turns the core's messages into windows on the shell's layers. Each method reads `shell_`, so
 * `attachTo` has to come first. The buttons close their window and then run what was passed in, so
 * the core learns of the answer through a callback and not through a return value.
 */
#include "shell/windows/service_windows.h"

namespace quimbrell {

Window& showNumberedLines(Shell& shell, Group& layer, std::string_view stem, int count, double centerY) {
    Window& window = layer.add<Window>(shell);
    std::vector<std::string> lines;
    for (int line = 1; line <= count; ++line)
        lines.push_back(window.tr(concat(stem, line)));
    window.addLines(lines, centerY, serifBold(24));
    return window;
}

void ServiceWindows::showClockRejected() {
    showNumberedLines(*shell_, shell_->serviceLayer, "need_connect_string", 4);
}

void ServiceWindows::showBan() {
    Group& layer = shell_->serviceLayer;
    // The cross empties the whole layer, not just this window.
    showNumberedLines(*shell_, layer, "you_banned_string", 4).addCloseCross([&layer] { layer.clear(); });
}

void ServiceWindows::showNoConnection(std::function<void()> dismissed) {
    Window& window = shell_->overlays.add<Window>(*shell_);
    window.addLines({"Для работы этой страницы", "требуется подключение к Интернету."}, -44);
    // The callback is held by copy because the tap comes long after this method has returned. It
    // runs before the menu opens.
    const auto leave = [&scenes = shell_->scenes, dismissed] {
        dismissed();
        scenes.open("menu");
    };
    window.addFootButton("OK", leave, kWideButton);
}

void ServiceWindows::showAlreadyPlaying(Identity identity, std::function<void()> accepted) {
    // The layer depends on the identity, and the button below clears that same layer before it
    // reports acceptance.
    Group& layer = identity == Identity::Vk ? shell_->extrahighGroupRestore : shell_->serviceLayer;
    Window& window = showNumberedLines(*shell_, layer, "already_game_string", 3, -44);
    window.addFootButton(window.tr("continue"), [&layer, accepted] {
        layer.clear();
        accepted();
    });
}

void ServiceWindows::showSaveFailed() {
    // Repeated failures bring the one open window forward instead of stacking another.
    if (saveFailed_)
        return saveFailed_->toFront();
    // The screen may show what did not happen after all. The menu writes too, so from there it is not
    // reopened.
    const auto leave = [&scenes = shell_->scenes] {
        if (!scenes.current().empty() && scenes.current() != "menu")
            scenes.open("menu");
    };
    saveFailed_ = showNotice(*shell_, shell_->overlays, shell_->game.translation_main["save_failed"], leave);
}

void ServiceWindows::showTourStep() {
    shell_->tour.show_tutorial_step();
}

} // namespace quimbrell
