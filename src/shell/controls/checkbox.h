// A box with a tick.
#pragma once

#include "shell/controls/panel.h"

namespace quimbrell {

class Checkbox : public Panel {
public:
    using Listener = std::function<void(bool ticked)>;

    /// A tap plays the click, turns the tick over and then tells the listener, which may turn it back.
    Checkbox(Shell& shell, Point at, bool ticked, Listener toggled);

    bool ticked() const { return tick_.visible(); }
    void setTicked(bool ticked) { tick_.setVisible(ticked); }

private:
    Image& box_;
    Image& tick_;
};

} // namespace quimbrell
