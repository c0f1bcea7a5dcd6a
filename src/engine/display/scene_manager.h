// Opens screens by name, each in place of the one before.
#pragma once

#include "engine/display/group.h"
#include "engine/display/params.h"

namespace quimbrell {

class SceneManager {
public:
    /// Builds a screen in the given empty group.
    using Builder = std::function<void(Group& view, const Params& params)>;

    explicit SceneManager(Group& view) : view_(view) {}

    void add(const std::string& name, Builder builder) { builders_.emplace(name, std::move(builder)); }
    bool has(const std::string& name) const { return builders_.contains(name); }
    std::vector<std::string> names() const;

    /// The change is the last step of the current action, so the calling screen is still there until then.
    void open(const std::string& name, const Params& params = {});

    /// The screen that is shown or being built; empty before the first.
    const std::string& current() const { return current_; }
    const Params& currentParams() const { return currentParams_; }

private:
    Group& view_;
    std::map<std::string, Builder> builders_;
    std::string current_;
    Params currentParams_;
};

} // namespace quimbrell
