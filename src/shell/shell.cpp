/*
 * Stacks the scenes and shared layers on one stage and steps back through visited screens.
 */
#include "shell/shell.h"

namespace quimbrell {

// Members are initialised in the order the class declares them, so moving a layer's declaration
// changes what covers what.
Shell::Shell(Game& game, Stage& stage)
    : game(game), stage(stage), scenes(stage.root().addGroup()), serviceLayer(stage.root().addGroup()),
      tutorialLayer(stage.root().addGroup()), tutorialConfirmLayer(stage.root().addGroup()),
      extrahighGroupRestore(stage.root().addGroup()), splashLayer(stage.root().addGroup()),
      ties(stage.root().addGroup()), overlays(stage.root().addGroup()), tour(*this), bonusLetters(game) {}

void Shell::back() {
    if (const auto below = game.navigation.popForBack())
        scenes.open(below->scene, below->params);
}

} // namespace quimbrell
