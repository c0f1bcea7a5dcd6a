// Putting copies into the slots of the three hand-filled albums, taking them out, and how those albums grow.
#pragma once

#include "core/game.h"

namespace quimbrell::collection {

struct Slot {
    SlotAlbum album;
    /// Counts from 1: through the whole list, or along the postmark's row.
    int position;
    int postmark = 0;
};

/// Both work on the stored row as it is now, which a restore may have replaced since it was drawn.
/// Nothing changes unless the slot is empty and the copy is in the collection.
void placeCopy(Game& game, const Slot& slot, const std::string& uid);
/// Nothing changes unless the slot names this copy.
void returnFromCollection(Game& game, const Slot& slot, const std::string& uid);

/// Sees to it that a whole page follows the shown one, unless that is the last and holds nothing.
void growAlbum(SlotList& slots, int page, std::size_t pageSize);

/// Those released by today, the newest first.
std::vector<const Postmark*> postmarksArray(const Game& game);
/// The stored rows, with an empty one added for each released postmark that has none.
PostmarkRows filledPostmarkRows(const Game& game);

} // namespace quimbrell::collection
