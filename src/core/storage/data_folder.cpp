/*
 * Prepares the folders of one install and ties them to one server. The constructor makes both
 * roots absolute and takes the lock on the root before its body changes anything on the disk.
 * claim() then compares the server and fingerprint noted in origin.json with the present ones, and
 * either accepts, rewrites the note or refuses.
 */
#include "core/storage/data_folder.h"

#include "rules/files.h"
#include "rules/json.h"
#include "rules/startup_error.h"
#include "rules/text.h"

namespace quimbrell {

DataFolder::DataFolder(std::filesystem::path root, std::filesystem::path caches)
    : root_(std::filesystem::absolute(root)),
      caches_(caches.empty() ? root_ / "caches" : std::filesystem::absolute(caches)), lock_(root_, "game") {
    std::error_code error;
    // Runs with the lock already taken. An error here goes unreported, since the loop below sets
    // `error` anew for each folder.
    std::filesystem::remove_all(temporary(), error);
    for (const auto& folder : {documents(), temporary()})
        if (std::filesystem::create_directories(folder, error); error)
            throw StartupError(
                concat("The folder ", folder.string(), " cannot be created: ", error.message()));
}

void DataFolder::claim(const std::string& server, const std::string& fingerprint, bool hasAccount) const {
    const auto file = root_ / "origin.json";
    const Json origin = Json::parse(readFile(file).value_or(""));
    const auto knownServer = origin["server"].text();
    if (knownServer == server && origin["fingerprint"].text() == fingerprint)
        return;

    // With no account, or with no server noted, the note is simply replaced. With both, a
    // difference in either the server or the fingerprint ends in the exception.
    if (hasAccount && knownServer) {
        const std::string reason =
            knownServer != server
                ? concat("belongs to an account on another server (", *knownServer, ", not ", server, ")")
                : "was saved with other hash keys, or by a platform that hashes differently";
        throw StartupError(concat("The game in ", root_.string(), " ", reason,
                                  ". Start it as before, or choose another folder with --data-dir."));
    }
    if (!writeFile(file, Json::object({{"server", server}, {"fingerprint", fingerprint}}).dump()))
        throw StartupError(concat("The file ", file.string(), " cannot be written."));
}

} // namespace quimbrell
