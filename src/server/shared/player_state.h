// The server's copy of everything a player owns.
#pragma once

#include "rules/prices.h"
#include "server/shared/accounts.h"

namespace quimbrell::server {

struct PlayerState {
    std::int64_t version = 1;
    Coins balance = 0;
    std::vector<CopyRow> stamps;
    std::string lang; ///< the flag code
    /// Albums, completed series and times of play, which the server only hands back.
    Json::Members kept;

    /// Nothing unless the payload is complete, and a game could restore it.
    static std::optional<PlayerState> fromUpload(const Json& payload);

    /// Whether a copy with this identifier lies at any placement.
    bool holds(std::string_view uid) const;

    /// Adds a copy of a catalogue stamp to the collection and raises the version, so the game restores it.
    void addCopy(const World& world, AccountId owner, const StampUid& copy);
};

void addPlayerStates(Router& router);

/// Nothing until the account has uploaded. This reads a whole collection, so lists use kept figures instead.
std::optional<PlayerState> loadState(const World& world, AccountId account);

/// A state is stored as the text of its download, so that a restore keeps nobody waiting.
std::optional<std::string> storedDownload(const World& world, AccountId account);

/// What is stored of a state: the text of its download, packed.
std::string storedForm(const PlayerState& state);

/// Stores the state, whose version must be above the stored one, and runs the steps that keep figures.
/// `stored` is the state's storedForm() when it has been worked out already.
void storeState(World& world, AccountId account, const PlayerState& state,
                std::optional<std::string> stored = std::nullopt);

} // namespace quimbrell::server
