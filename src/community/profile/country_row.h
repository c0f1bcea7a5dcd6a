// The player's country on the profile, with the list from which another is chosen.
#pragma once

#include "shell/controls/panel.h"

namespace quimbrell::community {

class CountryRow : public Panel {
public:
    static constexpr double kHeight = 96;

    /// The chooser opens in `windows`.
    CountryRow(Shell& shell, double top, Group& windows);

private:
    void show(const std::string& code, const std::string& name);
    void openChooser(Group& windows);
    void choose(const std::string& code, const std::string& name);

    Group* country_;
};

} // namespace quimbrell::community
