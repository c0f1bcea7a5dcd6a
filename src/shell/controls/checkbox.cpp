/*
 * Keeps its state solely in the visibility of the tick picture, which a tap inverts before passing
 * on the new value.
 */
#include "shell/controls/checkbox.h"

namespace quimbrell {
namespace {

constexpr double kReach = 10;

} // namespace

Checkbox::Checkbox(Shell& shell, Point at, bool ticked, Listener toggled)
    : Panel(shell), box_(addImage("images/checkbox", {46, 48})),
      tick_(addImage("images/checkbox-galko", {46, 45}, {5, -5})) {
    setPosition(at);
    // The area that takes taps reaches a little beyond the picture.
    setBounds(box_.bounds().grown(kReach));
    setTicked(ticked);
    onTap(clicking([this, toggled = std::move(toggled)] {
        setTicked(!this->ticked());
        toggled(this->ticked());
    }));
}

} // namespace quimbrell
