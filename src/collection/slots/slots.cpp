/*
 * Moves copies between the collection and the slots of the albums, and sizes the albums' lists.
 * Placing and returning share changeSlot, which loads the stored row, lets a callback alter one
 * element and stores the row if the callback agrees.
 */
#include "collection/slots/slots.h"

namespace quimbrell::collection {
namespace {

/// Lets `change` see the element of a slot that exists, and stores the album if it returns true.
void changeSlot(Game& game, const Slot& slot, const std::function<bool(std::string&)>& change) {
    const auto changeIn = [&](SlotList& slots) {
        // The range is checked before `change` runs, so a position outside the list neither moves
        // a copy nor stores anything. Position 1 is element 0.
        return slot.position >= 1 && slot.position <= std::ssize(slots) && change(slots[slot.position - 1]);
    };
    if (slot.album == SlotAlbum::Postmarks) {
        PostmarkRows rows = filledPostmarkRows(game);
        if (slot.postmark >= 1 && slot.postmark <= std::ssize(rows) && changeIn(rows[slot.postmark - 1]))
            game.slotAlbums.store(rows);
    } else if (auto slots = game.slotAlbums.slots(slot.album); slots && changeIn(*slots)) {
        game.slotAlbums.store(slot.album, *slots);
    }
}

} // namespace

void placeCopy(Game& game, const Slot& slot, const std::string& uid) {
    changeSlot(game, slot, [&](std::string& held) {
        // The slot is tested first because moveStamp takes effect at once: asked the other way
        // round, a copy could leave the collection for a slot that is taken.
        if (held != kEmptySlot ||
            !game.collection.moveStamp(uid, Placement::Collection, placementOf(slot.album)))
            return false;
        held = uid;
        return true;
    });
}

void returnFromCollection(Game& game, const Slot& slot, const std::string& uid) {
    changeSlot(game, slot, [&](std::string& held) {
        if (held != uid)
            return false;
        // A slot that names a copy which the album no longer holds is emptied all the same.
        game.collection.moveStamp(uid, placementOf(slot.album), Placement::Collection);
        held = kEmptySlot;
        return true;
    });
}

void growAlbum(SlotList& slots, int page, std::size_t pageSize) {
    // With 9 to a page and 9 slots, one copy on page 1 makes the list 18 long; with none it stays
    // at 9. The max keeps the list from shrinking.
    const std::size_t first = std::min((page - 1) * pageSize, slots.size());
    const std::size_t last = std::min(first + pageSize, slots.size());
    const bool used = std::any_of(slots.begin() + first, slots.begin() + last,
                                  [](const std::string& slot) { return slot != kEmptySlot; });
    if (used || slots.size() > last)
        slots.resize(std::max(slots.size(), last + pageSize), kEmptySlot);
}

std::vector<const Postmark*> postmarksArray(const Game& game) {
    std::vector<const Postmark*> released = game.catalogue.releasedPostmarks(localDay(game.now()));
    // The id decides between postmarks of the same date, higher first, which keeps the pages
    // stable.
    std::ranges::sort(released, std::greater(),
                      [](const Postmark* one) { return std::pair(one->date, one->id); });
    return released;
}

PostmarkRows filledPostmarkRows(const Game& game) {
    PostmarkRows rows = game.slotAlbums.postmarkRows().value_or(PostmarkRows());
    for (const Postmark* postmark : postmarksArray(game))
        if (std::ssize(rows) < postmark->id)
            rows.resize(postmark->id, SlotList(kSlotsPerPostmark, kEmptySlot));
    return rows;
}

} // namespace quimbrell::collection
