/*
 * Looks up a builder by name and, in a deferred step, empties the view and lets the builder fill
 * it.
 */
#include "engine/display/scene_manager.h"

#include "engine/display/stage.h"

namespace quimbrell {

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> names;
    for (const auto& entry : builders_)
        names.push_back(entry.first);
    return names;
}

void SceneManager::open(const std::string& name, const Params& params) {
    if (!has(name))
        return view_.stage().reportFault("no scene " + name);
    // Name and parameters are captured by copy, since the caller's may be gone by then. current_
    // is set before the builder runs, so it can already ask for it.
    view_.stage().scheduler().defer([this, name, params] {
        view_.clear();
        view_.stage().discardedScreen();
        current_ = name;
        currentParams_ = params;
        builders_.at(name)(view_, params);
    });
}

} // namespace quimbrell
