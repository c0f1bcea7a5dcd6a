// One copy as a row of a list to choose from: its picture, name, series, rarity and quantity, and a checkbox.
#pragma once

#include "shell/controls/checkbox.h"

namespace quimbrell {

class CopyListRow : public Panel {
public:
    static constexpr Size kSize{676, 160};

    /// The origin is the top left corner. `quantity` is the whole last line, such as "Qty: 3".
    CopyListRow(Shell& shell, const std::string& uid, const std::string& quantity, bool ticked,
                Checkbox::Listener toggled);

    Checkbox& checkbox() { return checkbox_; }

private:
    Checkbox& checkbox_;
};

} // namespace quimbrell
