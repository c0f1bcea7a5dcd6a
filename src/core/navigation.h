// The stack of screens that Back walks down.
#pragma once

#include "engine/display/params.h"

namespace quimbrell {

struct Location {
    std::string scene;
    Params params;
};

/// What a screen does to the stack when it opens.
enum class StackRule {
    Always,
    UnlessOnTop, ///< when it is on top already, the entry keeps the parameters of the first opening
    ReplaceTop,  ///< when it is on top already, the entry takes the new parameters
    Never,
};

class Navigation {
public:
    void enter(const Location& location, StackRule rule);

    /// The scene of the top entry; empty when there is none.
    std::string top() const;
    bool canGoBack() const { return currentLocation.size() > 1; }

    /// Removes two entries and returns the lower one, whose screen will push itself again.
    std::optional<Location> popForBack();

    std::vector<Location> currentLocation;
};

} // namespace quimbrell
