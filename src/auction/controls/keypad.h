// The keypad on which a lot's price is typed.
#pragma once

#include "shell/controls/panel.h"

namespace quimbrell::auction {

/// A band across the screen, with its origin at the top left corner. The price starts at 0.
class Keypad : public Panel {
public:
    static constexpr double kHeight = 400;

    Keypad(Shell& shell, std::function<void(Coins price)> changed);

private:
    void press(std::string_view key);

    Coins price_ = 0;
    std::function<void(Coins)> changed_;
};

} // namespace quimbrell::auction
