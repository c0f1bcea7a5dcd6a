// A row of labelled segments with a highlight that slides to the chosen one.
#pragma once

#include "shell/style.h"

namespace quimbrell {

class Switcher : public Group {
public:
    /// Gets the segment, counted from 1, when the highlight has arrived: also for the initial one, and also
    /// when it was chosen already.
    using Listener = std::function<void(int index)>;

    Switcher(Stage& stage, const std::vector<std::string>& labels, Listener onSelect, int initialIndex,
             double fontSize);

private:
    struct Segment {
        Text* stampName;
        Rect clickzone;
    };

    void selectSwitch(std::size_t segment);

    Listener onSelect_;
    Image* active_filter_;
    std::vector<Segment> segments_;
};

/// Builds the control, 620 by 50 units, centred on the group's origin.
inline Switcher& newSwitcher(const std::vector<std::string>& labels, Group& group,
                             Switcher::Listener onSelect, int initialIndex, double fontSize = 24) {
    return group.add<Switcher>(labels, std::move(onSelect), initialIndex, fontSize);
}

} // namespace quimbrell
