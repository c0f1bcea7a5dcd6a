/*
 * Puts one game together and starts it. The constructor joins stage, windows, game and shell,
 * registers the scenes of every part of the game and only then runs start(), which opens the first
 * of them. start() loads what the first screen needs, hooks up the device's events and sets the
 * timers going.
 */
#include "app/application.h"

#include "auction/scenes.h"
#include "collection/scenes.h"
#include "community/scenes.h"
#include "core/online/background.h"
#include "core/online/binding.h"
#include "core/online/login.h"
#include "exhibitions/scenes.h"
#include "games/scenes.h"
#include "modules/banners/extbanners.h"
#include "rules/files.h"
#include "shell/screens/scenes.h"
#include "shell/splash.h"
#include "shops/scenes.h"

namespace quimbrell {
namespace {

constexpr Millis kGameNetworkDelay = 3000ms;

} // namespace

// The members are built in the order of the header, as each needs those before it. The windows
// come before the shell that shows them, so they are attached to it afterwards.
Application::Application(const Platform& platform, GameSetup setup, PixelSize screen)
    : stage_(platform.scheduler, resourceFolder(), screen, loadfonts(platform.device.info())),
      game_(platform, std::move(setup), windows_), shell_(game_, stage_) {
    windows_.attachTo(shell_);
    addScenes();
    game_.scheduler.perform([this] { start(); });
}

void Application::addScenes() {
    addShellScenes(shell_);
    collection::addScenes(shell_);
    shops::addScenes(shell_);
    auction::addScenes(shell_);
    community::addScenes(shell_);
    exhibitions::addScenes(shell_);
    games::addScenes(shell_);
}

void Application::start() {
    banners::load(shell_);
    first_check_sync(game_);

    // The device is made outside and can outlive the application, so the callback is bound to the
    // game's lifetime.
    game_.device.onNotification(
        Guarded<>(whileAlive(game_.lifetime, [this] { game_.events.clearNotifications(); })));
    game_.events.clearNotifications();
    eventSync(game_);
    startRepeatingTimers(game_);
    game_.scheduler.after(game_.lifetime, kGameNetworkDelay, [this] { startGameNetwork(game_); });
    // Set before the splash starts. Any value but 1 leaves the sounds on.
    game_.sounds.soundsDisabled = game_.settings.integer("sounds_disabled") == 1;
    if (game_.device.info().isAndroid())
        stage_.onBack([this] { return backKey(); });

    if (isDeveloperDevice())
        shell_.scenes.open("stamp_info");
    else
        runSplash(shell_);
    game_.collection.checkForCheaters();
}

// Returns false if the key was not used here: on the menu, or with no screen to go back to.
bool Application::backKey() {
    if (game_.navigation.top() == "menu" || !game_.navigation.canGoBack())
        return false;
    game_.sounds.play(Sound::click);
    shell_.back();
    return true;
}

bool Application::isDeveloperDevice() const {
    const std::string& id = game_.device.info().deviceId;
    // An empty id is ruled out first, or it would match an entry that is empty too.
    return !id.empty() &&
           (id == game_.config.text("developerId.first") || id == game_.config.text("developerId.second"));
}

} // namespace quimbrell
