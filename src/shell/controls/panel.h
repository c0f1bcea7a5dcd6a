// The base of screens, windows and controls: a group that knows the game and has the common pieces to hand.
#pragma once

#include "shell/shell.h"

namespace quimbrell {

class Panel : public Group {
public:
    explicit Panel(Shell& shell) : Group(shell.stage), shell(shell), game(shell.game) {}

    /// The interface text under this key.
    std::string tr(std::string_view key) const { return game.translation_main[key]; }
    /// The content area.
    Rect area() const { return stage().area(); }

    /// The action with the click sound before it.
    Task clicking(Task action) const;
    /// An action that opens a scene.
    Task opening(std::string scene, Params params = {}) const;

protected:
    Shell& shell;
    Game& game;
};

/// Dims the whole screen and swallows its touches, wherever the group that holds it is placed.
Shape& addBlocker(Group& layer, double alpha);

/// A ruled line across the page.
Image& addRule(Group& layer, Point center, double width = 676);

constexpr Size kTitleDecor{351, 69};
constexpr double kPageTitleY = 100;
/// Where the ornament of a title in its usual place ends.
constexpr double kPageTitleBottom = kPageTitleY + kTitleDecor.height / 2;

/// A title in its ornament.
void addTitle(Group& layer, const std::string& title, Point center = {kCenterX, kPageTitleY});

/// A code from outside that names no flag gets a neutral one.
Image& addFlag(Group& layer, const std::string& code, Size size, Point at);

} // namespace quimbrell
