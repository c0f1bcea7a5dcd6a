// The thumbs that vote for an entry and against it, and the box that stands in their place once a vote is
// recorded or voting is over.
#pragma once

#include "exhibitions/model.h"
#include "shell/controls/panel.h"

namespace quimbrell::exhibitions {

class VoteButtons : public Panel {
public:
    /// Centred on its origin. Each tap sends a vote, without a sound, also while one is in flight.
    VoteButtons(Shell& shell, bool voted, std::function<void(bool up)> vote);

    /// What the server said of a vote.
    void showOutcome(const VoteOutcome& outcome);
    /// Moves the thumbs aside by this much, for the button beside them.
    void shiftThumbs(double by);

private:
    void showBox(bool ticked, const std::vector<std::string>& lines);

    Group& thumbs_;
};

} // namespace quimbrell::exhibitions
