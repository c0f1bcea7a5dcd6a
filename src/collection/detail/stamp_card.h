// A copy as a large card, with its title above and its facts and description below.
#pragma once

#include "shell/controls/panel.h"
#include "shell/stamps/stamp_view.h"

namespace quimbrell::collection {

/// What a detail screen shows when it is opened without a copy.
constexpr const char* kDefaultCopy = "000170000000000000";

struct CardContents {
    std::string uid;
    /// Where the card and its texts must end. The card shrinks as far as that needs.
    double bottom;
    /// A stamp of the player's own collection has the large picture, or none when no copy is held, and a foil
    /// finish covers its whole card.
    bool ofCollection = false;
};

class StampCard : public Panel {
public:
    StampCard(Shell& shell, const CardContents& contents);

    /// Holds the frame and the copy, and is scaled with them. Its origin is the middle of the frame's top
    /// edge.
    Group& paper() { return paper_; }
    /// In the units of the paper.
    Rect frame() const { return frame_; }
    /// Where the last text ends.
    double bottom() const { return bottom_; }

private:
    void addFrame(const Stamp* stamp, bool held, bool foil);
    const StampView& addPicture(const CardContents& contents, bool held);

    Group& paper_;
    bool landscape_ = true;
    Rect frame_;
    double bottom_ = 0;
};

// --- The card's pieces. The stamp is null when the catalogue lacks it ---

std::string cardTitle(const Game& game, const Stamp* stamp);

/// The strip with the quantity, the price, the rarity and today's date.
void addFacts(Game& game, Group& layer, const StampView& copy, std::optional<std::int64_t> quantity,
              double y);

/// Its top lies at the layer's origin. The catalogue describes its stamps in Russian only, so in English
/// nothing is drawn. Returns the height.
double addDescription(const Game& game, Group& layer, const Stamp* stamp);

/// A brass corner, turned so that its point lies at `at`.
void addCorner(Group& layer, Anchor corner, Point at, double turn);
Image& addPadlock(Group& layer, bool closed, Point bottomRight);

} // namespace quimbrell::collection
