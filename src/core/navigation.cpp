/*
 * Keeps the stack of opened screens, where a rule decides whether an opening adds an entry or
 * changes the top one.
 */
#include "core/navigation.h"

namespace quimbrell {

void Navigation::enter(const Location& location, StackRule rule) {
    if (rule == StackRule::Never)
        return;
    if (rule == StackRule::Always || top() != location.scene)
        currentLocation.push_back(location);
    else if (rule == StackRule::ReplaceTop)
        currentLocation.back() = location;
}

std::string Navigation::top() const {
    return currentLocation.empty() ? "" : currentLocation.back().scene;
}

std::optional<Location> Navigation::popForBack() {
    if (!canGoBack())
        return std::nullopt;
    // From A, B, C this returns B and leaves A; once B opens, the stack is A, B.
    currentLocation.pop_back();
    Location below = std::move(currentLocation.back());
    currentLocation.pop_back();
    return below;
}

} // namespace quimbrell
