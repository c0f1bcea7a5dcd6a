// A picture with a label that shrinks to fit it, and an action.
#pragma once

#include "shell/controls/panel.h"

namespace quimbrell {

struct ButtonLook {
    const char* picture;
    Size size;
    TextStyle label = serifBold(22);
};

constexpr ButtonLook kButton{"images/button1", {179, 73}};
constexpr ButtonLook kGoldButton{"images/button-gold", {179, 73}};
constexpr ButtonLook kSmallButton{"images/button-small", {140, 50}, serifBold(20)};
constexpr ButtonLook kWideButton{"images/victorina-button-def", {269, 73}, serifBold(25)};
constexpr ButtonLook kWideGreenButton{"images/victorina-button-green", {269, 73}, serifBold(25)};
constexpr ButtonLook kWideRedButton{"images/victorina-button-red", {269, 73}, serifBold(25)};

/// It acts at the end of a touch, with the click sound. One without an action is dimmed and inert.
class Button : public Panel {
public:
    /// The label may be empty, and wraps onto a second line when it must.
    Button(Shell& shell, const ButtonLook& look, const std::string& label, Point at, Task action);

    /// A disabled button is dimmed and does nothing.
    Button& setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    Button& silent();
    Button& actingOnPress();
    /// A drag that begins on the button does not move the list that it lies in.
    Button& keepingTouches();

    Image& face() { return face_; }
    Text& label() { return label_; }

private:
    bool touched(const Touch& touch);

    Image& face_;
    Text& label_;
    Task action_;
    bool enabled_ = true;
    bool silent_ = false;
    bool onPress_ = false;
    bool keepsTouches_ = false;
};

} // namespace quimbrell
