// One player's game: everything that screens share, in small parts.
#pragma once

#include "core/data_version.h"
#include "core/events.h"
#include "core/identity.h"
#include "core/navigation.h"
#include "core/online/downloads.h"
#include "core/sounds.h"
#include "core/storage/completed_series.h"
#include "core/storage/data_folder.h"
#include "core/storage/letters.h"
#include "core/storage/slot_albums.h"
#include "rules/random.h"

namespace quimbrell {

/// What a game is handed of the world outside. All of it outlives the game.
struct Platform {
    Scheduler& scheduler;
    Random& random;
    Http& http;
    Audio& audio;
    Device& device;
};

struct GameSetup {
    /// Its `serverBaseUrl` is set.
    Config config;
    std::filesystem::path dataFolder;
    /// Inside the data folder when empty.
    std::filesystem::path cacheFolder;
    /// The server is the one that comes with the game, and is the same whatever its address is today.
    bool embeddedServer = false;
};

/// Work that spans several parts is a function of the game, such as go_sync(game). No listener of a request
/// or of a timer tied to `lifetime` runs after the game has gone, so those may capture it by reference.
class Game {
public:
    /// Opens the player's storage and restores what it holds; sends nothing. Throws StartupError.
    Game(const Platform& platform, GameSetup setup, Notices& notices);

    UnixTime now() const { return scheduler.clock().now(); }
    std::string purify_name(const std::string& name) const {
        return quimbrell::purify_name(name, device.info());
    }

    Scheduler& scheduler;
    Random& random;
    Device& device;
    Notices& notices;

    const Config config;
    const DataFolder folders;
    const Catalogue catalogue;
    const Texts translation_main;
    const std::string device_id;
    const Signer signer;

    SharedState state;
    Navigation navigation;
    Sounds sounds;

    Reserve reserve;
    Database db_storage;
    Actions actions;
    Hashes hashes;
    Settings settings;
    Wallet wallet;
    Collection collection;
    SlotAlbums slotAlbums;
    CompletedSeries completedSeries;
    Letters letters;
    Events events;
    Achievements achievements;
    DataVersion version;

    Gateway gateway;
    Downloads downloads;

    Lifetime lifetime;

private:
    void startStorage(bool embeddedServer);
};

} // namespace quimbrell
