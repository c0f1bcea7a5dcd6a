/*
 * Keeps the slot lists of the albums as hashed JSON texts in `settings`, and brings them into line
 * with the copies that the collection places there. A read passes the hash, the length and then
 * the shape of the JSON, and failing one of them gives no list. repair() counts such a list as
 * having no filled slots, so it is rebuilt as soon as there are copies to place.
 */
#include "core/storage/slot_albums.h"

#include <algorithm>

namespace quimbrell {
namespace {

struct AlbumRow {
    std::string_view var;
    Placement placement;
    std::size_t longestIgnoredText;
};

// The enum value is the index, so these rows must stay in the order of SlotAlbum.
AlbumRow rowOf(SlotAlbum album) {
    constexpr AlbumRow kRows[] = {{"individual_album", Placement::IndividualAlbum, 10},
                                  {"alti_album", Placement::AltiAlbum, 10},
                                  {"postmarks_album", Placement::PostmarkAlbum, 5}};
    return kRows[static_cast<std::size_t>(album)];
}

// The limit is inclusive: for the individual album the 9 characters of ["0","0"] are not parsed,
// as it takes more than 10.
Json parseList(const std::string& text, SlotAlbum album) {
    return text.size() > rowOf(album).longestIgnoredText ? Json::parse(text) : Json();
}

// One item that is not a string rejects the whole list. An empty array is a valid list without
// slots.
std::optional<SlotList> readSlots(const Json& json) {
    SlotList slots;
    for (const Json& slot : json.items()) {
        if (!slot.isString())
            return std::nullopt;
        slots.push_back(*slot.text());
    }
    return json.isArray() ? std::optional(slots) : std::nullopt;
}

Json toJson(const SlotList& slots) {
    return Json::array({slots.begin(), slots.end()});
}

std::int64_t countFilled(const SlotList& slots) {
    return std::ssize(slots) - std::ranges::count(slots, kEmptySlot);
}

} // namespace

Placement placementOf(SlotAlbum album) {
    return rowOf(album).placement;
}

std::string SlotAlbums::text(SlotAlbum album) const {
    const std::string_view var = rowOf(album).var;
    return settings_.guardedText(var, hashes_.tag(concat("stored.", var))).value_or("");
}

void SlotAlbums::storeText(SlotAlbum album, const std::string& text) {
    const std::string_view var = rowOf(album).var;
    settings_.setGuardedText(var, hashes_.tag(concat("stored.", var)), text);
}

std::optional<SlotList> SlotAlbums::slots(SlotAlbum album) const {
    return readSlots(parseList(text(album), album));
}

std::optional<PostmarkRows> SlotAlbums::postmarkRows() const {
    const Json json = parseList(text(SlotAlbum::Postmarks), SlotAlbum::Postmarks);
    PostmarkRows rows;
    for (const Json& item : json.items()) {
        auto row = readSlots(item);
        if (!row)
            return std::nullopt;
        // Pads a short row with empty slots and cuts a long one, so that each row returned has
        // exactly three.
        row->resize(kSlotsPerPostmark, kEmptySlot);
        rows.push_back(std::move(*row));
    }
    return json.isArray() ? std::optional(rows) : std::nullopt;
}

void SlotAlbums::store(SlotAlbum album, const SlotList& slots) {
    storeText(album, toJson(slots).dump());
}

void SlotAlbums::store(const PostmarkRows& rows) {
    std::vector<Json> items;
    for (const SlotList& row : rows)
        items.push_back(toJson(row));
    storeText(SlotAlbum::Postmarks, Json::array(items).dump());
}

void SlotAlbums::repair(int max_postmark) {
    repairList(SlotAlbum::Individual);
    repairList(SlotAlbum::Alti);
    repairPostmarks(max_postmark);
}

void SlotAlbums::repairList(SlotAlbum album) {
    SlotList held;
    // A row with a count of 3 contributes its identifier three times.
    for (const CopyRow& row : collection_.rowsAt(placementOf(album)))
        held.insert(held.end(), row.count, row.stamp_unique_id);
    // Only the numbers are compared, not the identifiers. A rebuilt list is packed from the front,
    // so gaps and the order chosen by hand are lost.
    if (countFilled(slots(album).value_or(SlotList())) != std::ssize(held))
        store(album, held);
}

void SlotAlbums::repairPostmarks(int max_postmark) {
    std::int64_t filled = 0;
    for (const SlotList& row : postmarkRows().value_or(PostmarkRows()))
        filled += countFilled(row);

    constexpr int kHighestPostmark = 999;
    // Starts with empty rows, one for each postmark id from 1 up to the clamped maximum; a
    // negative maximum gives none.
    PostmarkRows rebuilt(std::clamp(max_postmark, 0, kHighestPostmark),
                         SlotList(kSlotsPerPostmark, kEmptySlot));
    // Puts one copy in the first empty slot of its postmark's row. Returns false when the id is
    // out of range or the row is full, as for a fourth copy of one postmark.
    const auto place = [&](const CopyRow& copy) {
        const int postmark = copy.variant().stampel;
        if (postmark < 1 || postmark > std::ssize(rebuilt))
            return false;
        SlotList& row = rebuilt[postmark - 1];
        const auto slot = std::ranges::find(row, kEmptySlot);
        if (slot != row.end())
            *slot = copy.stamp_unique_id;
        return slot != row.end();
    };

    std::int64_t placed = 0;
    // Runs even when the stored list is right, because it also finds the copies without a slot and
    // sends them back.
    for (const CopyRow& row : collection_.rowsAt(Placement::PostmarkAlbum))
        for (std::int64_t copy = 0; copy < row.count; ++copy)
            if (place(row))
                ++placed;
            else
                collection_.moveStamp(row.stamp_unique_id, Placement::PostmarkAlbum, Placement::Collection);
    // Compares with the copies placed, not with all that lay in the album: if 4 of 5 fit, a stored
    // list with 4 filled slots is kept.
    if (filled != placed)
        store(rebuilt);
}

} // namespace quimbrell
