// What can be seen on the stage, for tests and tools.
#pragma once

#include "engine/display/group.h"

namespace quimbrell {

struct VisibleObject {
    const Node* node;
    std::optional<std::string> text;
    std::string picture; ///< empty for a text
    Rect bounds;         ///< on the stage
    Rect inView;         ///< the part of the bounds that neither the screen's edge nor a clip cuts off
    Rect clip;           ///< the rectangle that it can show in
    double alpha;
};

/// Texts, text fields and pictures from bottom to top. Those that others cover are among them.
std::vector<VisibleObject> visibleObjects(Stage& stage);

} // namespace quimbrell
