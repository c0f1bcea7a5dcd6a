// The stamp renderer: draws any copy from its unique identifier.
#pragma once

#include "shell/shell.h"

namespace quimbrell {

struct StampLook {
    /// Only the picture that ships with the game. Otherwise the large one is shown, or fetched for next time.
    bool small = false;
    /// Without frame, tint and shadow.
    bool bare = false;
};

constexpr StampLook kLargePicture{};
constexpr StampLook kSmallPicture{.small = true};

constexpr Size kStampPicture{605, 393};
constexpr Size kStampFrame{645, 434};

/// A drawn copy, centred on its origin at full size, with the facts that screens print beside it.
class StampView : public Group {
public:
    using Group::Group;

    /// Null in the placeholder for a copy that cannot be drawn, whose other fields are empty too.
    const Stamp* stamp = nullptr;
    std::string stampname;
    std::string stampseriesname;
    int stampid = 0;
    int stampseries = 0;
    int stamptype = 0;
    Coins stampprice = 0;
};

/// Draws the copy on top of `layer`. The identifier may end in a marker letter. When it is malformed or names
/// no catalogue stamp, nothing is drawn and the result is null.
StampView* showPostMark(Game& game, Group& layer, const std::string& uid, StampLook look = {});

/// What screens call: the copy, or else a placeholder, centred on `at` and scaled to fit `box` if one is
/// given.
StampView& addCopy(Game& game, Group& layer, const std::string& uid, Point at, Size box = {},
                   StampLook look = {});

/// The label for a stamp type, and the ink that goes with it.
std::string rarityText(const Texts& texts, int type);
Color rarityInk(int type);

} // namespace quimbrell
