// The two scenes of each slot album.
#pragma once

#include "core/storage/slot_albums.h"

namespace quimbrell::collection {

struct SlotScenes {
    const char* album;
    const char* detail;
};

// Registering the scenes and opening them both go through here, so the names cannot drift apart.
// Postmarks is what the default case serves.
constexpr SlotScenes scenesOf(SlotAlbum album) {
    switch (album) {
    case SlotAlbum::Individual:
        return {"individualki_album", "individualki_stamp_info"};
    case SlotAlbum::Alti:
        return {"alti_album", "alti_stamp_info"};
    default:
        return {"postmarks_album", "postmarks_stamp_info"};
    }
}

} // namespace quimbrell::collection
