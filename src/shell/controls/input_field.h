// A text field on a plate, with a hint that goes when the player starts to edit.
#pragma once

#include "engine/display/text_field.h"
#include "shell/controls/panel.h"

namespace quimbrell {

struct InputLook {
    const char* plate; ///< null for none
    Size size;
    TextField::Lines lines = TextField::Lines::One;
    TextStyle text = serif(24);
    /// Room at the right end that the plate uses for something else.
    double reserved = 0;
};

class InputField : public Group {
public:
    InputField(Stage& stage, const InputLook& look, Point at, const std::string& hint = {});

    std::string text() const { return field_->text(); }
    /// Also hides the hint.
    void setText(const std::string& text);
    TextField& field() { return *field_; }

private:
    Text* hint_;
    TextField* field_;
};

} // namespace quimbrell
