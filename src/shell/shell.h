// What every screen stands in: the game, the stage with its layers, the scenes and the shared services.
#pragma once

#include "core/game.h"
#include "engine/display/scene_manager.h"
#include "shell/frame/bonus_letters.h"
#include "shell/style.h"
#include "shell/tour.h"

namespace quimbrell {

/// The full-screen adverts that the menu gives a turn to.
class Adverts {
public:
    virtual ~Adverts() = default;

    /// The id of an advert that waits to be shown; 0 for none.
    virtual std::int64_t immediateShowBanner() const = 0;
    virtual void showBanner() = 0;
};

class Shell {
public:
    Shell(Game& game, Stage& stage);

    /// Registers a scene, built at each opening as `S(shell, extras...)`. What a screen keeps from one visit
    /// to the next is such an extra, held by a shared_ptr.
    template <class S, class... Extras>
    void addScene(const std::string& name, Extras... extras) {
        scenes.add(name, [this, extras...](Group& view, const Params&) { view.add<S>(*this, extras...); });
    }

    /// Reopens the screen below the top of the navigation stack, if there is one.
    void back();

    Game& game;
    Stage& stage;
    SceneManager scenes;

    // The layers above every screen, from bottom to top. They outlast a change of screen.
    Group& serviceLayer;
    Group& tutorialLayer;
    Group& tutorialConfirmLayer;
    Group& extrahighGroupRestore;
    Group& splashLayer;
    /// The binding ties of the screen shown, which lie over everything but the stage-level overlays.
    Group& ties;
    /// For stage-level overlays, each of which removes itself.
    Group& overlays;

    Tour tour;
    std::shared_ptr<Adverts> banners;

    // What the status bar remembers from one screen to the next.
    BonusLetters bonusLetters;
    bool current_mailstatus = false;
};

} // namespace quimbrell
