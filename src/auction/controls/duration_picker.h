// The list of durations that rises over the duration box.
#pragma once

#include "shell/controls/panel.h"

namespace quimbrell::auction {

/// It closes at a tap on an entry, or anywhere else.
class DurationPicker : public Panel {
public:
    using Listener = std::function<void(std::int64_t seconds)>;

    /// `foot` is the middle of the list's lower edge.
    DurationPicker(Shell& shell, Point foot, std::int64_t current, Listener picked);

private:
    void addEntries(Group& list, std::int64_t current);

    Listener picked_;
};

} // namespace quimbrell::auction
