/*
 * Shows a picture with a fitted label and turns touches into one action. Every touch goes through
 * touched(), which reads the flags left by the chainable setters to decide whether the press or
 * the release acts, and whether the click is heard.
 */
#include "shell/controls/button.h"

namespace quimbrell {
namespace {

constexpr Color kPressedTint{222, 208, 184};
constexpr Millis kPressedTime = 160ms;

TextStyle labelStyle(const ButtonLook& look) {
    // The margin is a sixth of the width, at most 32: a width of 179 leaves about 149 for the
    // label, and 269 leaves 237.
    const double width = look.size.width - std::min(32.0, look.size.width / 6);
    return look.label.embossed().wrapped(width).within(width, look.size.height * 0.74);
}

} // namespace

Button::Button(Shell& shell, const ButtonLook& look, const std::string& label, Point at, Task action)
    : Panel(shell), face_(addImage(look.picture, look.size)),
      label_(addText(label, labelStyle(look), {0, -2})), action_(std::move(action)) {
    setPosition(at);
    setBounds(face_.bounds());
    setEnabled(action_ != nullptr);
    onTouch([this](const Touch& touch) { return touched(touch); });
}

Button& Button::setEnabled(bool enabled) {
    // Without an action the button stays disabled, even when asked to enable.
    enabled_ = enabled && action_;
    setAlpha(enabled_ ? 1 : kDimmed);
    return *this;
}

Button& Button::silent() {
    silent_ = true;
    return *this;
}

Button& Button::actingOnPress() {
    onPress_ = true;
    return *this;
}

Button& Button::keepingTouches() {
    keepsTouches_ = true;
    return *this;
}

bool Button::touched(const Touch& touch) {
    if (!enabled_)
        return true;
    if (touch.began()) {
        if (keepsTouches_)
            captureTouch();
        setTint(kPressedTint);
        // The tint ends by time, not by release, so even a quick tap shows it.
        after(kPressedTime, [this] { setTint(kWhite); });
    }
    // Sliding off the button before letting go cancels the tap.
    const bool tapped =
        touch.ended() && stage().touches().beganOn(*this) && stageBounds().contains(touch.position);
    if (onPress_ ? touch.began() : tapped)
        silent_ ? action_() : clicking(action_)();
    return true;
}

} // namespace quimbrell
