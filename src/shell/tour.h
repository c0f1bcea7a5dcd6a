// The guided tour: an owl walks a new player through the game, one step on one screen at a time.
#pragma once

#include "engine/display/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace quimbrell {

class Shell;

struct TourStep {
    /// A highlight step advances when the player taps inside its rectangle; a next step has a button.
    enum class Kind { Highlight, Next };

    std::string page;
    Kind kind;
    std::string textKey;
    /// The screen may pass another.
    Rect rect;
};

std::vector<TourStep> tutorial_data(Rect screen);

class Tour {
public:
    explicit Tour(Shell& shell);

    /// Removes the step that is shown, and draws the current one if it belongs to `page`, which by default is
    /// the top of the navigation stack. `rect` is the control on the stage that the step should point at.
    void show_tutorial_step(std::optional<Rect> rect = {}, const std::string& page = {});

    void end();
    /// Removes the step that is shown, as a screen does that will show its step later.
    void hide();
    /// For a step whose control cannot be used now: moves the tour on to the next step on `page`, or to
    /// the last step when there is none, so that the player is never left without one.
    void passOver(const std::string& page);

    /// The rectangle that the shown step lights up, if it is a highlight step.
    std::optional<Rect> highlight() const { return highlight_; }

private:
    void addShade(const TourStep& step);
    void addGuide(const TourStep& step);
    /// The tour's own buttons sound like every other button.
    void click();
    void next();
    void askCancel();

    Shell& shell_;
    std::vector<TourStep> tutorial_steps_desc_;
    std::optional<Rect> highlight_;
};

} // namespace quimbrell
