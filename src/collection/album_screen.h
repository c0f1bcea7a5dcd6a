// What the screens that are pages of an album have in common.
#pragma once

#include "collection/pages.h"
#include "shell/controls/paging.h"
#include "shell/frame/screen.h"

namespace quimbrell::collection {

class AlbumScreen : public Screen {
protected:
    /// The page marker lies above the footer, or at the foot of a screen that has none.
    enum class Foot { Buttons, Bare };

    AlbumScreen(Shell& shell, const ScreenFrame& frame, Foot foot);

    /// The part of the screen between the title and the page marker.
    Rect pageRoom() const;

    /// Lets the side arrows reopen the screen at a neighbouring `album_page`, with the parameters in `with`.
    void reactivateButtons(int page, int max_pages, bool withClick, Params with = {});

    /// The footer of a series' pages: sell its copies, write a letter, or look for more at auction.
    void addTradeFooter(int series, int seriesAtAuction);

    /// Opens the detail screen of a copy.
    Task showingStamp(const std::string& uid) const;

    PageArrows& arrows;
    PageMarker& marker;
};

/// The glassine strip of a stock book, over the feet of the stamps that stand on `baseline`.
void addShelf(Group& layer, double baseline);

/// A seal with a number of copies on it.
void addCounter(Group& layer, bool foil, std::int64_t count, Point at, double size, TextStyle style);

} // namespace quimbrell::collection
