// The slot lists of the three albums that copies are placed in by hand.
#pragma once

#include "core/storage/collection.h"

namespace quimbrell {

enum class SlotAlbum { Individual, Alti, Postmarks };

/// Each slot holds the identifier of a copy, or kEmptySlot.
using SlotList = std::vector<std::string>;
/// The row of the postmark with the id n is element n - 1.
using PostmarkRows = std::vector<SlotList>;

constexpr const char* kEmptySlot = "0";
constexpr std::size_t kSlotsPerPostmark = 3;

Placement placementOf(SlotAlbum album);

class SlotAlbums {
public:
    SlotAlbums(Settings& settings, const Hashes& hashes, Collection& collection)
        : settings_(settings), hashes_(hashes), collection_(collection) {}

    /// Nothing when the stored row is too short, fails its hash or is not such a list.
    std::optional<SlotList> slots(SlotAlbum album) const;
    std::optional<PostmarkRows> postmarkRows() const;
    void store(SlotAlbum album, const SlotList& slots);
    void store(const PostmarkRows& rows);

    /// The JSON text that travels to and from the server; empty when its hash fails.
    std::string text(SlotAlbum album) const;
    void storeText(SlotAlbum album, const std::string& text);

    /// Rebuilds each list that does not name as many copies as lie in its album. A copy for which the
    /// postmark album has no slot goes back to the collection.
    void repair(int max_postmark);

private:
    void repairList(SlotAlbum album);
    void repairPostmarks(int max_postmark);

    Settings& settings_;
    const Hashes& hashes_;
    Collection& collection_;
};

} // namespace quimbrell
