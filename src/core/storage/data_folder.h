// The folders of one install, held by one game at a time.
#pragma once

#include "rules/folder_lock.h"

#include <string>

namespace quimbrell {

class DataFolder {
public:
    /// Creates what is missing; `caches` lies under `root` unless it is named. Throws StartupError, also when
    /// another game holds the folder.
    explicit DataFolder(std::filesystem::path root, std::filesystem::path caches = {});

    std::filesystem::path documents() const { return root_ / "documents"; }
    /// Room kept beside the player's database for the replies to trades.
    std::filesystem::path reserve() const { return documents() / "reserve"; }
    const std::filesystem::path& caches() const { return caches_; }
    std::filesystem::path temporary() const { return caches_ / "temporary"; }

    /// Notes which server and which hash keys the folder is used with. Once it has an account, others would
    /// wipe the collection or overwrite a stranger's, so they are refused with a StartupError.
    void claim(const std::string& server, const std::string& fingerprint, bool hasAccount) const;

private:
    std::filesystem::path root_;
    std::filesystem::path caches_;
    FolderLock lock_;
};

} // namespace quimbrell
