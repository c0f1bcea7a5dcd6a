/*
 * Builds one game from the platform and the setup, then prepares its storage in a single
 * transaction. The members are initialised in the order in which the class declares them, and many
 * are handed earlier ones, so moving a declaration in the header can break the construction. A
 * database error at any point of this becomes a StartupError.
 */
#include "core/game.h"

#include "core/storage/schema.h"
#include "core/storage/stored_state.h"
#include "rules/files.h"
#include "rules/startup_error.h"

namespace quimbrell {

Game::Game(const Platform& platform, GameSetup setup, Notices& notices) try
    : scheduler(platform.scheduler), random(platform.random), device(platform.device), notices(notices),
      config(std::move(setup.config)), folders(setup.dataFolder, setup.cacheFolder),
      catalogue(resourceFolder() / "data.db"),
      translation_main(readTextFiles(resourceFolder() / "texts"), chooseLanguage(device.info().language)),
      device_id(installId(device.info(), config)), signer(config, hashFormOf(device.info())),
      sounds(platform.audio, scheduler, resourceFolder() / "sounds"), reserve(folders.reserve()),
      db_storage(folders.documents() / "data.db", Database::Access::ReadWrite),
      actions(scheduler, db_storage, state, notices, reserve), hashes(signer, state, device_id),
      settings(db_storage, hashes), wallet(settings, state, scheduler.clock()),
      collection(db_storage, catalogue, hashes, settings), slotAlbums(settings, hashes, collection),
      completedSeries(db_storage, hashes, scheduler.clock()), letters(db_storage),
      events(db_storage, actions, device, translation_main, scheduler.clock()),
      achievements(db_storage, actions, state, settings, device, config),
      version(scheduler, state, settings, wallet, collection, achievements),
      gateway(platform.http, scheduler, actions, reserve, state, config), downloads(gateway, scheduler) {
    db_storage.transaction([&] { startStorage(setup.embeddedServer); });
} catch (const DatabaseError& error) {
    // By now the members have been destroyed, so the path is put together from the constructor's
    // parameter and not from folders.
    throw StartupError(concat("The saved game ", (setup.dataFolder / "documents" / "data.db").string(),
                              " cannot be opened (", error.what(), "). It has been left as it is."));
}

void Game::startStorage(bool embeddedServer) {
    // The tables come first, since the very next step reads the user id from the settings. The
    // stored state is restored before the device id is written and the collection converted.
    createPlayerTables(db_storage, settings);
    folders.claim(embeddedServer ? "the embedded server" : config.text("serverBaseUrl"), signer.fingerprint(),
                  settings.integer("userid") > 0);
    restoreStoredState(*this);
    settings.setGuardedText("device_id", "", device_id);
    collection.database_conversion();
}

} // namespace quimbrell
