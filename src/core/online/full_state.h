// The player's whole state as it travels: gathered for an upload, checked and applied after a download.
#pragma once

#include "core/game.h"

namespace quimbrell {

/// A download that passed every check. What the server left out stays as it is on the device.
struct DownloadedState {
    std::optional<std::int64_t> version;
    std::optional<Coins> balance;
    std::vector<CopyRow> stamps;
    std::vector<SeriesRecord> cc;
    std::map<SlotAlbum, std::string> albums;
    /// Hashed settings rows by their names.
    std::map<std::string_view, std::int64_t> rows;
};

std::string uploadPayload(Game& game);

std::optional<DownloadedState> readDownload(const Reply& reply);
void restore(Game& game, const DownloadedState& state);

} // namespace quimbrell
